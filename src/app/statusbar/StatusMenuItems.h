#pragma once

// The status menu's items, each declared once: where it sits, its text and symbol, how it follows
// the view model's MenuState, and what it asks the view model to do. StatusBar builds and updates
// the menu from this table alone: a new item is a name in MenuItem and a row in the table, at the
// place it shows. Widget-free.

#include <QString>

#include <cstddef>
#include <optional>
#include <span>

#include "app/statusbar/StatusBarViewModel.h"

namespace norv::app {

// In the order the menu lists them (a submenu's items right after the item that opens it).
enum class MenuItem {
  statusLine,
  startBreak,
  startBreakOfLength,
  breakOfFiveMinutes,
  breakOfTenMinutes,
  breakOfTwentyMinutes,
  pauseBreaks,
  pauseForAnHour,
  pauseUntilTomorrow,
  resumeBreaks,
  startSession,
  yourWeek,
  settings,
  checkForUpdates,
  quit,
};
inline constexpr std::size_t kMenuItemCount = std::size_t(MenuItem::quit) + 1;

// What an item shows now.
struct MenuItemState {
  // Empty: the item's declared text.
  QString text;
  bool enabled = true;
  bool visible = true;
  // Only a checked item carries a check box.
  bool checked = false;
  friend bool operator==(const MenuItemState&, const MenuItemState&) = default;
};

struct MenuEntry {
  MenuItem item;
  // Translated in the status bar's context; null where the state says the text.
  const char* text = nullptr;
  // The symbol's image, shown where the app draws the menu itself.
  const char* symbol = nullptr;
  // The item whose submenu lists this one; none: the menu itself.
  std::optional<MenuItem> under;
  // Also in the short menu, shown until the features start.
  bool inShortMenu = false;
  bool separatorAfter = false;
  // Its submenu lists the stored sessions.
  bool listsSessions = false;
  // Null: always enabled and visible.
  MenuItemState (*state)(const StatusBarViewModel::MenuState&) = nullptr;
  void (StatusBarViewModel::*trigger)() = nullptr;
};

// Every item, in menu order.
std::span<const MenuEntry> menuEntries();
const MenuEntry& menuEntry(MenuItem item);
QString menuText(const MenuEntry& entry);
MenuItemState menuItemState(const MenuEntry& entry, const StatusBarViewModel::MenuState& state);
// A stored session's item in the "Start session" submenu; `sessionId` as the item's data holds it.
MenuItemState sessionItemState(const QString& sessionId, const StatusBarViewModel::MenuState& state);

}  // namespace norv::app
