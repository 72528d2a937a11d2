#pragma once

// The daemon link for tests: records every message the app hands it, in order,
// and the installation requests; answers what became of the messages as the test
// says. Header-only.
//
//   std::vector<std::string> journal;
//   FakeDaemonMessenger daemon{journal};   // lines such as "send deepWorkSessionHasStarted <ID>"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "daemonlink/IDaemonManager.h"
#include "ports/DaemonClient.h"
#include "tests/support/HeldStep.h"

namespace norv::test {

class FakeDaemonMessenger final : public norv::daemonlink::IDaemonManager {
 public:
  FakeDaemonMessenger() = default;
  explicit FakeDaemonMessenger(std::vector<std::string>& lines) : journal(&lines) {}

  std::vector<norv::daemonlink::DaemonLinkMessage> sent;
  // The app's asks (installIfNeeded) and the user's (installOnRequest).
  int installRequests = 0;
  int userInstallRequests = 0;
  bool enabled = true;
  // What droppedMessages() answers, as the test scripts it.
  std::function<std::uint64_t()> dropped = [] { return std::uint64_t{0}; };
  // What confirmDelivery() answers.
  bool delivers = true;
  // When set, each message and installation request is also written here as a line.
  std::vector<std::string>* journal = nullptr;

  // "send <case name>", with the session id of a started session after it.
  static std::string line(const norv::daemonlink::DaemonLinkMessage& message) {
    std::string text = "send " + std::string(norv::daemonlink::caseName(message.kind));
    if (!message.sessionId.empty()) text += " " + message.sessionId;
    return text;
  }
  std::vector<std::string> sentLines() const {
    std::vector<std::string> lines;
    for (const auto& message : sent) lines.push_back(line(message));
    return lines;
  }

  QCoro::Task<> send(norv::daemonlink::DaemonLinkMessage message) override {
    if (journal) journal->push_back(line(message));
    sent.push_back(std::move(message));
    if (std::exchange(holdNext, false)) co_await held.wait();
  }
  // deliver(): recorded as send() is; throws while `unreachable`, as when the service is enabled but
  // its daemon cannot be reached.
  bool unreachable = false;
  QCoro::Task<> deliver(norv::daemonlink::DaemonLinkMessage message) override {
    if (unreachable) {
      if (journal) journal->push_back("undelivered " + line(message).substr(5));
      throw norv::ports::DaemonUnreachableError("The daemon cannot be reached.");
    }
    co_await send(std::move(message));
  }
  // The next message is held in flight, as over a slow link, until held.release().
  bool holdNext = false;
  HeldStep held;
  // The service is enabled but the daemon does not answer.
  bool silent = false;
  int answerChecks = 0;
  QCoro::Task<bool> isEnabledButNotAnswering() override {
    ++answerChecks;
    co_return silent;
  }
  bool isDaemonEnabled() const override { return enabled; }
  // The service switched on or off, as systemd would tell it.
  void setEnabled(bool value) {
    enabled = value;
    emit isDaemonEnabledChanged(value);
  }
  void installIfNeeded() override {
    ++installRequests;
    if (journal) journal->push_back("install daemon");
  }
  void installOnRequest() override {
    ++userInstallRequests;
    if (journal) journal->push_back("install daemon on request");
  }
  std::uint64_t droppedMessages() const override { return dropped(); }
  QCoro::Task<bool> confirmDelivery() override {
    if (journal) journal->push_back("confirm delivery");
    co_return delivers;
  }
};

}  // namespace norv::test
