#pragma once

// The daemon's name for the shared small-file reader.
#include "core/fs/SmallFile.h"

namespace norv::daemon {
using core::readSmallFile;
}
