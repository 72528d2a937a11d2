#pragma once

#include <string>
#include <vector>

namespace norv::blocking {

// The selected list after a tap on the category `name`: its first copy
// removed when present, else the name appended. Other entries keep their
// place, also names of categories no longer shown.
std::vector<std::string> toggledCategory(std::vector<std::string> selected, const std::string& name);

// Whether the category's row shows as selected (exact comparison).
bool isCategorySelected(const std::vector<std::string>& selected, const std::string& name);

// The name a category is shown under. The stored name stays the key; only
// names that read badly are shown otherwise ("Games websites").
std::string categoryTitle(const std::string& name);

}  // namespace norv::blocking
