#include "app/statusbar/StatusBar.h"

#include <QCoreApplication>

#include <QAction>
#include <QCursor>

#include "shell/AppLog.h"
#include "ui/DesignTokens.h"

namespace norv::app {

StatusBar::StatusBar(StatusBarViewModel& viewModel, QObject* parent)
    : QObject(parent),
      viewModel_(viewModel),
      exitMenuItem_(new QAction(QCoreApplication::translate("norv::app::StatusBar", "Quit"), this)),
      checkForUpdatesMenuItem_(
          new QAction(QCoreApplication::translate("norv::app::StatusBar", "Check for updates"), this)),
      startBreakMenuItem_(new QAction(QCoreApplication::translate("norv::app::StatusBar", "Start break"), this)),
      startSessionMenuItem_(new QAction(QCoreApplication::translate("norv::app::StatusBar", "Start session"), this)),
      settingsMenuItem_(new QAction(QCoreApplication::translate("norv::app::StatusBar", "Settings"), this)),
      statusLineItem_(new QAction(this)),
      pauseBreaksMenuItem_(new QAction(QCoreApplication::translate("norv::app::StatusBar", "Pause breaks"), this)),
      pauseForAnHourItem_(
          pauseBreaksMenu_.addAction(QCoreApplication::translate("norv::app::StatusBar", "For 1 hour"))),
      pauseUntilTomorrowItem_(
          pauseBreaksMenu_.addAction(QCoreApplication::translate("norv::app::StatusBar", "Until tomorrow"))),
      resumeBreaksMenuItem_(new QAction(QCoreApplication::translate("norv::app::StatusBar", "Resume breaks"), this)) {
  startSessionMenuItem_->setMenu(&sessionsMenu_);
  pauseBreaksMenuItem_->setMenu(&pauseBreaksMenu_);
  // A line to read, not to click.
  statusLineItem_->setEnabled(false);
  tintItemImages();
  connect(&ui::Theme::instance(), &ui::Theme::appearanceChanged, this, [this] { tintItemImages(); });
  connect(exitMenuItem_, &QAction::triggered, this, [this] { viewModel_.quit(); });
  connect(checkForUpdatesMenuItem_, &QAction::triggered, this, [this] { viewModel_.checkForUpdates(); });
  connect(startBreakMenuItem_, &QAction::triggered, this, [this] { viewModel_.startBreak(); });
  connect(settingsMenuItem_, &QAction::triggered, this, [this] { viewModel_.openSettings(); });
  connect(pauseForAnHourItem_, &QAction::triggered, this, [this] { viewModel_.pauseBreaksForAnHour(); });
  connect(pauseUntilTomorrowItem_, &QAction::triggered, this, [this] { viewModel_.pauseBreaksUntilTomorrow(); });
  connect(resumeBreaksMenuItem_, &QAction::triggered, this, [this] { viewModel_.resumeBreaks(); });
  connect(&viewModel_, &StatusBarViewModel::sessionsChanged, this, [this] { reloadSessionsMenu(); });
  connect(&viewModel_, &StatusBarViewModel::menuStateChanged, this, [this] { applyMenuState(); });
  reloadSessionsMenu();
  applyMenuState();
}

StatusBar::~StatusBar() = default;

void StatusBar::tintItemImages() {
  // Our own artwork for the symbols, in the text colour of the current look. A menu the desktop
  // draws (a StatusNotifier host: GNOME's extension, KDE's panel) has the desktop's colours, which
  // the app cannot know: pixmaps tinted for the app's look would be dark on a dark menu, so its
  // items carry none.
  const bool desktopDrawsMenu = viewModel_.clicksComeAsActivate();
  auto symbol = [desktopDrawsMenu](const QString& name) {
    if (desktopDrawsMenu) return QIcon();
    const auto pixmap = ui::tintedImage(name, QSize(32, 32), ui::foregroundColor());
    return pixmap ? QIcon(*pixmap) : QIcon();
  };
  if (item_) item_->setIcon(itemIcon());
  exitMenuItem_->setIcon(symbol(QStringLiteral("power")));
  checkForUpdatesMenuItem_->setIcon(symbol(QStringLiteral("arrow.triangle.2.circlepath")));
  startBreakMenuItem_->setIcon(symbol(QStringLiteral("flag")));
  pauseBreaksMenuItem_->setIcon(symbol(QStringLiteral("pause.circle")));
  resumeBreaksMenuItem_->setIcon(symbol(QStringLiteral("play.circle")));
  startSessionMenuItem_->setIcon(symbol(QStringLiteral("play.circle")));
  settingsMenuItem_->setIcon(symbol(QStringLiteral("gearshape")));
}

QColor StatusBar::iconColor(const QString& desktop, ui::Appearance appearance) {
  const bool darkPanel = desktop.split(QLatin1Char(':')).contains(QLatin1String("GNOME"), Qt::CaseInsensitive) ||
                         appearance == ui::Appearance::Dark;
  return ui::namedColor(ui::ColorName::Foreground, darkPanel ? ui::Appearance::Dark : ui::Appearance::Light);
}

QIcon StatusBar::itemIcon() {
  // Installed, the symbolic icon goes to the panel by name, and the panel paints it in its own
  // text colour; else our glyph in the colour the panel most likely wants.
  if (QIcon::hasThemeIcon(QString::fromLatin1(kSymbolicIconName)))
    return QIcon::fromTheme(QString::fromLatin1(kSymbolicIconName));
  return statusIcon(iconColor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), ui::Theme::instance().appearance()));
}

QIcon StatusBar::statusIcon(const QColor& color) {
  QIcon icon;
  for (int side : {16, 22, 24, 32, 48})
    if (auto pixmap = ui::tintedImage(ui::Images::kMenuBarIcon, QSize(side, side), color)) icon.addPixmap(*pixmap);
  return icon;
}

void StatusBar::setup() {
  connect(&viewModel_, &StatusBarViewModel::menuNeedsRebuild, this, [this](bool full) { rebuildMenu(full); });
  rebuildMenu(false);
  // The item is made only once a status area runs: Qt decides for good, when the first item is
  // made, whether items go to a host on the session bus.
  connect(&viewModel_, &StatusBarViewModel::statusAreaRuns, this, &StatusBar::installItem);
  viewModel_.watchStatusArea();
  qCInfo(lcNorvApp) << "Status item ready";
}

void StatusBar::installItem() {
  item_ = std::make_unique<QSystemTrayIcon>(itemIcon());
  // The kind of status area is known now: the menu's symbols follow it.
  tintItemImages();
  item_->setToolTip(QStringLiteral("Norv"));
  item_->setContextMenu(&menu_);
  connect(item_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::Trigger) return;
    if (viewModel_.clicksComeAsActivate()) {
      // A host that sends Activate could not show the menu on a left click.
      viewModel_.activate();
    } else {
      // An X11 tray leaves the left click to the app: the menu, as on a right click.
      menu_.popup(QCursor::pos());
    }
  });
  item_->show();
}

void StatusBar::rebuildMenu(bool full) {
  menu_.clear();
  if (full) {
    menu_.addAction(statusLineItem_);
    menu_.addSeparator();
    menu_.addAction(startBreakMenuItem_);
    menu_.addAction(pauseBreaksMenuItem_);
    menu_.addAction(resumeBreaksMenuItem_);
    menu_.addAction(startSessionMenuItem_);
    menu_.addAction(settingsMenuItem_);
    menu_.addSeparator();
  }
  menu_.addAction(checkForUpdatesMenuItem_);
  menu_.addSeparator();
  menu_.addAction(exitMenuItem_);
  if (full) qCInfo(lcNorvApp) << "Status menu: full";
}

QString StatusBar::sessionItemTitle(const QString& name) const {
  // The desktop's menu (dbusmenu) gets the first "&" as its mnemonic mark "_" and every
  // other character as it is: a leading mark of our own keeps the name's "&"s literal.
  if (const_cast<QMenu&>(sessionsMenu_).platformMenu()) return QLatin1Char('&') + name;
  // Qt's own menu reads "&" as a mnemonic mark and "&&" as one "&".
  return QString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

void StatusBar::applyMenuState() {
  const StatusBarViewModel::MenuState state = viewModel_.menuState();
  if (statusLineItem_->text() != state.statusLine) statusLineItem_->setText(state.statusLine);
  startBreakMenuItem_->setEnabled(state.canStartBreak);
  // One of the two shows: the pause while not paused (disabled while the breaks are off), else the resume.
  pauseBreaksMenuItem_->setVisible(!state.breaksPaused);
  pauseBreaksMenuItem_->setEnabled(state.canPauseBreaks);
  resumeBreaksMenuItem_->setVisible(state.breaksPaused);
  // The running session is marked, and no item starts a second one.
  for (QAction* item : sessionsMenu_.actions()) {
    const QVariant id = item->data();
    if (!id.isValid()) continue;
    const bool running =
        state.runningSession && id.toString() == QString::fromStdString(state.runningSession->toString());
    item->setEnabled(state.canStartSession);
    item->setCheckable(running);
    item->setChecked(running);
  }
}

void StatusBar::reloadSessionsMenu() {
  sessionsMenu_.clear();
  std::vector<core::DeepWorkSession> sessions;
  try {
    sessions = viewModel_.loadSessions();
  } catch (...) {
    sessionsMenu_.addAction(QCoreApplication::translate("norv::app::StatusBar", "Error loading sessions"))
        ->setEnabled(false);
    return;
  }
  if (sessions.empty()) {
    sessionsMenu_.addAction(QCoreApplication::translate("norv::app::StatusBar", "No sessions available"))
        ->setEnabled(false);
    return;
  }
  for (const auto& session : sessions) {
    QAction* item = sessionsMenu_.addAction(sessionItemTitle(QString::fromStdString(session.name)));
    item->setData(QString::fromStdString(session.id().toString()));
    connect(item, &QAction::triggered, this, [this, id = session.id()] {
      // The session as stored now: the menu is filled again only when a name changes, not its measures.
      std::vector<core::DeepWorkSession> stored;
      try {
        stored = viewModel_.loadSessions();
      } catch (...) {
        return;
      }
      for (auto& current : stored) {
        if (current.id() != id) continue;
        // Runs on by itself: a dropped unfinished task completes and then frees itself.
        [[maybe_unused]] auto started = viewModel_.startSession(std::move(current));
        return;
      }
    });
  }
  applyMenuState();
}

}  // namespace norv::app
