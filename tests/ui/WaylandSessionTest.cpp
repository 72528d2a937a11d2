// The app under a Wayland compositor (Weston, headless, with Xwayland): where no client can keep
// a window above the others, the app runs through Xwayland, its countdown panel stays above an
// ordinary window raised over it, and a break overlay above every window raised after it, X11 or
// Wayland. The platform choice itself, for every environment, is a table of cases.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <map>

#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XvfbDisplay.h"
#include "ui/PlatformChoice.h"

namespace {

using norv::ui::platformToChoose;

TEST(PlatformChoice, XwaylandOnAWaylandSessionUnlessTheUserChose) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::optional<std::string> chosen;
  };
  const Case cases[] = {
      {"GNOME on Wayland",
       {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
       "xcb"},
      {"a Wayland socket without the session type", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":1"}}, "xcb"},
      {"the user chose wayland",
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
       std::nullopt},
      {"the user's choice, even empty, stands",
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
       std::nullopt},
      {"no Xwayland to go to", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
      {"an empty DISPLAY is none", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ""}}, std::nullopt},
      {"X11 session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, std::nullopt},
      {"a tty", {{"XDG_SESSION_TYPE", "tty"}}, std::nullopt},
      {"nothing set", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto read = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(platformToChoose(read), c.chosen) << c.name;
  }
}

// GNOME's Mutter hands its keyboard only to a window it manages and activates: there the overlays
// are such windows; everywhere else they are windows no window manager stacks.
TEST(PlatformChoice, OverlaysAreManagedUnderGnomeOnWaylandOnly) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    bool managed;
  };
  const Case cases[] = {
      {"GNOME on Wayland, through Xwayland",
       {{"XDG_SESSION_TYPE", "wayland"},
        {"WAYLAND_DISPLAY", "wayland-0"},
        {"DISPLAY", ":0"},
        {"XDG_CURRENT_DESKTOP", "GNOME"}},
       true},
      {"Ubuntu's GNOME, the platform already chosen",
       {{"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "xcb"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}},
       true},
      {"GNOME on X11", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "GNOME"}}, false},
      {"Plasma on Wayland",
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "KDE"}},
       false},
      {"Budgie on Wayland",
       {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "Budgie:GNOME"}},
       false},
      {"GNOME, the user chose the Wayland platform",
       {{"XDG_SESSION_TYPE", "wayland"},
        {"DISPLAY", ":0"},
        {"QT_QPA_PLATFORM", "wayland"},
        {"XDG_CURRENT_DESKTOP", "GNOME"}},
       false},
  };
  for (const Case& c : cases) {
    const auto read = [&c](const char* name) -> std::optional<std::string> {
      const auto found = c.environment.find(name);
      if (found == c.environment.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(norv::ui::overlaysManagedByTheDesktop(read), c.managed) << c.name;
  }
}

// Weston on its headless back end with Xwayland, on a socket and runtime folder of its own. It
// renders (pixman) and lets clients take screenshots (--debug), to show what it puts on screen.
class Weston {
 public:
  Weston() {
    // Xwayland puts its socket where every X server does; an X server makes the folder, Weston does not.
    if (!QDir(QStringLiteral("/tmp/.X11-unix")).exists()) {
      ::mkdir("/tmp/.X11-unix", 01777);
      ::chmod("/tmp/.X11-unix", 01777);
    }
    ::chmod(QFile::encodeName(runtime_.path()).constData(), 0700);
    socket_ = QStringLiteral("norv-test-%1").arg(::getpid());
    log_ = runtime_.filePath(QStringLiteral("weston.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"), pixmanRenderer(), QStringLiteral("--debug"),
                    QStringLiteral("--socket=") + socket_, QStringLiteral("--xwayland"), QStringLiteral("--width=1366"),
                    QStringLiteral("--height=768"), QStringLiteral("--idle-time=0"), QStringLiteral("--log=") + log_});
    if (!process_.waitForStarted(5000)) return;
    // Weston names the X display once Xwayland's socket listens.
    norv::test::eventually([this] {
      QFile file(log_);
      if (!file.open(QIODevice::ReadOnly)) return false;
      const auto match = QRegularExpression(QStringLiteral("xserver listening on display (:\\d+)"))
                             .match(QString::fromUtf8(file.readAll()));
      if (match.hasMatch()) display_ = match.captured(1);
      return match.hasMatch();
    });
  }
  ~Weston() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(2000);
  }
  bool isReady() const { return !display_.isEmpty(); }
  // Weston 10 names the renderer by a flag of its own, later releases by --renderer.
  static QString pixmanRenderer() {
    QProcess help;
    help.start(QStringLiteral("weston"), {QStringLiteral("--help")});
    help.waitForFinished(10000);
    const bool named = (help.readAllStandardOutput() + help.readAllStandardError()).contains("--renderer");
    return named ? QStringLiteral("--renderer=pixman") : QStringLiteral("--use-pixman");
  }
  QString log() const {
    QFile file(log_);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // A client's environment in this session: a Wayland session with Xwayland, as GNOME's.
  QProcessEnvironment clientEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
  }

 private:
  QTemporaryDir runtime_;
  QString socket_;
  QString log_;
  QString display_;
  QProcess process_;
};

std::map<QString, QString> run(const QProcessEnvironment& environment, QString* output,
                               const QStringList& arguments = {}) {
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(NORV_WAYLAND_PROBE), arguments);
  probe.waitForFinished(60000);
  *output = QString::fromUtf8(probe.readAllStandardOutput()) + QString::fromUtf8(probe.readAllStandardError());
  std::map<QString, QString> facts;
  for (const QString& line : output->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const auto at = line.indexOf(QLatin1Char('='));
    if (at > 0) facts[line.left(at)] = line.mid(at + 1);
  }
  facts[QStringLiteral("exit")] = QString::number(probe.exitCode());
  return facts;
}

TEST(WaylandSession, TheAppRunsThroughXwaylandAndItsPanelAndOverlayStayAboveWindowsRaisedOverThem) {
  if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty())
    GTEST_SKIP() << "weston or Xwayland is not installed";
  Weston weston;
  ASSERT_TRUE(weston.isReady()) << weston.log().toStdString();
  QString output;
  const QString shot =
      QString::fromStdString((norv::test::outputDir() / "wayland-session-overlay-over-windows.png").string());
  auto facts = run(weston.clientEnvironment(), &output, {shot});
  ASSERT_EQ(facts[QStringLiteral("exit")], "0") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("chosen")], "xcb") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("platform")], "xcb") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("icon")], "1");
  EXPECT_EQ(facts[QStringLiteral("panel-override-redirect")], "1") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("panel-above-cover")], "1") << output.toStdString();
  // The overlay is a window Weston does not stack, above the X11 windows raised or mapped after it
  // and the panel, and on screen over them and over a Wayland window: all of the screenshot is the
  // overlay's colour but Weston's own top panel, which Weston 10 keeps above such windows.
  EXPECT_EQ(facts[QStringLiteral("overlay-override-redirect")], "1") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("overlay-above-cover")], "1") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("raises-when-still")], "0") << output.toStdString();
  // A Weston whose screenshot client writes elsewhere leaves no picture (-1): the stacking stands.
  if (facts[QStringLiteral("overlay-on-screen")] == "-1.000") {
    std::cerr << "No screenshot of Weston's screen: the picture is not checked\n";
  } else {
    EXPECT_LT(facts[QStringLiteral("overlay-on-screen-before")].toDouble(), 0.1) << output.toStdString();
    EXPECT_GE(facts[QStringLiteral("overlay-on-screen")].toDouble(), 0.95) << output.toStdString();
  }

  // The user's own choice stands: asked for xcb by name, nothing is chosen for them.
  QProcessEnvironment chosen = weston.clientEnvironment();
  chosen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  facts = run(chosen, &output);
  EXPECT_EQ(facts[QStringLiteral("chosen")], "none") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("platform")], "xcb") << output.toStdString();
}

// The same under a plain X11 window manager (Openbox on Xvfb): the overlay stays above the windows
// raised or mapped after it, and, no window manager giving it the keyboard, takes it itself.
TEST(PlainX11WindowManager, TheOverlayStaysAboveWindowsRaisedOverItAndHoldsTheKeyboard) {
  if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
    GTEST_SKIP() << "openbox or Xvfb is not installed";
  norv::test::XvfbDisplay display("1366x768x24");
  ASSERT_TRUE(display.isRunning());
  QProcessEnvironment environment = display.environment();
  environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
  QProcess openbox;
  openbox.setProcessEnvironment(environment);
  openbox.start(QStringLiteral("openbox"), {QStringLiteral("--config-file"), QStringLiteral("/dev/null")});
  ASSERT_TRUE(openbox.waitForStarted(5000));
  // Openbox manages the screen once it holds the window manager's selection.
  ASSERT_TRUE(norv::test::eventually([&environment] {
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    probe.waitForFinished(5000);
    return probe.readAllStandardOutput().contains("window id");
  }));

  QString output;
  auto facts = run(environment, &output);
  openbox.terminate();
  openbox.waitForFinished(5000);
  ASSERT_EQ(facts[QStringLiteral("exit")], "0") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("panel-above-cover")], "1") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("overlay-override-redirect")], "1") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("overlay-focused")], "1") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("overlay-above-cover")], "1") << output.toStdString();
  EXPECT_EQ(facts[QStringLiteral("raises-when-still")], "0") << output.toStdString();
}

}  // namespace
