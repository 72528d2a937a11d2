#pragma once

// The colour scheme the user chose for the desktop (light or dark), as the desktop tells
// applications.

#include <functional>
#include <optional>

namespace norv::ports {

enum class ColorSchemePreference { noPreference, dark, light };

class IColorScheme {
 public:
  // The preference; none when the desktop does not tell it.
  using Listener = std::function<void(std::optional<ColorSchemePreference>)>;

  virtual ~IColorScheme() = default;
  // Calls `changed` once with the preference as it is, later, and again at every change, on the GUI
  // thread, while this object lives. One listener: a second call replaces the first.
  virtual void follow(Listener changed) = 0;
};

}  // namespace norv::ports
