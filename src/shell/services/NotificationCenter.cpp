/*
 * Implements the notification center over one Qt signal: post() emits the name, and each
 * observer's lambda runs its handler only when the posted name equals its own.
 */
#include "shell/services/NotificationCenter.h"

namespace norv::shell {

void NotificationCenter::post(const QString& name) { emit posted(name); }

QMetaObject::Connection NotificationCenter::observe(const QString& name, const QObject* context,
                                                    std::function<void()> handler) {
  return connect(
      this, &NotificationCenter::posted, context,
      [name, handler = std::move(handler)](const QString& posted) {
        if (posted == name) handler();
      },
      Qt::DirectConnection);
}

}  // namespace norv::shell
