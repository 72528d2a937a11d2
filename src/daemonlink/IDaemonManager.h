#pragma once

#include "daemonlink/DaemonLinkMessage.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <cstdint>

namespace norv::daemonlink {

// The one way the app's managers message the root daemon.
class IDaemonMessenger {
 public:
  virtual ~IDaemonMessenger() = default;
  // Hands the message to the daemon when its service is enabled; otherwise, or when the
  // daemon cannot be reached, logs and drops it. Never fails towards the caller.
  virtual QCoro::Task<> send(daemonlink::DaemonLinkMessage message) = 0;
  // As send(), for a message whose loss its caller must report: throws DaemonUnreachableError,
  // naming the cause for the user, when the service is enabled but the daemon cannot be reached.
  // With the service off the message is dropped as by send() (the app runs without the daemon).
  virtual QCoro::Task<> deliver(daemonlink::DaemonLinkMessage message) = 0;
  // Whether the daemon's service is enabled but the daemon does not answer (no
  // connection, or no reply to a ping in time): what it should enforce, nobody does.
  // False when the service is not enabled (the approval flow covers that).
  virtual QCoro::Task<bool> isEnabledButNotAnswering() = 0;
};

// The daemon link as the coordinator and the settings panes use it: the messages and
// what became of them, whether the daemon's service is on, and switching it on with
// the user's approval.
class IDaemonManager : public QObject, public IDaemonMessenger {
  Q_OBJECT
  Q_PROPERTY(bool isDaemonEnabled READ isDaemonEnabled NOTIFY isDaemonEnabledChanged)
 public:
  using QObject::QObject;

  virtual bool isDaemonEnabled() const = 0;
  // The app's own ask (a launch, the onboarding's end): asks for, or goes on with, the
  // installation as the service's status requires; returns at once and runs its own dialogs.
  virtual void installIfNeeded() = 0;
  // The user's ask (the General pane): the approval unless the service is enabled.
  virtual void installOnRequest() = 0;
  // Messages dropped so far: the service was not enabled or the daemon did not answer.
  virtual std::uint64_t droppedMessages() const = 0;
  // Pings the daemon on the messages' connection: true when it answers, so it has read
  // every message sent before. False without an enabled service.
  virtual QCoro::Task<bool> confirmDelivery() = 0;

 signals:
  // Whenever the service is switched on or off, approved here or elsewhere.
  void isDaemonEnabledChanged(bool enabled);
  // The daemon link itself closed the approval window (approved or postponed).
  void installationWindowClosed();
};

}  // namespace norv::daemonlink
