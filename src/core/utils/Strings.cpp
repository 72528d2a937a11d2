#include "core/utils/Strings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace norv::core {
namespace {

bool isAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// What a URL parser refuses anywhere in the text.
bool hasCharacterInvalidInUrl(std::string_view text) {
  for (unsigned char c : text) {
    if (c <= 0x20 || c >= 0x7F) return true;
    if (std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos) return true;
  }
  return false;
}

bool isValidLabel(std::string_view label) {
  if (label.empty() || !isAsciiAlnum(label.front()) || !isAsciiAlnum(label.back())) return false;
  return std::all_of(label.begin(), label.end(), [](char c) { return isAsciiAlnum(c) || c == '-'; });
}

// The host of an absolute URL, or nothing when the URL is malformed.
std::optional<std::string_view> hostOf(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
  const std::string_view scheme = url.substr(0, schemeEnd);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return std::nullopt;
  for (char c : scheme)
    if (!isAsciiAlnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;

  std::string_view authority = url.substr(schemeEnd + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return authority.substr(0, close + 1);
  }
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    authority = authority.substr(0, colon);
  }
  return authority;
}

}  // namespace

bool isValidDomain(std::string_view text) {
  std::string url(text);
  if (url.find("://") == std::string::npos) url = "https://" + url;
  if (hasCharacterInvalidInUrl(url)) return false;
  const auto host = hostOf(url);
  if (!host || host->empty()) return false;

  int labels = 0;
  std::string_view rest = *host;
  while (!rest.empty()) {
    const size_t dot = rest.find('.');
    const std::string_view label = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    if (label.empty()) continue;
    if (!isValidLabel(label)) return false;
    ++labels;
  }
  return labels >= 2;
}

bool hasSchemeOrPath(std::string_view text) {
  if (text.starts_with("http://") || text.starts_with("https://")) return true;
  const size_t start = text.find_first_not_of('/');
  if (start == std::string_view::npos) return false;
  const std::string_view rest = text.substr(start);
  const size_t slash = rest.find('/');
  return slash != std::string_view::npos && slash + 1 < rest.size();
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += separator;
    out += items[i];
  }
  return out;
}

}  // namespace norv::core
