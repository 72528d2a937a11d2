/*
 * Decides from environment variables, read through a caller-supplied reader, whether to force Qt's
 * xcb platform on a Wayland session where Xwayland is reachable. It also decides whether overlays
 * on that setup are managed by a GNOME window manager. The reader keeps both decisions independent
 * of the real environment; choosePlatformBeforeQtStarts() binds it to getenv and writes the choice
 * back.
 */
#include "ui/PlatformChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace norv::ui {

std::optional<std::string> platformToChoose(const EnvironmentReader& environment) {
  // The user's choice, even an empty one, stands.
  if (environment("QT_QPA_PLATFORM")) return std::nullopt;
  const auto nonEmpty = [&environment](const char* name) {
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
  };
  const std::optional<std::string> sessionType = environment("XDG_SESSION_TYPE");
  // A Wayland session is recognised by either its session type or a non-empty WAYLAND_DISPLAY; a
  // non-empty DISPLAY then means Xwayland can be reached.
  const bool wayland = (sessionType && *sessionType == "wayland") || nonEmpty("WAYLAND_DISPLAY");
  if (!wayland) return std::nullopt;
  // Without Xwayland the native platform is all there is.
  if (!nonEmpty("DISPLAY")) return std::nullopt;
  return std::string("xcb");
}

bool overlaysManagedByTheDesktop(const EnvironmentReader& environment) {
  const std::optional<std::string> platform = environment("QT_QPA_PLATFORM");
  // A platform the user set decides directly; otherwise the answer is what platformToChoose()
  // would pick, which is xcb only on Wayland with DISPLAY set.
  const bool xcb = platform ? *platform == "xcb" : platformToChoose(environment) == std::optional<std::string>("xcb");
  const std::optional<std::string> sessionType = environment("XDG_SESSION_TYPE");
  const std::optional<std::string> waylandDisplay = environment("WAYLAND_DISPLAY");
  const bool wayland = (sessionType && *sessionType == "wayland") || (waylandDisplay && !waylandDisplay->empty());
  if (!xcb || !wayland) return false;
  // XDG_CURRENT_DESKTOP is a colon-separated list ("ubuntu:GNOME"); Budgie lists GNOME too.
  bool gnome = false;
  bool budgie = false;
  std::string desktops = environment("XDG_CURRENT_DESKTOP").value_or("");
  // Example: "ubuntu:GNOME" yields "ubuntu" then "gnome"; an empty value yields one empty name;
  // the loop ends once start passes the string's end.
  for (std::size_t start = 0; start <= desktops.size();) {
    const std::size_t end = std::min(desktops.find(':', start), desktops.size());
    std::string name = desktops.substr(start, end - start);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    gnome = gnome || name == "gnome";
    budgie = budgie || name == "budgie";
    start = end + 1;
  }
  return gnome && !budgie;
}

std::optional<std::string> choosePlatformBeforeQtStarts() {
  const std::optional<std::string> platform = platformToChoose([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  });
  // A platform comes back only when QT_QPA_PLATFORM was unset, so the overwrite flag never
  // replaces a user's own setting.
  if (platform) ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
  return platform;
}

}  // namespace norv::ui
