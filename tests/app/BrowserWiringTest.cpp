// The composition root's browser control: the extension's socket.

#include <gtest/gtest.h>

#include "app/root/Assembly.h"
#include "app/root/Dependencies.h"
#include "ports/BrowserControl.h"
#include "tests/support/Eventually.h"
#include "tests/support/InProcessApp.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UnixSocketPeer.h"

namespace {

// Asks the control for its front tabs and pumps events until the callback has answered; if no
// answer comes within the wait, the returned optional stays empty.
std::optional<std::vector<norv::ports::BrowserTab>> tabsOf(norv::ports::IBrowserControl& control) {
  std::optional<std::vector<norv::ports::BrowserTab>> answer;
  control.frontTabs([&](std::vector<norv::ports::BrowserTab> tabs) { answer = std::move(tabs); });
  norv::test::eventuallyProcessingEvents([&] { return answer.has_value(); });
  return answer;
}

// A host of the Norv extension, connected to the app's socket, showing `url`.
bool showFrom(norv::test::UnixSocketPeer& host, const std::filesystem::path& socket, const std::string& url) {
  // Connects, then sends a hello naming the browser and the front tab with its URL, each as one
  // JSON line ending in a newline; the && chain stops at the first step that fails.
  return host.connect(socket) &&
         host.send(R"({"hello":{"browser":"Chromium"}})"
                   "\n") &&
         host.send(R"({"front":{"tab":5,"url":")" + url + "\"}}\n");
}

TEST(BrowserWiring, TheAppReadsTheBrowsersOfTheExtension) {
  auto environment = norv::test::inProcessAppEnvironment(norv::test::makeTempDir("home"));
  norv::app::ObjectStore store;
  const auto d = norv::app::Assembly::build(store, environment);

  norv::test::UnixSocketPeer host;
  ASSERT_TRUE(showFrom(host, environment.browserSocket, "https://read.test/"));
  std::optional<std::vector<norv::ports::BrowserTab>> tabs;
  // The tabs are asked for again on each pass, because the host's lines reach the app only as
  // events are processed; the wait ends once exactly one tab, the front one sent, is reported.
  ASSERT_TRUE(norv::test::eventuallyProcessingEvents([&] {
    tabs = tabsOf(d.browserControl);
    return tabs && tabs->size() == 1;
  }));
  EXPECT_EQ((*tabs)[0].url, "https://read.test/");
}

}  // namespace
