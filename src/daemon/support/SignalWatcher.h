#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace norv::daemon {

// Blocks `signals` for the calling thread and every thread it starts later.
// Call it in main() before any thread exists, so the signals only ever
// arrive through a SignalWatcher.
void blockSignals(std::initializer_list<int> signalNumbers);

// Delivers blocked signals to the event loop of the thread that creates it
// (signalfd), so the handler may log, quit the loop and so on.
class SignalWatcher final : public QObject {
 public:
  using Handler = std::function<void(int signal)>;
  SignalWatcher(std::initializer_list<int> signalNumbers, Handler handler, QObject* parent = nullptr);
  ~SignalWatcher() override;
  bool isValid() const { return fd_ >= 0; }

 private:
  void readSignals();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  Handler handler_;
};

}  // namespace norv::daemon
