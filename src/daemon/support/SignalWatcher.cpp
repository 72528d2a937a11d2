/*
 * Delivers blocked signals to the Qt event loop. blockSignals masks the numbers for the calling
 * thread. A SignalWatcher opens a non-blocking signalfd for the same set, and a QSocketNotifier on
 * it calls readSignals, which drains every pending record and emits received once for each.
 */
#include "daemon/support/SignalWatcher.h"

#include <QSocketNotifier>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace norv::daemon {
namespace {

sigset_t makeSet(std::initializer_list<int> signalNumbers) {
  sigset_t set;
  sigemptyset(&set);
  for (int s : signalNumbers) sigaddset(&set, s);
  return set;
}

}  // namespace

void blockSignals(std::initializer_list<int> signalNumbers) {
  const sigset_t set = makeSet(signalNumbers);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SignalWatcher::SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent) {
  const sigset_t set = makeSet(signalNumbers);
  fd_ = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
  // When signalfd fails, no notifier is made, isValid() is false and nothing is ever emitted.
  if (fd_ < 0) return;
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignals(); });
}

SignalWatcher::~SignalWatcher() {
  delete notifier_;
  if (fd_ >= 0) ::close(fd_);
}

void SignalWatcher::readSignals() {
  for (;;) {
    signalfd_siginfo info{};
    const ssize_t n = ::read(fd_, &info, sizeof info);
    if (n < 0 && errno == EINTR) continue;
    // A short read, or EAGAIN once the queue is empty, ends the drain.
    if (n != static_cast<ssize_t>(sizeof info)) return;
    emit received(static_cast<int>(info.ssi_signo));
  }
}

}  // namespace norv::daemon
