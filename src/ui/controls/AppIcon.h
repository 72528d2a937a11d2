#pragma once

#include "ui/controls/AppIconLookup.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QWidget>

#include <optional>

class QThreadPool;

namespace norv::ui {

// Finds and caches application icons by desktop-file ID. Lookups run on a
// thread pool, never on the GUI thread; iconReady tells when one is known.
class AppIconProvider : public QObject {
  Q_OBJECT
 public:
  explicit AppIconProvider(appicon::SearchPaths paths, QThreadPool* pool = nullptr, QObject* parent = nullptr);

  // The one the app uses: the XDG folders of the environment and the current
  // icon theme.
  static AppIconProvider& shared();

  // A looked-up icon (null when the application has none), or nothing while
  // it is unknown.
  std::optional<QImage> cached(const QString& id) const;
  // The desktop's generic application icon, looked up with the first icon
  // that was missing; null until then or when the theme has none.
  QImage genericIcon() const { return generic_; }
  // Starts a lookup unless the icon is known or on its way. Invalid IDs are
  // answered at once with no icon.
  void request(const QString& id);

 signals:
  void iconReady(const QString& id);

 private:
  appicon::SearchPaths paths_;
  QThreadPool* pool_;
  QHash<QString, QImage> cache_;
  QSet<QString> pending_;
  QImage generic_;
  bool genericLooked_ = false;
};

// The icon of an installed application stretched to `size`; when it has none,
// the desktop's generic application icon, else the "app" symbol in the muted
// colour, at its own size and centred.
class AppIcon : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSymbolSize = 16;

  explicit AppIcon(const QString& desktopId, QSize size = {24, 24}, QWidget* parent = nullptr,
                   AppIconProvider* provider = nullptr);

  const QString& desktopId() const { return id_; }
  // True once the icon is known and the application has one.
  bool hasIcon() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString id_;
  AppIconProvider* provider_;
};

}  // namespace norv::ui
