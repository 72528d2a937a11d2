#pragma once

// Turns process signals into a Qt signal on the GUI thread (a self-pipe read by the
// event loop), so a receiver never runs inside the process signal itself.

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

namespace norv::app {

class SignalBridge final : public QObject {
  Q_OBJECT
 public:
  // One bridge per process.
  explicit SignalBridge(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
  ~SignalBridge() override;

 signals:
  // One of the process signals arrived (its number); told from the event loop.
  void received(int signalNumber);

 private:
  void drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace norv::app
