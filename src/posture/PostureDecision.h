#pragma once

#include <QCoro/QCoroTask>

#include "core/domain/Enumerations.h"

namespace norv::posture {

class IPostureManager;
class PostureAlertManager;

enum class PostureAction { none, alert, showBlockingWindow, closeBlockingWindow };

// What one posture score calls for in a mode: simple alerts at 0.2 or below, medium
// at 0.5 or below, strict shows the blocking window at 0.5 or below and closes it
// above; the reminder mode does not use the camera.
PostureAction postureDecision(core::PostureMonitoringMode mode, float postureScore);

// Applies the decision; a failed notification is thrown to the caller.
QCoro::Task<> applyPostureDecisionRule(core::PostureMonitoringMode mode, float postureScore,
                                       PostureAlertManager& alerts);

// Acts on one score of a posture monitoring (the global one or a session's): a
// failed alert is logged and dropped, the next bad posture tries again.
void actOnPosture(IPostureManager& posture, core::PostureMonitoringMode mode, float postureScore);

}  // namespace norv::posture
