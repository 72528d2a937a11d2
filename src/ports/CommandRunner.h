#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace norv::ports {

struct CommandOptions {
  // Written to the child's standard input, which is then closed. Without it the
  // child reads from /dev/null.
  std::optional<std::string> stdinText;
  // The child is killed (SIGKILL) once this has passed; the result says so.
  std::optional<std::chrono::milliseconds> timeout;
};

struct CommandResult {
  // The exit status, or 128 + the signal number when the child was killed.
  int exitStatus = 0;
  std::string stdoutText;
  std::string stderrText;
  bool timedOut = false;
};

// Runs system tools as child processes: the program by absolute path with an
// argument vector, never through a shell. One call runs one child and waits for it.
class ICommandRunner {
 public:
  virtual ~ICommandRunner() = default;

  // Throws std::system_error when the program cannot be launched (missing, not
  // executable). A non-zero exit status is not an exception: callers decide.
  virtual CommandResult run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                            const CommandOptions& options = {}) = 0;

  // Starts the program without waiting for it (it is not left as a zombie).
  // Throws std::system_error when it cannot be launched.
  virtual void startDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
};

// "program arg1 arg2": the form error texts use.
inline std::string commandLine(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  std::string line = program.string();
  for (const auto& argument : arguments) {
    line += ' ';
    line += argument;
  }
  return line;
}

}  // namespace norv::ports
