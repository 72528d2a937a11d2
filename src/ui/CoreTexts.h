#pragma once

#include <QString>

#include <string_view>

namespace norv::ui {

// A text the core marked for the catalogues (it has no Qt), in the user's language.
QString coreText(std::string_view text);

// A break's length or the time between breaks, as the pickers show it ("20 minutes", "1 hour").
QString minutesText(int minutes);
QString hoursText(int hours);

}  // namespace norv::ui
