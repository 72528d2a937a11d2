#include "app/statusbar/StatusMenuItems.h"

#include <QCoreApplication>

#include <iterator>

#include "ui/CoreTexts.h"

namespace norv::app {

namespace {

using State = StatusBarViewModel::MenuState;
using VM = StatusBarViewModel;

// The texts keep the status bar's context: the catalogues hold them there.
constexpr MenuEntry kEntries[] = {
    {.item = MenuItem::statusLine,
     .separatorAfter = true,
     // A line to read, not to click.
     .state = [](const State& s) { return MenuItemState{.text = s.statusLine, .enabled = false}; }},
    // One of the two shows: the break the settings say while breaks are on, else a choice of lengths.
    {.item = MenuItem::startBreak,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Start break"),
     .symbol = "flag",
     .state =
         [](const State& s) { return MenuItemState{.enabled = s.canStartBreak, .visible = !s.breakLengthsOffered}; },
     .trigger = &VM::startBreak},
    {.item = MenuItem::startBreakOfLength,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Start break"),
     .symbol = "flag",
     .state =
         [](const State& s) { return MenuItemState{.enabled = s.canStartBreak, .visible = s.breakLengthsOffered}; }},
    {.item = MenuItem::breakOfFiveMinutes,
     .under = MenuItem::startBreakOfLength,
     .state = [](const State&) { return MenuItemState{.text = ui::minutesText(5)}; },
     .trigger = &VM::startBreakOf<5>},
    {.item = MenuItem::breakOfTenMinutes,
     .under = MenuItem::startBreakOfLength,
     .state = [](const State&) { return MenuItemState{.text = ui::minutesText(10)}; },
     .trigger = &VM::startBreakOf<10>},
    {.item = MenuItem::breakOfTwentyMinutes,
     .under = MenuItem::startBreakOfLength,
     .state = [](const State&) { return MenuItemState{.text = ui::minutesText(20)}; },
     .trigger = &VM::startBreakOf<20>},
    // One of the two shows: the pause while not paused (disabled while the breaks are off), else the resume.
    {.item = MenuItem::pauseBreaks,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Pause breaks"),
     .symbol = "media-playback-pause",
     .state = [](const State& s) { return MenuItemState{.enabled = s.canPauseBreaks, .visible = !s.breaksPaused}; }},
    {.item = MenuItem::pauseForAnHour,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "For 1 hour"),
     .under = MenuItem::pauseBreaks,
     .trigger = &VM::pauseBreaksForAnHour},
    {.item = MenuItem::pauseUntilTomorrow,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Until tomorrow"),
     .under = MenuItem::pauseBreaks,
     .trigger = &VM::pauseBreaksUntilTomorrow},
    {.item = MenuItem::resumeBreaks,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Resume breaks"),
     .symbol = "media-playback-start",
     .state = [](const State& s) { return MenuItemState{.visible = s.breaksPaused}; },
     .trigger = &VM::resumeBreaks},
    // Open at all times: the sessions in its submenu say what can start.
    {.item = MenuItem::startSession,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Start session"),
     .symbol = "media-playback-start",
     .listsSessions = true},
    {.item = MenuItem::yourWeek,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Your week"),
     .symbol = "chart-bar",
     .trigger = &VM::openYourWeek},
    {.item = MenuItem::settings,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Settings"),
     .symbol = "settings",
     .separatorAfter = true,
     .trigger = &VM::openSettings},
    {.item = MenuItem::checkForUpdates,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Check for updates"),
     .symbol = "view-refresh",
     .inShortMenu = true,
     .separatorAfter = true,
     .trigger = &VM::checkForUpdates},
    {.item = MenuItem::quit,
     .text = QT_TRANSLATE_NOOP("norv::app::StatusBar", "Quit"),
     .symbol = "power",
     .inShortMenu = true,
     .trigger = &VM::quit},
};

// menuEntry() finds a row by its name's place; a submenu's items follow the item that opens it.
constexpr bool rowsInOrder() {
  if (std::size(kEntries) != kMenuItemCount) return false;
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    if (kEntries[i].item != MenuItem(i)) return false;
    if (kEntries[i].under && std::size_t(*kEntries[i].under) >= i) return false;
  }
  return true;
}
static_assert(rowsInOrder(), "one row per MenuItem, in its order");

}  // namespace

std::span<const MenuEntry> menuEntries() { return kEntries; }

const MenuEntry& menuEntry(MenuItem item) { return kEntries[std::size_t(item)]; }

QString menuText(const MenuEntry& entry) {
  return entry.text ? QCoreApplication::translate("norv::app::StatusBar", entry.text) : QString();
}

MenuItemState menuItemState(const MenuEntry& entry, const StatusBarViewModel::MenuState& state) {
  return entry.state ? entry.state(state) : MenuItemState{};
}

MenuItemState sessionItemState(const QString& sessionId, const StatusBarViewModel::MenuState& state) {
  // The running session is marked, and no item starts a second one.
  return {.enabled = state.canStartSession,
          .checked = state.runningSession && sessionId == QString::fromStdString(state.runningSession->toString())};
}

}  // namespace norv::app
