/*
 * Guards the updater port: start() forwards only once, and a check before start() stops the
 * process.
 */
#include "app/root/AppUpdater.h"

#include <QtGlobal>

namespace norv::app {

void AppUpdater::start() {
  if (started_) return;
  started_ = true;
  updater_.start();
}

void AppUpdater::checkForUpdates() {
  if (!started_) qFatal("The updater was asked to check for updates before it started (%s:%d)", __FILE__, __LINE__);
  updater_.checkForUpdates();
}

}  // namespace norv::app
