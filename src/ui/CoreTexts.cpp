#include "ui/CoreTexts.h"

#include <QCoreApplication>

#include <string>

namespace norv::ui {

QString coreText(std::string_view text) {
  return QCoreApplication::translate("norv::core::Enumerations", std::string(text).c_str());
}

}  // namespace norv::ui
