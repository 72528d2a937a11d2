/*
 * Serves application icons to widgets without blocking the GUI thread. AppIconProvider::request
 * starts one pool job per desktop ID and keeps the ID in pending_ until its watcher stores the
 * image in cache_ and emits iconReady. The first request also fetches the generic application
 * icon, once. AppIcon requests its ID at construction and repaints when iconReady names it. It
 * paints the cached icon, else the generic one, else a drawn window symbol.
 */
#include "ui/controls/AppIcon.h"

#include "ui/DesignTokens.h"
#include "ui/SystemColors.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QIcon>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace norv::ui {

AppIconProvider::AppIconProvider(appicon::SearchPaths paths, QThreadPool* pool, QObject* parent)
    : QObject(parent), paths_(std::move(paths)), pool_(pool ? pool : QThreadPool::globalInstance()) {}

// Created on first use and parented to qApp, so the application object deletes it. The theme name
// is read at that moment only.
AppIconProvider& AppIconProvider::shared() {
  static AppIconProvider* provider =
      new AppIconProvider(appicon::SearchPaths::fromEnvironment(QIcon::themeName().toStdString()), nullptr, qApp);
  return *provider;
}

// A null image in the cache means the lookup ran and found nothing. nullopt means the ID is not
// known yet.
std::optional<QImage> AppIconProvider::cached(const QString& id) const {
  const auto it = cache_.constFind(id);
  if (it == cache_.constEnd()) return std::nullopt;
  return *it;
}

void AppIconProvider::request(const QString& id) {
  if (cache_.contains(id) || pending_.contains(id)) return;
  // The generic icon is looked up once, along with the first lookup.
  const bool withGeneric = !genericLooked_;
  genericLooked_ = true;
  auto* genericWatcher = withGeneric ? new QFutureWatcher<QImage>(this) : nullptr;
  if (genericWatcher) {
    connect(genericWatcher, &QFutureWatcher<QImage>::finished, this, [this, genericWatcher] {
      generic_ = genericWatcher->result();
      genericWatcher->deleteLater();
      // Once the generic icon arrives, every ID cached without an icon is announced again, so its
      // widgets repaint with the generic icon instead of the drawn symbol.
      for (auto it = cache_.constBegin(); it != cache_.constEnd(); ++it)
        if (it->isNull()) emit iconReady(it.key());
    });
    genericWatcher->setFuture(QtConcurrent::run(
        pool_, [paths = paths_] { return appicon::loadIcon(appicon::kGenericApplicationIcon, paths); }));
  }
  const std::string key = id.toStdString();
  // An invalid ID is cached as null at once, with no pool job, and iconReady is emitted
  // synchronously from inside request.
  if (!appicon::isValidIdentifier(key)) {
    cache_.insert(id, QImage());
    emit iconReady(id);
    return;
  }
  // pending_ stops a second request for the same ID from starting another job before the first one
  // finishes.
  pending_.insert(id);
  auto* watcher = new QFutureWatcher<QImage>(this);
  connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, id, watcher] {
    pending_.remove(id);
    cache_.insert(id, watcher->result());
    // deleteLater, because the watcher is the sender of the signal being handled.
    watcher->deleteLater();
    emit iconReady(id);
  });
  watcher->setFuture(QtConcurrent::run(pool_, [key, paths = paths_] { return appicon::loadAppIcon(key, paths); }));
}

AppIcon::AppIcon(const QString& desktopId, QSize size, QWidget* parent, AppIconProvider* provider)
    : QWidget(parent), id_(desktopId), provider_(provider ? provider : &AppIconProvider::shared()) {
  setFixedSize(size);
  // Connected before request, so an iconReady emitted synchronously for an invalid ID still
  // reaches this widget.
  connect(provider_, &AppIconProvider::iconReady, this, [this](const QString& id) {
    if (id == id_) update();
  });
  provider_->request(id_);
}

bool AppIcon::hasIcon() const {
  const auto icon = provider_->cached(id_);
  return icon && !icon->isNull();
}

void AppIcon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const auto icon = provider_->cached(id_);
  if (icon && !icon->isNull()) {
    p.drawImage(rect(), *icon);
    return;
  }
  if (const QImage generic = provider_->genericIcon(); !generic.isNull()) {
    p.drawImage(rect(), generic);
    return;
  }
  // No theme at all: a small filled window, which no one takes for an empty checkbox.
  p.setRenderHint(QPainter::Antialiasing);
  // The symbol keeps kSymbolSize whatever the widget's size. In a 24×24 widget, window starts at
  // ((24 − 16) / 2, (24 − 16) / 2) = (4, 4).
  const qreal side = kSymbolSize;
  const QRectF window((width() - side) / 2.0, (height() - side) / 2.0, side, side);
  p.setPen(Qt::NoPen);
  p.setBrush(mutedForegroundColor());
  p.drawRoundedRect(window, side / 5, side / 5);
  p.setBrush(cardColor());
  // The card-coloured pane is inset 2 px at the sides and the bottom and starts 34 % down, so a
  // muted strip stays along the top. With side 16 it starts 5.44 px down.
  p.drawRoundedRect(window.adjusted(2, side * 0.34, -2, -2), 1.5, 1.5);
}

}  // namespace norv::ui
