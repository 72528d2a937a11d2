#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace norv::core {

// The items with the separator between each two.
std::string join(const std::vector<std::string>& items, std::string_view separator);

// Whether UTF-8 text holds a control character, C0 or C1 (a field refuses those).
bool hasControlCharacter(std::string_view text);

template <typename Collection>
bool isNotEmpty(const Collection& collection) {
  return !collection.empty();
}

template <typename T, typename U = T>
bool isAny(const T& value, std::initializer_list<U> candidates) {
  return std::find(candidates.begin(), candidates.end(), value) != candidates.end();
}

template <typename T, typename U = T>
bool isNone(const T& value, std::initializer_list<U> candidates) {
  return !isAny(value, candidates);
}

}  // namespace norv::core
