/*
 * Turns core strings and counts of minutes or hours into translated, plural-aware texts.
 */
#include "ui/CoreTexts.h"

#include <QCoreApplication>

#include <string>

namespace norv::ui {

QString coreText(std::string_view text) {
  return QCoreApplication::translate("norv::core::Enumerations", std::string(text).c_str());
}

QString minutesText(int minutes) {
  // Whole positive hours switch units: 120 gives "2 hours", while 90 and 0 stay in minutes.
  if (minutes > 0 && minutes % 60 == 0) return hoursText(minutes / 60);
  return QCoreApplication::translate("norv::ui::CoreTexts", "%n minute(s)", nullptr, minutes);
}

QString hoursText(int hours) {
  return QCoreApplication::translate("norv::ui::CoreTexts", "%n hour(s)", nullptr, hours);
}

}  // namespace norv::ui
