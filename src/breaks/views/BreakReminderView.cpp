#include "breaks/views/BreakReminderView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextDocumentFragment>

#include "shell/Windows.h"
#include "ui/DesignTokens.h"
#include "ui/layout/NorvWindow.h"
#include "ui/layout/ScreenGeometry.h"

namespace norv::breaks {

namespace {
QString sentenceHtml(const QString& time) {
  return QCoreApplication::translate("norv::breaks::BreakReminderView", "The break will start in <b>%1</b>.")
      .arg(time.toHtmlEscaped());
}
}  // namespace

BreakReminderView::BreakReminderView(BreakReminderViewModel& model, QWidget* parent)
    : ui::NotificationWithActionButtons(
          tr(kTitle), QString(),
          {{tr("Start now"), [&model] { model.startBreakNow(); }},
           {tr("Delay by 10 minutes"), [&model] { model.delayBreak(); }},
           {tr("Skip break"), [&model] { model.skipBreak(); }}},
          [&model] { model.dismiss(); }, parent),
      model_(model) {
  descriptionLabel()->setTextFormat(Qt::RichText);
  refresh();
  connect(&model, &BreakReminderViewModel::delayBeforeBreakChanged, this, &BreakReminderView::refresh);
}

QString BreakReminderView::sentence() const {
  return QTextDocumentFragment::fromHtml(descriptionLabel()->text()).toPlainText();
}

void BreakReminderView::refresh() {
  const QString text = sentenceHtml(model_.remainingTimeText());
  if (descriptionLabel()->text() != text) descriptionLabel()->setText(text);
}

void BreakReminderView::showEvent(QShowEvent* event) {
  ui::NotificationWithActionButtons::showEvent(event);
  if (started_) return;
  started_ = true;
  model_.startCountdown();
}

BreakReminderViewModel* showBreakReminder(BreakReminderViewModel::Services services) {
  if (services.windowManager.isOpen(shell::Windows::breakReminder)) return nullptr;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return nullptr;
  auto* model = new BreakReminderViewModel(services);
  auto* view = new BreakReminderView(*model);
  model->setParent(view);
  const QSize size = ui::fittingSize(*view);
  const QRect main = screen->geometry();
  // GNOME's top right is its top bar and a maximised window's close button: there the card would
  // stand over them for its two minutes. It comes up at the bottom right, where GNOME shows
  // nothing (its banners come down at the top centre, the countdown stands at the bottom centre).
  const int y = ui::isGnomeShell(services.currentDesktop)
                    ? screen->availableGeometry().bottom() + 1 - int(ui::Padding::m) - size.height()
                    : main.top() + BreakReminderViewModel::kBottomFromTop - size.height();
  auto window = shell::WindowManager::makeHostingWindow(shell::Windows::breakReminder, ui::WindowStyle::Frameless, view,
                                                        size, QPoint(main.right() + 1 - size.width(), y));
  window->setBackgroundFill(Qt::transparent);
  window->setAttribute(Qt::WA_TranslucentBackground);
  // A key typed elsewhere must not land on "Start now".
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->setWindowOpacity(0);
  QWidget* kept = window.get();
  if (!services.windowManager.open(std::move(window), shell::WindowManager::kScreenSaverLevel, false)) return nullptr;
  WindowSlide::run(kept, QPoint(main.right() + 1 - size.width() - int(ui::Padding::m), y), 1,
                   BreakReminderViewModel::kSlideDuration, services.timers);
  return model;
}

}  // namespace norv::breaks
