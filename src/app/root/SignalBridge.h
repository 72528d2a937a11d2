#pragma once

// Turns process signals into calls on the GUI thread (a self-pipe read by the
// event loop), so a handler never runs inside the signal itself.

#include <QObject>

#include <functional>
#include <initializer_list>

class QSocketNotifier;

namespace norv::app {

class SignalBridge final : public QObject {
  Q_OBJECT
 public:
  // One bridge per process. `handler` gets the signal number.
  SignalBridge(std::initializer_list<int> signalNumbers, std::function<void(int)> handler, QObject* parent = nullptr);
  ~SignalBridge() override;

 private:
  void drain();

  std::function<void(int)> handler_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace norv::app
