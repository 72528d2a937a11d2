#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <vector>

namespace norv::test {

// Starts /bin/sleep as a child of the test (SIGTERM ignored when asked, only
// `env` as its environment) and returns once the child runs it: the pipe
// closes on exec. Throws rather than give a pid that is not a child: the
// tests signal what this returns, and kill(-1, ...) reaches every process.
inline pid_t spawnSleeper(bool ignoreTerm, const std::vector<std::string>& env = {}) {
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  int gate[2];
  if (::pipe2(gate, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    ::close(gate[0]);
    ::close(gate[1]);
    throw std::system_error(error, std::generic_category(), "fork");
  }
  if (pid == 0) {
    ::close(gate[0]);
    if (ignoreTerm) ::signal(SIGTERM, SIG_IGN);
    char arg0[] = "sleep";
    char arg1[] = "1000";
    char* argv[] = {arg0, arg1, nullptr};
    ::execve("/bin/sleep", argv, envp.data());
    ::_exit(127);
  }
  ::close(gate[1]);
  char byte;
  while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
  }
  ::close(gate[0]);
  return pid;
}

}  // namespace norv::test
