#pragma once

#include <QColor>

namespace norv::ui {

// The standard system blue and yellow (not design tokens).
inline const QColor kSystemBlue{0, 122, 255};
inline const QColor kSystemYellow{255, 204, 0};

}  // namespace norv::ui
