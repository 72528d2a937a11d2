#include "agent/DetachedAppLauncher.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace norv::agent {

std::optional<std::string> DetachedAppLauncher::launch(const std::filesystem::path& app) {
  if (!app.is_absolute()) return "not an absolute path: " + app.string();

  // Opened in the background: without the launcher's activation token the app's windows don't take
  // the focus (the Linux form of opening an application without activating it).
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
  environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));

  QProcess process;
  process.setProgram(QFile::decodeName(app.c_str()));
  process.setProcessEnvironment(environment);
  // QProcess forks twice and waits for the middle child, so the app is reparented and nothing is left
  // for the agent to reap; a failed exec is reported here.
  if (process.startDetached()) return std::nullopt;
  return process.errorString().toStdString();
}

}  // namespace norv::agent
