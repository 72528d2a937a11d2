#pragma once

#include <exception>
#include <functional>

namespace norv::core {
class AppState;
struct Settings;
}  // namespace norv::core
namespace norv::shell {
class IAlertManager;
}

namespace norv::panes {

// Applies `change` to the shared settings, which saves them. A change that could
// not be saved leaves the settings as they were, is shown with the app's standard
// alert ("An error occurred." / "An unknown error has occurred.") and answers false,
// so a dialog stays open with what the user typed.
bool changeSettings(core::AppState& state, shell::IAlertManager& alerts,
                    const std::function<void(core::Settings&)>& change);

// The alert (and log line) of a change that could not be saved: too large for the settings file
// (std::system_error, EFBIG) or any other failure.
void showChangeRefused(shell::IAlertManager& alerts, const std::exception& error);

}  // namespace norv::panes
