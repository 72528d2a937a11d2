#include "ui/PlatformChoice.h"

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
  const bool wayland = (sessionType && *sessionType == "wayland") || nonEmpty("WAYLAND_DISPLAY");
  if (!wayland) return std::nullopt;
  // Without Xwayland the native platform is all there is.
  if (!nonEmpty("DISPLAY")) return std::nullopt;
  return std::string("xcb");
}

std::optional<std::string> choosePlatformBeforeQtStarts() {
  const std::optional<std::string> platform = platformToChoose([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
  });
  if (platform) ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
  return platform;
}

}  // namespace norv::ui
