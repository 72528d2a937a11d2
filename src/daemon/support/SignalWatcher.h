#pragma once

#include <QObject>

#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace norv::daemon {

// Blocks `signals` for the calling thread and every thread it starts later.
// Call it in main() before any thread exists, so the signals only ever
// arrive through a SignalWatcher.
void blockSignals(std::initializer_list<int> signalNumbers);

// Delivers blocked signals to the event loop of the thread that creates it
// (signalfd), so a receiver may log, quit the loop and so on.
class SignalWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
  ~SignalWatcher() override;
  bool isValid() const { return fd_ >= 0; }

 signals:
  // One of the signals arrived (its number); told from the event loop.
  void received(int signalNumber);

 private:
  void readSignals();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace norv::daemon
