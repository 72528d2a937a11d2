// The real native messaging host between a browser played by the test (its standard
// input and output) and the app's real extension form.

#include <gtest/gtest.h>

#include <QProcess>

#include <cstring>
#include <memory>

#include "browser/host/NativeFrames.h"
#include "linux/ExtensionBrowserControl.h"
#include "tests/support/Eventually.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UnixSocketPeer.h"

using norv::linux::ExtensionBrowserControl;
using norv::ports::BrowserTab;

namespace {

constexpr std::chrono::milliseconds kLimit{5000};

bool settle(const std::function<bool()>& condition) {
  return norv::test::eventuallyProcessingEvents(condition, kLimit);
}

std::vector<BrowserTab> tabsOf(ExtensionBrowserControl& control) {
  std::vector<BrowserTab> answer;
  control.frontTabs([&](std::vector<BrowserTab> tabs) { answer = std::move(tabs); });
  return answer;
}

// The host as the browser runs it: frames in on standard input, frames out on standard output.
class Host {
 public:
  explicit Host(const std::filesystem::path& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtime.empty())
      environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    process_.setProcessEnvironment(environment);
    // What Chromium passes: the caller's origin.
    process_.start(QStringLiteral(NORV_BROWSER_HOST), {QStringLiteral("chrome-extension://abc/")});
    process_.waitForStarted(10000);
  }
  ~Host() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
  }

  void send(const std::string& body) { sendRaw(norv::browser::encodeFrame(body)); }
  void sendRaw(const std::string& bytes) { process_.write(bytes.data(), static_cast<qint64>(bytes.size())); }
  // The frames the host wrote to the browser once there are `count` of them.
  std::vector<std::string> framesAt(std::size_t count) {
    settle([&] {
      const QByteArray bytes = process_.readAllStandardOutput();
      decoder_.feed({bytes.constData(), static_cast<std::size_t>(bytes.size())});
      std::string body;
      std::uint32_t declared = 0;
      while (decoder_.next(body, declared) == norv::browser::FrameDecoder::Status::frame) frames_.push_back(body);
      return frames_.size() >= count;
    });
    return frames_;
  }
  bool endsWith(int status) {
    return settle([&] { return process_.state() == QProcess::NotRunning; }) &&
           process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == status;
  }
  bool saidSomethingWith(const std::string& text) {
    return settle([&] {
      errors_ += process_.readAllStandardError().toStdString();
      return errors_.find(text) != std::string::npos;
    });
  }

 private:
  QProcess process_;
  norv::browser::FrameDecoder decoder_;
  std::vector<std::string> frames_;
  std::string errors_;
};

class BrowserHostTest : public ::testing::Test {
 protected:
  std::filesystem::path runtime = norv::test::makeTempDir("runtime");
  std::filesystem::path socket = runtime / "com.brindlelabs.norv.browser.sock";
};

TEST_F(BrowserHostTest, RelaysTheFrontTabToTheAppAndTheAppsRedirectsToTheBrowser) {
  ExtensionBrowserControl app(socket);
  ASSERT_TRUE(app.listen());
  Host host(runtime);
  ASSERT_TRUE(settle([&] { return app.connectedBrowsers() == 1; }));
  // Connected, it has the browser report its front tab.
  EXPECT_EQ(host.framesAt(1), (std::vector<std::string>{R"({"report":{}})"}));

  host.send(R"({"hello":{"browser":"Chromium"}})");
  host.send(R"({"front":{"tab":42,"url":"https://blocked.test/watch?v=1"}})");
  ASSERT_TRUE(settle([&] { return tabsOf(app).size() == 1; }));
  const BrowserTab tab = tabsOf(app)[0];
  EXPECT_EQ(tab.browser, "Chromium");
  EXPECT_EQ(tab.url, "https://blocked.test/watch?v=1");

  // Once the browser said who it is, what is blocked (nothing yet), then the redirect.
  app.navigate(tab, "file:///home/u/blocking-page.html");
  const auto frames = host.framesAt(3);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], R"({"block":{"last":true,"rules":[],"set":0}})");
  EXPECT_EQ(frames[2], R"({"navigate":{"tab":42,"url":"file:///home/u/blocking-page.html"}})");

  // What of the set in force the browser could not block reaches the app.
  host.send(R"({"applied":{"set":0,"missed":312}})");
  EXPECT_TRUE(settle([&] {
    return app.unappliedEntries() == std::vector<norv::ports::UnappliedEntries>{{"Chromium", 312}};
  }));
}

TEST_F(BrowserHostTest, WaitsForAnAppThatStartsLaterAndFindsItAgainAfterARestart) {
  Host host(runtime);
  host.send(R"({"hello":{"browser":"Firefox"}})");
  host.send(R"({"front":{"tab":1,"url":"https://early.test/"}})");  // no app yet: dropped

  for (int run = 0; run < 2; ++run) {
    ExtensionBrowserControl app(socket);
    ASSERT_TRUE(app.listen());
    ASSERT_TRUE(settle([&] { return app.connectedBrowsers() == 1; })) << "run " << run;
    // The host says who it is again and asks for the front tab, which the browser then reports;
    // the app answers the hello with what is blocked.
    const std::size_t at = 2 * static_cast<std::size_t>(run);
    const auto frames = host.framesAt(at + 2);
    ASSERT_EQ(frames.size(), at + 2) << "run " << run;
    EXPECT_EQ(frames[at], R"({"report":{}})") << "run " << run;
    EXPECT_EQ(frames[at + 1], R"({"block":{"last":true,"rules":[],"set":0}})") << "run " << run;
    host.send(R"({"front":{"tab":1,"url":"https://now.test/"}})");
    ASSERT_TRUE(settle([&] { return tabsOf(app).size() == 1; })) << "run " << run;
    EXPECT_EQ(tabsOf(app)[0].browser, "Firefox") << "run " << run;
  }
}

TEST_F(BrowserHostTest, ConnectsAgainWhenTheAppDropsItButGoesOnListening) {
  // The app played by a listener that sends a line over the limit, then stops reading.
  norv::test::UnixSocketPeer app;
  ASSERT_TRUE(app.listen(socket));
  Host host(runtime);
  host.send(R"({"hello":{"browser":"Chromium"}})");
  const auto nextConnection = [&](norv::test::UnixSocketPeer& into) {
    std::string heard;
    return norv::test::eventuallyProcessingEvents(
        [&] {
          if (into.fd() < 0 && !app.accept(into)) return false;
          heard += into.receiveAvailable();
          return heard.find(R"({"hello":{"browser":"Chromium"}})") != std::string::npos;
        },
        std::chrono::milliseconds(15000));
  };
  norv::test::UnixSocketPeer first;
  ASSERT_TRUE(nextConnection(first));
  ASSERT_TRUE(first.send(std::string(70 * 1024, 'x') + "\n"));
  EXPECT_TRUE(host.saidSomethingWith("the app sent a line over the limit"));

  norv::test::UnixSocketPeer second;
  ASSERT_TRUE(nextConnection(second)) << "no new connection after a line over the limit";
  // Far more than the socket holds, and nobody reads: the host's send times out.
  const std::string front = R"({"front":{"tab":1,"url":"https://a.test/)" + std::string(30 * 1024, 'a') + "\"}}";
  for (int i = 0; i < 60; ++i) host.send(front);
  EXPECT_TRUE(host.saidSomethingWith("the app stopped reading"));

  norv::test::UnixSocketPeer third;
  EXPECT_TRUE(nextConnection(third)) << "no new connection after a stall";
}

TEST_F(BrowserHostTest, RefusesAMessageOverTheLimitAndEnds) {
  ExtensionBrowserControl app(socket);
  ASSERT_TRUE(app.listen());
  Host host(runtime);
  ASSERT_TRUE(settle([&] { return app.connectedBrowsers() == 1; }));
  // The length alone refuses it: the body never has to arrive.
  const std::uint32_t length = 64 * 1024 + 1;
  std::string header(sizeof length, '\0');
  std::memcpy(header.data(), &length, sizeof length);
  host.sendRaw(header + "{\"front\":");
  EXPECT_TRUE(host.endsWith(1));
  EXPECT_TRUE(host.saidSomethingWith("refused a message of 65537 bytes"));
  EXPECT_TRUE(settle([&] { return app.connectedBrowsers() == 0; }));
}

TEST_F(BrowserHostTest, RefusesASocketOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  norv::test::UnixSocketPeer stranger;
  ASSERT_TRUE(stranger.listen(socket, norv::test::kOtherUid));
  Host host(runtime);
  host.send(R"({"hello":{"browser":"Chromium"}})");
  host.send(R"({"front":{"tab":1,"url":"https://private.test/"}})");
  EXPECT_TRUE(host.saidSomethingWith("it is not this user's (uid 65534)"));
  norv::test::UnixSocketPeer connection;
  ASSERT_TRUE(settle([&] { return stranger.accept(connection); }));
  ASSERT_TRUE(settle([&] {
    EXPECT_EQ(connection.receiveAvailable(), "") << "the stranger heard the browser";
    return connection.closedByPeer();
  }));
}

TEST_F(BrowserHostTest, EndsWithoutARuntimeFolder) {
  Host host({});
  EXPECT_TRUE(host.endsWith(1));
  EXPECT_TRUE(host.saidSomethingWith("no runtime folder"));
}

}  // namespace
