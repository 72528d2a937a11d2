#pragma once

#include <QLoggingCategory>

// Logging categories of the camera and the pose pipelines ("com.brindlelabs.norv.<category>").
Q_DECLARE_LOGGING_CATEGORY(lcNorvCamera)
Q_DECLARE_LOGGING_CATEGORY(lcNorvPosture)
Q_DECLARE_LOGGING_CATEGORY(lcNorvExercise)
