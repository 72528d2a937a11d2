/*
 * Defines the camera, posture and exercise logging categories the header declares.
 */
#include "breaks/vision/VisionLogging.h"

Q_LOGGING_CATEGORY(lcNorvCamera, "com.brindlelabs.norv.camera")
Q_LOGGING_CATEGORY(lcNorvPosture, "com.brindlelabs.norv.posture")
Q_LOGGING_CATEGORY(lcNorvExercise, "com.brindlelabs.norv.exercise")
