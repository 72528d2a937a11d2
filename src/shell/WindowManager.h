#pragma once

// The registry of the app's standalone windows. It owns every window it opened
// until that window closes (by close(), closeAll(), the window's own close
// button or anyone calling QWidget::close()); callers keep only the id.
//
// One window per id: open() refuses an id that is already open and drops the
// new window unseen. Ids declared multi-window (the break overlay, one window
// per screen) keep every window opened under them, and closing the id closes
// them all. `windowDidClose(id)` is emitted for each kept window that closes.
//
// Levels: kScreenSaverLevel (the default) makes an on-top frameless window;
// kNormalLevel a normal one (the settings window); other levels keep the
// window's own flags.

#include <QObject>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

#include "ui/layout/NorvWindow.h"

class QScreen;

namespace norv::shell {

class WindowManager : public QObject {
  Q_OBJECT
 public:
  static constexpr int kNormalLevel = 0;
  static constexpr int kFloatingLevel = 3;
  static constexpr int kScreenSaverLevel = 1000;

  // `multiWindowIds`: ids under which several windows may be open at once.
  explicit WindowManager(QSet<QString> multiWindowIds = defaultMultiWindowIds(), QObject* parent = nullptr);
  ~WindowManager() override;

  static QSet<QString> defaultMultiWindowIds();

  ui::NorvWindow* getWindow(const QString& id) const;
  bool isOpen(const QString& id) const;
  // Every kept window, in opening order.
  std::vector<ui::NorvWindow*> windows() const;

  // Shows, raises and keeps the window; false (and the window is dropped) when its id is taken.
  bool open(std::unique_ptr<ui::NorvWindow> window, int level = kScreenSaverLevel, bool center = false);
  void close(const QString& id);
  void closeAll();

  // A borderless window covering the screen, filled with the background colour.
  static std::unique_ptr<ui::NorvWindow> makeOverlayWindow(const QString& id, QScreen* screen);
  // A borderless card; callers place it themselves.
  static std::unique_ptr<ui::NorvWindow> makeWindow(const QString& id, QSize size = QSize(500, 500),
                                                    QPoint origin = QPoint(0, 0));
  // A window whose content is `view` (taken over), filling it and following its size.
  static std::unique_ptr<ui::NorvWindow> makeHostingWindow(const QString& id, ui::WindowStyles style, QWidget* view,
                                                           QSize size, QPoint origin = QPoint(0, 0));

 signals:
  void windowDidClose(const QString& id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void forget(ui::NorvWindow* window);

  QSet<QString> multiWindowIds_;
  std::vector<std::unique_ptr<ui::NorvWindow>> windows_;
};

}  // namespace norv::shell
