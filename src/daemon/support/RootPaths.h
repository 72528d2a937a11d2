#pragma once

// The daemon's name for the shared root-path helper.
#include "core/fs/RootPaths.h"

namespace norv::daemon {
using core::RootPaths;
}
