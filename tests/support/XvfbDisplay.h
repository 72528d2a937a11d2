#pragma once

// An X server of the test's own (Xvfb on a display number it picks itself),
// and optionally a compositor on it; both stopped when the object goes. For
// screenshots on a real display and for running the real app.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "tests/support/Eventually.h"

namespace norv::test {

class XvfbDisplay {
 public:
  explicit XvfbDisplay(const char* screen = "1280x800x24") : XvfbDisplay(std::vector<std::string>{screen}) {}
  // One X screen per entry ("1024x768x24"), then `extra` arguments ("+xinerama").
  explicit XvfbDisplay(const std::vector<std::string>& screens, const std::vector<std::string>& extra = {}) {
    int fds[2];
    // Close-on-exec: no other child may hold the write end, or a dead Xvfb would not end the read.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
      error_ = "no pipe for Xvfb's display number";
      return;
    }
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1])};
    for (std::size_t i = 0; i < screens.size(); ++i)
      args.insert(args.end(), {"-screen", std::to_string(i), screens[i]});
    args.insert(args.end(), {"-nolisten", "tcp", "-noreset"});
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::fcntl(fds[1], F_SETFD, 0);
      ::execvp("Xvfb", argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      error_ = "cannot fork for Xvfb";
      return;
    }
    pid_ = pid;
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd readable{fds[0], POLLIN, 0};
      const int ready = ::poll(&readable, 1, int(std::max<long long>(left.count(), 0)));
      if (ready < 0 && errno == EINTR) continue;
      char c;
      if (ready <= 0) {
        error_ = "Xvfb gave no display number within " + std::to_string(kStartLimit.count()) + " s";
        break;
      }
      if (::read(fds[0], &c, 1) != 1) {
        error_ = "Xvfb ended before it gave a display number (is it installed?)";
        break;
      }
      if (c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (error_.empty() && !number.empty())
      display_ = QStringLiteral(":") + QString::fromStdString(number);
    else
      stop(std::chrono::seconds(0));
  }
  ~XvfbDisplay() {
    if (compositor_.state() != QProcess::NotRunning) {
      compositor_.terminate();
      compositor_.waitForFinished(3000);
    }
    stop(std::chrono::seconds(10));
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool isRunning() const { return !display_.isEmpty(); }
  // Why it is not running, when it is not.
  const std::string& error() const { return error_; }
  const QString& display() const { return display_; }

  // Starts picom with its plain X render back end and no configuration file
  // of the machine's; false when it cannot be started.
  bool startCompositor() {
    compositor_.setProcessEnvironment(environment());
    compositor_.setProgram(QStringLiteral("picom"));
    compositor_.setArguments({QStringLiteral("--backend"), QStringLiteral("xrender"), QStringLiteral("--config"),
                              QStringLiteral("/dev/null")});
    compositor_.start();
    return compositor_.waitForStarted(5000);
  }

  // What a program needs to draw on this display.
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
  }

 private:
  static constexpr std::chrono::seconds kStartLimit{30};

  // Asks Xvfb to end, gives it `grace`, then kills it; a killed process is always reaped at once.
  void stop(std::chrono::seconds grace) {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const pid_t pid = pid_;
    if (!eventually([pid] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, grace)) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string error_;
  QString display_;
  QProcess compositor_;
};

}  // namespace norv::test
