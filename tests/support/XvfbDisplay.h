#pragma once

// An X server of the test's own (Xvfb on a display number it picks itself),
// and optionally a compositor on it; both stopped when the object goes. For
// screenshots on a real display and for running the real app.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <string>
#include <vector>

namespace norv::test {

class XvfbDisplay {
 public:
  explicit XvfbDisplay(const char* screen = "1280x800x24") : XvfbDisplay(std::vector<std::string>{screen}) {}
  // One X screen per entry ("1024x768x24"), then `extra` arguments ("+xinerama").
  explicit XvfbDisplay(const std::vector<std::string>& screens, const std::vector<std::string>& extra = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return;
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
      ::close(fds[0]);
      ::execvp("Xvfb", argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      return;
    }
    pid_ = pid;
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (!number.empty()) display_ = QStringLiteral(":") + QString::fromStdString(number);
  }
  ~XvfbDisplay() {
    if (compositor_.state() != QProcess::NotRunning) {
      compositor_.terminate();
      compositor_.waitForFinished(3000);
    }
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool isRunning() const { return !display_.isEmpty(); }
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
  pid_t pid_ = -1;
  QString display_;
  QProcess compositor_;
};

}  // namespace norv::test
