#pragma once

#include "core/domain/Enumerations.h"

namespace norv::breaks {

// What each break mode needs, said once for the manager, the overlay and both forms that
// choose a mode.

// The camera serves a chain that reads its frames: away breaks watch for the user's face,
// exercise breaks count repetitions.
constexpr bool usesCamera(core::BreakMode mode) {
  return mode == core::BreakMode::afk || mode == core::BreakMode::exercise;
}

// A picture fills the overlay behind the countdown.
constexpr bool showsBackgroundImage(core::BreakMode mode) {
  return mode == core::BreakMode::afk || mode == core::BreakMode::eyeReliever;
}

}  // namespace norv::breaks
