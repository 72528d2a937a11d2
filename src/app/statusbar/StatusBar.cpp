#include "app/statusbar/StatusBar.h"

#include <QCoreApplication>

#include <QAction>
#include <QCursor>

#include "shell/AppLog.h"
#include "ui/DesignTokens.h"

namespace norv::app {

StatusBar::StatusBar(StatusBarViewModel& viewModel, QObject* parent) : QObject(parent), viewModel_(viewModel) {
  for (const MenuEntry& entry : menuEntries()) {
    auto* action = new QAction(menuText(entry), this);
    actions_[std::size_t(entry.item)] = action;
    if (entry.listsSessions) action->setMenu(&sessionsMenu_);
    if (entry.under) submenu(*entry.under).addAction(action);
    if (entry.trigger) connect(action, &QAction::triggered, this, [this, run = entry.trigger] { (viewModel_.*run)(); });
  }
  tintItemImages();
  connect(&ui::Theme::instance(), &ui::Theme::appearanceChanged, this, [this] { tintItemImages(); });
  connect(&viewModel_, &StatusBarViewModel::sessionsChanged, this, [this] { reloadSessionsMenu(); });
  connect(&viewModel_, &StatusBarViewModel::menuStateChanged, this, [this] { applyMenuState(); });
  reloadSessionsMenu();
  applyMenuState();
}

QMenu& StatusBar::submenu(MenuItem item) {
  auto& menu = submenus_[std::size_t(item)];
  if (!menu) {
    menu = std::make_unique<QMenu>();
    action(item)->setMenu(menu.get());
  }
  return *menu;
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
  for (const MenuEntry& entry : menuEntries())
    if (entry.symbol) action(entry.item)->setIcon(symbol(QString::fromLatin1(entry.symbol)));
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
    if (auto pixmap = ui::tintedImage(ui::Images::kTrayIcon, QSize(side, side), color)) icon.addPixmap(*pixmap);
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
  for (const MenuEntry& entry : menuEntries()) {
    if (entry.under || !(full || entry.inShortMenu)) continue;
    menu_.addAction(action(entry.item));
    if (entry.separatorAfter) menu_.addSeparator();
  }
  if (full) qCInfo(lcNorvApp) << "Status menu: full";
}

QString StatusBar::sessionItemTitle(const QString& name) const {
  // The desktop's menu (dbusmenu) gets the first "&" as its mnemonic mark "_" and every
  // other character as it is: a leading mark of our own keeps the name's "&"s literal.
  if (const_cast<QMenu&>(sessionsMenu_).platformMenu()) return QLatin1Char('&') + name;
  // Qt's own menu reads "&" as a mnemonic mark and "&&" as one "&".
  return QString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

namespace {

void applyItemState(QAction& action, const MenuItemState& state) {
  if (!state.text.isEmpty() && action.text() != state.text) action.setText(state.text);
  action.setEnabled(state.enabled);
  action.setVisible(state.visible);
  action.setCheckable(state.checked);
  action.setChecked(state.checked);
}

}  // namespace

void StatusBar::applyMenuState() {
  const StatusBarViewModel::MenuState state = viewModel_.menuState();
  for (const MenuEntry& entry : menuEntries()) applyItemState(*action(entry.item), menuItemState(entry, state));
  for (QAction* item : sessionsMenu_.actions())
    if (const QVariant id = item->data(); id.isValid()) applyItemState(*item, sessionItemState(id.toString(), state));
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
