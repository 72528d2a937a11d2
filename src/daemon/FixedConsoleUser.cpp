#include "daemon/FixedConsoleUser.h"

#include <QCoreApplication>

namespace norv::daemon {

bool FixedConsoleUser::start(Listener changed) {
  // Told from the event loop, as a watch would.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [changed = std::move(changed), name = userName_] { changed(name); },
      Qt::QueuedConnection);
  return true;
}

}  // namespace norv::daemon
