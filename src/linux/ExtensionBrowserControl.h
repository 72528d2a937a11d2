#pragma once

#include "ports/BrowserControl.h"

#include <string>
#include <vector>

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace norv::linux {

// Linux form: the browsers where the Norv extension runs, each through the native
// messaging host it starts, which connects to this user-only socket in the runtime
// folder. Each report reaches the tab observers as it arrives; a pass is answered
// from what each browser last reported, with no round trip; a tab is redirected
// through the browser that reported it. Only processes of this user are heard. A
// new browser always finds room (the idlest one goes), and one that stops reading
// is dropped once its queue is full. Each browser gets the blocked set when it
// introduces itself and at each change. Lives on the thread that creates it.
class ExtensionBrowserControl final : public QObject, public ports::IBrowserControl {
  Q_OBJECT
 public:
  static constexpr std::size_t kMaxBrowsers = 16;
  // What may wait to be written to one browser, besides the blocked set, before it counts as stalled.
  static constexpr std::size_t kMaxQueuedBytes = 256 * 1024;

  // The socket in this process's runtime folder (XDG_RUNTIME_DIR); empty without one.
  static std::filesystem::path socketPathFromEnvironment();

  // Nothing listens until listen().
  explicit ExtensionBrowserControl(std::filesystem::path socketPath, QObject* parent = nullptr);
  ~ExtensionBrowserControl() override;

  // Replaces a socket left by an earlier run and listens (this user only). False, logged, when
  // it cannot: then no browser is ever read.
  bool listen();

  // Asks every connected browser for its front tab again.
  void refreshBrowsers() override;
  void frontTabs(TabsCallback done) override;
  void navigate(const ports::BrowserTab& tab, const std::string& url) override;
  core::Subscription observeFrontTabs(TabObserver observer) override;
  core::Subscription observeBrowsers(BrowserObserver observer) override;
  std::vector<pid_t> connectedHostProcesses() const override;
  void setBlockedSet(const browser::BlockedSet& set) override;
  std::vector<ports::UnappliedEntries> unappliedEntries() const override;
  core::Subscription observeUnapplied(std::function<void()> observer) override;

  std::size_t connectedBrowsers() const { return browsers_->size(); }

 private:
  struct Browser;
  using Browsers = std::list<Browser>;

  void admit(QLocalSocket* socket);
  void readFrom(QLocalSocket* socket);
  void drop(QLocalSocket* socket, const char* why);
  Browsers::iterator find(QLocalSocket* socket);
  void send(Browser& browser, const std::string& line);
  void makeRoom();
  void sendBlockedSet(QLocalSocket* socket);

  std::filesystem::path socketPath_;
  QLocalServer* server_ = nullptr;
  std::unique_ptr<Browsers> browsers_;
  std::uint64_t nextId_ = 1;
  std::uint64_t activity_ = 0;  // counts messages heard: a browser's last one tells how idle it is
  core::ObserverList<ports::BrowserTab> tabObservers_;
  core::ObserverList<ports::ConnectedBrowser> browserObservers_;
  bool saidNoneConnected_ = false;
  browser::BlockedSet blocked_;
  std::uint64_t blockedSetId_ = 0;
  std::vector<std::string> blockedLines_;  // blocked_ as the extension reads it
  std::size_t blockedBytes_ = 0;           // their length, newlines included
  std::size_t leftOut_ = 0;                // entries of blocked_ no message can carry
  core::ObserverList<> unappliedObservers_;
};

}  // namespace norv::linux
