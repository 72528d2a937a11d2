/*
 * Reads block and allow entries into a form that addresses can be compared against, and decides
 * whether an address is blocked. parseAddress splits text into scheme, host, port and rest. It
 * converts non-ASCII hosts with libidn2 and drops a scheme's default port. readEntries then files
 * each entry either as a plain host, which also matches the names below it, or as an exact
 * address, which is compared on scheme family, site, port and normalised rest. BlockList::matches
 * tries allowed exact addresses, then blocked exact ones, then weighs the longest blocked domain
 * against the longest allowed one; hosts() flattens the blocked side into sorted DNS names for
 * system-level blocking.
 */
#include "core/domain/BlockList.h"

#include "core/domain/BlockingSettings.h"

#include <idn2.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace norv::core {
namespace {

// The six characters the C locale counts as white space, tested directly so the result does not
// depend on the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAlnum(char c) { return isAlpha(c) || isDigit(c); }
// Only ASCII capitals change, so the bytes of a UTF-8 sequence pass through and lowering never
// alters a multibyte character.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  return out;
}

// Returns a view into the caller's text, so it is valid only as long as that text is.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The length of a scheme followed by "://" at the start, or 0.
std::size_t schemeLength(std::string_view text) {
  if (text.empty() || !isAlpha(text.front())) return 0;
  std::size_t at = 1;
  while (at < text.size() && (isAlnum(text[at]) || text[at] == '+' || text[at] == '-' || text[at] == '.')) ++at;
  return text.substr(at).starts_with("://") ? at : 0;
}

// A host name in the form DNS and the hosts file know: lower case ASCII, IDN converted.
std::optional<std::string> asciiHost(std::string_view host) {
  // ASCII hosts are only lowered; libidn2 runs only when some byte is 0x80 or above.
  const bool ascii = std::all_of(host.begin(), host.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  std::string out;
  if (ascii) {
    out = lowered(host);
  } else {
    char* converted = nullptr;
    const std::string input(host);
    // On failure the output pointer may still have been set, so it is freed before returning.
    if (idn2_to_ascii_8z(input.c_str(), &converted, IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT) != IDN2_OK) {
      if (converted) idn2_free(converted);
      return std::nullopt;
    }
    out = lowered(converted);
    idn2_free(converted);
  }
  const bool valid = !out.empty() && std::all_of(out.begin(), out.end(),
                                                 [](char c) { return isAlnum(c) || c == '-' || c == '.' || c == '_'; });
  if (!valid) return std::nullopt;
  return out;
}

// Other schemes have no default, so any port given with them is kept.
std::string defaultPortOf(const std::string& scheme) {
  if (scheme == "http" || scheme == "ws") return "80";
  if (scheme == "https" || scheme == "wss") return "443";
  return {};
}

// An empty scheme counts as web, so an entry written without one compares with http and https
// alike.
bool isWeb(const std::string& scheme) { return scheme.empty() || scheme == "http" || scheme == "https"; }

// The host without one leading "www.", "m." or "mobile.": the site an exact entry names.
std::string_view siteOf(std::string_view host) {
  for (std::string_view prefix : {"www.", "m.", "mobile."})
    if (host.starts_with(prefix) && host.size() > prefix.size()) return host.substr(prefix.size());
  return host;
}

std::string withoutWww(std::string host) {
  if (host.starts_with("www.") && host.size() > 4) host.erase(0, 4);
  return host;
}

// The path, query and fragment as exact entries compare them.
std::string comparableRest(std::string_view rest) {
  // The whole rest is lowered, so path case never separates two addresses: "/Page/" and "/page"
  // both become "/page".
  std::string out = lowered(rest);
  if (!out.empty() && out.back() == '/') out.pop_back();
  return out;
}

// The entry's rest was already normalised by readEntries; only the address side is normalised
// here. A web entry needs the address to carry http or https explicitly, so an address with no
// scheme never matches an exact entry.
bool sameAddress(const Address& entry, const Address& address) {
  const bool schemes =
      isWeb(entry.scheme) ? isWeb(address.scheme) && !address.scheme.empty() : entry.scheme == address.scheme;
  return schemes && siteOf(entry.host) == siteOf(address.host) && entry.port == address.port &&
         entry.rest == comparableRest(address.rest);
}

// The longest of `domains` that `host` lies within; 0 when none.
std::size_t longestWithin(const std::vector<std::string>& domains, std::string_view host) {
  std::size_t longest = 0;
  for (const auto& domain : domains)
    if (isWithin(host, domain)) longest = std::max(longest, domain.size() + 1);
  return longest;
}

// Underscores, and the colons of an IPv6 host, fail this test, so hosts() leaves such names out.
bool isDnsName(const std::string& host) {
  return std::all_of(host.begin(), host.end(), [](char c) { return isAlnum(c) || c == '-' || c == '.'; });
}

// Whether the entry is a host name as parseAddress would give it back: lower case letters,
// digits, dots, hyphens and underscores, neither end a dot. Most entries are; they are read
// without parsing.
bool isPlainHost(std::string_view entry) {
  // Capitals fail this test, so such entries go through parseAddress and come out lowered.
  if (entry.empty() || !isAlnum(entry.front()) || !isAlnum(entry.back())) return false;
  return std::all_of(entry.begin(), entry.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || isDigit(c) || c == '.' || c == '-' || c == '_'; });
}

// Splits entries into plain hosts and exact addresses; unreadable entries are dropped.
void readEntries(const std::vector<std::string>& entries, std::vector<std::string>& hosts,
                 std::vector<Address>& addresses) {
  hosts.reserve(hosts.size() + entries.size());
  for (const auto& entry : entries) {
    if (isPlainHost(entry)) {
      hosts.push_back(withoutWww(entry));
      continue;
    }
    const auto address = parseAddress(entry);
    if (!address) continue;
    if (hasSchemeOrPath(trimmed(entry))) {
      Address exact = *address;
      // The rest is normalised once here, so matches has to normalise only the incoming address.
      exact.rest = comparableRest(exact.rest);
      addresses.push_back(std::move(exact));
    } else {
      hosts.push_back(withoutWww(address->host));
    }
  }
}

// What QChar calls white space, a control or a format character in the Basic Multilingual Plane
// (checked against Qt by the tests).
constexpr std::pair<char32_t, char32_t> kBlankOrControl[] = {
    {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C}, {0x06DD, 0x06DD},
    {0x070F, 0x070F}, {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x1680, 0x1680}, {0x180E, 0x180E}, {0x2000, 0x200F},
    {0x2028, 0x202F}, {0x205F, 0x2064}, {0x2066, 0x206F}, {0x3000, 0x3000}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB},
};

// Whether the UTF-8 text holds such a character; what does not decode is left to the address rule.
bool holdsBlankOrControl(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the UTF-8 sequence length; a byte that cannot lead a sequence is read
    // alone.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
    // The lead contributes its payload bits (all 7 for ASCII, then 5, 4 or 3), and each
    // continuation byte adds 6.
    char32_t point = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    bool whole = i + length <= text.size();
    for (size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    // A sequence cut short by the end of the text, or by a byte that is not a continuation, skips
    // only its lead byte, and scanning resumes at the next byte.
    if (!whole) {
      ++i;
      continue;
    }
    // Ranges are inclusive. Code points beyond the Basic Multilingual Plane decode, but no range
    // holds them.
    for (const auto& [first, last] : kBlankOrControl)
      if (point >= first && point <= last) return true;
    i += length;
  }
  return false;
}

}  // namespace

bool isValidWebDomain(std::string_view text) {
  // This runs before parsing because parseAddress trims surrounding white space, so
  // "example.com\n" would otherwise pass.
  if (holdsBlankOrControl(text)) return false;  // also what would split an address in two
  // A web address without a user name, as the block list reads it.
  const auto address = parseAddress(text);
  if (!address || address->hasUser) return false;
  if (!address->scheme.empty() && address->scheme != "http" && address->scheme != "https") return false;
  // isValidDomain parses the text again and adds the character and label rules.
  return isValidDomain(text);
}

std::optional<Address> parseAddress(std::string_view text) {
  text = trimmed(text);
  Address address;
  // The scheme is lowered and its "://" removed. Without one, leading slashes are dropped, so
  // "//example.com/x" reads host "example.com".
  if (const auto length = schemeLength(text)) {
    address.scheme = lowered(text.substr(0, length));
    text.remove_prefix(length + 3);
  } else {
    while (text.starts_with('/')) text.remove_prefix(1);
  }
  // The authority ends at the first '/', '?' or '#', so an '@' or ':' in the path never affects
  // the host or port.
  const auto authorityEnd = text.find_first_of("/?#");
  std::string_view authority = text.substr(0, authorityEnd);
  address.rest = authorityEnd == std::string_view::npos ? std::string() : std::string(text.substr(authorityEnd));
  // This checks everything after the scheme, rest included; because the text was trimmed, only
  // interior white space fails.
  if (std::any_of(text.begin(), text.end(), isSpace)) return std::nullopt;
  // Whatever precedes the last '@' is a user name, never the host ("https://x.com@evil.test/").
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
    address.hasUser = true;
  }

  std::string_view host = authority;
  std::string_view port;
  // In a bracketed host, only nothing or ":port" may follow ']': "[::1]:8080" gives host "::1" and
  // port "8080". The host keeps its colons, which isValidDomain relies on to refuse it.
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    const auto after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return std::nullopt;
    if (!after.empty()) port = after.substr(1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
          return isDigit(c) || (lower(c) >= 'a' && lower(c) <= 'f') || c == ':' || c == '.';
        }))
      return std::nullopt;
    address.host = lowered(host);
  } else {
    // The first colon splits the host from the port. "example.com:" gives an empty port, read as
    // none; "example.com:1:2" fails the digit test below.
    if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
    }
    // One final dot is dropped, so "example.com." compares equal to "example.com".
    if (host.ends_with('.')) host.remove_suffix(1);
    const auto ascii = asciiHost(host);
    if (!ascii) return std::nullopt;
    address.host = *ascii;
  }
  // The five-character limit applies before leading zeros go: "00080" becomes "80", while "000080"
  // is refused. Five digits also keep atoi below overflow.
  if (!std::all_of(port.begin(), port.end(), isDigit) || port.size() > 5) return std::nullopt;
  while (port.size() > 1 && port.front() == '0') port.remove_prefix(1);
  if (!port.empty() && std::atoi(std::string(port).c_str()) > 65535) return std::nullopt;
  address.port = port == defaultPortOf(address.scheme) ? std::string() : std::string(port);
  return address;
}

bool isWithin(std::string_view host, std::string_view domain) {
  // "a.example.com" is within "example.com" because a '.' precedes the match; "badexample.com"
  // ends the same way but fails the boundary test.
  if (domain.empty() || !host.ends_with(domain)) return false;
  return host.size() == domain.size() || host[host.size() - domain.size() - 1] == '.';
}

bool hasSchemeOrPath(std::string_view text) {
  if (text.starts_with("http://") || text.starts_with("https://")) return true;
  // Leading slashes are skipped, so "/example.com/a" counts. Other schemes count because "://"
  // puts a slash after the first segment.
  const std::size_t start = text.find_first_not_of('/');
  if (start == std::string_view::npos) return false;
  const std::string_view rest = text.substr(start);
  const std::size_t slash = rest.find('/');
  // A trailing slash alone is not a path: "example.com/" gives false.
  return slash != std::string_view::npos && slash + 1 < rest.size();
}

bool isValidDomain(std::string_view text) {
  // These bytes are refused anywhere in the text, path included, before any parsing.
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7F || std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  const auto address = parseAddress(text);
  if (!address || address->host.find(':') != std::string::npos) return false;
  int labels = 0;
  std::string_view rest = address->host;
  while (!rest.empty()) {
    const auto dot = rest.find('.');
    const std::string_view label = rest.substr(0, dot);
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    // Empty labels are skipped rather than counted. A non-ASCII label has already become its xn--
    // form, so the checks below see ASCII.
    if (label.empty()) continue;
    if (!isAlnum(label.front()) || !isAlnum(label.back())) return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return isAlnum(c) || c == '-'; })) return false;
    ++labels;
  }
  return labels >= 2;
}

std::vector<std::string> hostVariants(const std::string& host) {
  std::vector<std::string> variants{host};
  for (const char* prefix : {"www.", "m.", "mobile."})
    if (!host.starts_with(prefix)) variants.push_back(prefix + host);
  return variants;
}

BlockList::BlockList(const std::vector<std::string>& entries, const std::vector<std::string>& allowed) {
  readEntries(entries, hosts_, addresses_);
  readEntries(allowed, allowedHosts_, allowedAddresses_);
}

bool BlockList::matches(std::string_view address) const {
  const auto parsed = parseAddress(address);
  // An address that cannot be parsed is never blocked.
  return parsed && matches(*parsed);
}

// An allowed exact address wins over everything. With blocked "example.com" and allowed
// "a.example.com", host "b.a.example.com" weighs 12 against 14 and is let through; a domain on
// both lists ties and is not blocked.
bool BlockList::matches(const Address& address) const {
  const auto exactly = [&](const Address& entry) { return sameAddress(entry, address); };
  if (std::any_of(allowedAddresses_.begin(), allowedAddresses_.end(), exactly)) return false;
  if (std::any_of(addresses_.begin(), addresses_.end(), exactly)) return true;
  const auto blocked = longestWithin(hosts_, address.host);
  return blocked > longestWithin(allowedHosts_, address.host);
}

std::vector<std::string> BlockList::hosts() const {
  // Sorted vectors rather than trees: a long list is thousands of names, read once.
  std::vector<std::string> allowed(allowedHosts_);
  // An allowed exact address takes its whole host out of the system-level list, because a name
  // block cannot spare one page.
  for (const auto& address : allowedAddresses_) allowed.push_back(withoutWww(address.host));
  std::sort(allowed.begin(), allowed.end());
  std::vector<std::string> result;
  // A blocked exact address contributes its whole host, since a hosts file can only block names.
  result.reserve(hosts_.size() + addresses_.size());
  const auto add = [&](std::string host) {
    if (isDnsName(host) && !std::binary_search(allowed.begin(), allowed.end(), host)) result.push_back(std::move(host));
  };
  for (const auto& host : hosts_) add(host);
  for (const auto& address : addresses_) add(withoutWww(address.host));
  // Sorting followed by unique leaves each name once, even when entries repeat across lists or
  // categories.
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

BlockList blockListOf(const WebsiteBlockerSettings& settings) {
  // The entries are passed as written; readEntries does all the normalising.
  auto entries = PredefinedCategories::entriesToBlock(settings);
  std::vector<std::string> allowed;
  for (const auto& domain : settings.domainsWhitelist) allowed.push_back(domain.value);
  return BlockList(entries, allowed);
}

}  // namespace norv::core
