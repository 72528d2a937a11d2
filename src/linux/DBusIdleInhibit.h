#pragma once

// Whether a program keeps the session from going idle, as the desktop's own service tells it on
// the session bus: GNOME's session manager (IsInhibited with the idle flag, which the portal's and
// the screen saver interface's inhibitions reach too) and Plasma's power management (HasInhibition
// of the screen's settings, where Plasma's screen saver Inhibit lands). Both are asked, one after
// the other; either saying so is so. Each is logged the first time it answers; none answering:
// not known.

#include <QDBusConnection>
#include <QObject>

#include <cstddef>
#include <string>

#include "ports/IdleInhibit.h"
#include "ports/Log.h"

namespace norv::linux {

class DBusIdleInhibit final : public QObject, public ports::IIdleInhibit {
  Q_OBJECT
 public:
  enum class Way { gnomeSession, plasmaPowerManagement };
  // GNOME's flag for "do not go idle" (GsmInhibitorFlag), and Plasma's for "do not blank or lock
  // the screen" (PolicyAgent's ChangeScreenSettings).
  static constexpr unsigned kGnomeIdleFlag = 8;
  static constexpr unsigned kPlasmaScreenFlag = 4;

  // The app passes QDBusConnection::sessionBus(); tests a private bus.
  explicit DBusIdleInhibit(QDBusConnection sessionBus, ports::LogSink log = {}, QObject* parent = nullptr);

  void read(Reply done) override;
  bool answered(Way way) const { return answered_[std::size_t(way)]; }

 private:
  static constexpr int kCallTimeoutMs = 5000;
  void ask(Way way, Reply done);

  QDBusConnection bus_;
  ports::LogSink log_;
  bool answered_[2] = {false, false};
};

}  // namespace norv::linux
