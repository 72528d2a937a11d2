#pragma once

// Which Qt platform plugin the app runs on, chosen before Qt starts.
//
// On Wayland no client can keep a window above the others or over the desktop's panels
// (xdg-shell has no such request, and GNOME's Mutter offers nothing else), so the countdown
// panel would become an ordinary window and a break overlay could be covered. Through
// Xwayland both keep their place: on a Wayland session with Xwayland reachable the app asks
// for "xcb", unless the user chose a platform (QT_QPA_PLATFORM).

#include <functional>
#include <optional>
#include <string>

namespace norv::ui {

// Reads one variable of the environment; nullopt when it is unset.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

// The platform to ask for in this environment, or nullopt to leave Qt's own choice.
std::optional<std::string> platformToChoose(const EnvironmentReader& environment);

// Whether overlays covering the screen are windows the window manager manages (full screen, kept
// above) rather than windows no window manager stacks: under GNOME's Mutter on Wayland, through
// Xwayland, where Mutter hands its keyboard only to a window it manages and activates, so a
// window it does not manage never takes the keyboard from a native Wayland window.
bool overlaysManagedByTheDesktop(const EnvironmentReader& environment);

// Applies platformToChoose() to this process's environment; returns the platform set, if any.
// Call before the QApplication is made.
std::optional<std::string> choosePlatformBeforeQtStarts();

}  // namespace norv::ui
