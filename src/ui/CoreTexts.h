#pragma once

#include <QString>

#include <string_view>

namespace norv::ui {

// A text the core marked for the catalogues (it has no Qt), in the user's language.
QString coreText(std::string_view text);

}  // namespace norv::ui
