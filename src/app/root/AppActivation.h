#pragma once

// The running app's name on the session bus. A second launch (from the desktop's
// application grid, where no status icon may show) asks the running app to show
// its settings window through it, then ends.

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace norv::app {

inline constexpr const char* kAppBusName = "com.brindlelabs.norv.App";
inline constexpr const char* kAppObjectPath = "/com/brindlelabs/norv/App";

class AppActivation final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.brindlelabs.norv.App")
 public:
  explicit AppActivation(QObject* parent = nullptr);
  ~AppActivation() override;

  // Takes the app's name on `bus`; false (and why) when it cannot.
  bool serveOn(QDBusConnection bus, QString* why = nullptr);

  // What a second launch does: asks the app that holds the name to show its settings window.
  // False (and why) when no app answered.
  static bool askRunningApp(const QDBusConnection& bus, QString* why = nullptr);

 public slots:
  Q_SCRIPTABLE void ShowSettings();

 signals:
  // Another launch asked for the settings window.
  void settingsRequested();

 private:
  QDBusConnection bus_{QString()};
  bool serving_ = false;
};

}  // namespace norv::app
