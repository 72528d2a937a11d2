#pragma once

#include "platform/BrowserControl.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace norv::platform {

// Linux form: the browsers where the Norv extension runs, each through the native
// messaging host it starts, which connects to this user-only socket in the runtime
// folder. Answers from what each browser last reported, so a pass costs no round
// trip; a tab is redirected through the browser that reported it. Only processes of
// this user are heard. Lives on the thread that creates it.
class ExtensionBrowserControl final : public QObject, public IBrowserControl {
  Q_OBJECT
 public:
  static constexpr std::size_t kMaxBrowsers = 16;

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
  void navigate(const BrowserTab& tab, const std::string& url) override;

  std::size_t connectedBrowsers() const { return browsers_->size(); }

 signals:
  // A browser connected, reported its front tab, or went away.
  void browsersChanged();

 private:
  struct Browser;
  using Browsers = std::list<Browser>;

  void admit(QLocalSocket* socket);
  void readFrom(QLocalSocket* socket);
  void drop(QLocalSocket* socket, const char* why);
  Browsers::iterator find(QLocalSocket* socket);
  void send(Browser& browser, const std::string& line);

  std::filesystem::path socketPath_;
  QLocalServer* server_ = nullptr;
  std::unique_ptr<Browsers> browsers_;
  std::uint64_t nextId_ = 1;
  bool saidNoneConnected_ = false;
};

}  // namespace norv::platform
