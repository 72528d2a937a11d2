// Refused: a cast that drops const.
char* warningProbe(const char* text) { return (char*)text; }
