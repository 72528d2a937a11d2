/*
 * Pure helpers over the stored category names, using exact string equality and a linear search,
 * with no state shared between calls.
 */
#include "blocking/CategorySelection.h"

#include <algorithm>

namespace norv::blocking {

std::vector<std::string> toggledCategory(std::vector<std::string> selected, const std::string& name) {
  // Only the first match is erased, so with ["A", "A"] one tap leaves ["A"] and the row still
  // shows as selected.
  if (const auto it = std::find(selected.begin(), selected.end(), name); it != selected.end())
    selected.erase(it);
  else
    selected.push_back(name);
  return selected;
}

bool isCategorySelected(const std::vector<std::string>& selected, const std::string& name) {
  return std::find(selected.begin(), selected.end(), name) != selected.end();
}

std::string categoryTitle(const std::string& name) {
  if (name == "Games websites") return "Gaming websites";
  return name;
}

}  // namespace norv::blocking
