/*
 * Forwards process signals into the Qt event loop. The handler writes each signal number as one
 * byte into a socket pair, and a notifier on the read end emits received once per byte. The pair
 * is a file-level global so the handler can reach it.
 */
#include "app/root/SignalBridge.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

namespace norv::app {

namespace {

int g_pipe[2] = {-1, -1};

extern "C" void writeSignal(int signal) {
  // errno is restored because the interrupted code may be about to read it.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

SignalBridge::SignalBridge(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent) {
  // If the pair cannot be made, no handler is installed and nothing is ever emitted.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
  notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalBridge::drain);
  for (int signal : signalNumbers) {
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
  }
}

SignalBridge::~SignalBridge() {
  if (g_pipe[0] >= 0) ::close(g_pipe[0]);
  if (g_pipe[1] >= 0) ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

void SignalBridge::drain() {
  unsigned char byte = 0;
  while (::read(g_pipe[0], &byte, 1) == 1) emit received(byte);
}

}  // namespace norv::app
