/*
 * Reads the version from QCoreApplication, and stops the process through qFatal when it is empty,
 * so no caller gets an empty string.
 */
#include "shell/AppVersion.h"

#include <QCoreApplication>

namespace norv::shell {

QString appVersion() {
  QString version = QCoreApplication::applicationVersion();
  if (version.isEmpty()) qFatal("The application version is not set (%s:%d)", __FILE__, __LINE__);
  return version;
}

}  // namespace norv::shell
