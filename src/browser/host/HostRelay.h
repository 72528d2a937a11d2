#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace norv::browser {

struct HostOptions {
  int input = 0;   // the browser's frames
  int output = 1;  // frames to the browser
  std::filesystem::path socketPath;
  std::function<void(const std::string& line)> log;
};

// Relays between the browser and the app until the browser closes the input. Connects
// whenever the app's socket is made and, while not connected, tries again every second
// (the app may start after the browser, or drop the host and go on listening); connects
// only to a socket of this user's, and gets the front tab reported again whenever it does.
// Returns the exit status: 0 when the browser closed, 1 on a refused frame or a failure.
int runHost(const HostOptions& options);

}  // namespace norv::browser
