#pragma once

// The real app delegate run inside the test process, over a temporary home
// with no daemon and no system bus, so nothing reaches the real system.

#include <QCoreApplication>

#include <filesystem>

#include "app/root/Assembly.h"

namespace norv::test {

inline app::AssemblyEnvironment inProcessAppEnvironment(const std::filesystem::path& home) {
  app::AssemblyEnvironment environment;
  environment.home = home;
  environment.daemonSocket = QString::fromStdString((home / "daemon.sock").string());
  environment.browserSocket = home / "browser.sock";
  // No camera unless a test lays one out there.
  environment.videoDeviceClass = home / "sys/class/video4linux";
  environment.deviceFolder = home / "dev";
  // Nobody else's processes, and no sound server, are asked what they record.
  environment.procRoot = home / "proc";
  if (QCoreApplication::applicationVersion().isEmpty())
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  return environment;
}

}  // namespace norv::test
