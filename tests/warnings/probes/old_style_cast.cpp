// Refused: a C cast, where static_cast says what is meant.
int warningProbe(double value) { return (int)value; }
