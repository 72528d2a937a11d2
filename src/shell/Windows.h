#pragma once

// Fixed ids of the app's standalone windows (the window registry keeps windows by them).

#include <QString>

namespace norv::shell::Windows {

inline const QString breakReminder = QStringLiteral("break_reminder_window");
inline const QString shutdownReminder = QStringLiteral("shutdown_reminder_window");
inline const QString deepWorkSessionForm = QStringLiteral("deep_work_session_form_window");
inline const QString postureDebug = QStringLiteral("posture_debug_window");
// One overlay per screen, all under this id.
inline const QString breakOverlay = QStringLiteral("break_overlay_window");
inline const QString settings = QStringLiteral("settings_window");
inline const QString onboarding = QStringLiteral("onboarding_window");

}  // namespace norv::shell::Windows
