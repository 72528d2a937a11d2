#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norv::core {

struct WebsiteBlockerSettings;

// An address as blocking compares it.
struct Address {
  std::string scheme;    // lower case; empty when the text names none
  std::string host;      // lower case ASCII (an IDN in its xn-- form); no user, port, brackets or final dot
  std::string port;      // digits; empty when none is given or it is the scheme's default
  std::string rest;      // path, query and fragment as given: empty, or from the first '/', '?' or '#'
  bool hasUser = false;  // a user name (and password) came before the host
};

// The one reading of an address or entry the app and the daemon share. Surrounding white
// space is ignored; without a scheme the text starts at the host. None when no host can be
// read: a bad port, a space or a character no host name has, an IDN that does not convert.
std::optional<Address> parseAddress(std::string_view text);

// Whether `host` is `domain` or lies below it, at a label boundary: "m.x.com" is within
// "x.com", "netflix.com" and "x.com.evil.test" are not.
bool isWithin(std::string_view host, std::string_view domain);

// Whether the text begins with "http://" or "https://", or carries a path after its first
// segment (leading slashes ignored): such an entry names one exact address.
bool hasSchemeOrPath(std::string_view text);

// Whether the text names a host with a valid dotted domain name (or an IPv4 address); a
// scheme, user, port or path around the host does not matter.
bool isValidDomain(std::string_view text);

// A web address or domain the browsers may be pointed at, as a user types it (UTF-8): the domain
// rule above, and besides it only "http" or "https" as a scheme, no user name, and no white space,
// control or format character anywhere (those of the Basic Multilingual Plane, as Qt's text
// fields tell them). The blocking and the allowances' fields both check entries with it.
bool isValidWebDomain(std::string_view text);

// The one example domain of the fields' placeholders and the invalid-domain messages.
inline constexpr const char* kExampleDomain = "youtube.com";

// The host and its "www.", "m." and "mobile." forms (a prefix it already has is not added).
std::vector<std::string> hostVariants(const std::string& host);

// Blocked entries and the allowed ones that take exceptions out of them. A plain entry
// ("x.com") matches an address whose host is the entry's or lies below it; an entry with a
// scheme or a path ("https://x.com/page") matches that address only, over http or https,
// with or without "www.", "m." or "mobile.", one trailing "/" and letter case aside. An
// allowed host lifts the plain entries it lies within, unless a blocked one is narrower.
class BlockList {
 public:
  BlockList() = default;
  explicit BlockList(const std::vector<std::string>& entries, const std::vector<std::string>& allowed = {});

  bool matches(std::string_view address) const;
  bool matches(const Address& address) const;
  bool empty() const { return hosts_.empty() && addresses_.empty(); }

  // What the system can block, by name: the host of every entry without "www.", DNS names
  // only, sorted, each once; hosts the allowed entries name are taken out.
  std::vector<std::string> hosts() const;

  // The entries as read, for a form that matches them elsewhere (a browser's own rules):
  // plain hosts without "www.", and exact addresses with their rest in lower case and
  // without a trailing "/".
  const std::vector<std::string>& blockedHosts() const { return hosts_; }
  const std::vector<Address>& blockedAddresses() const { return addresses_; }
  const std::vector<std::string>& allowedHosts() const { return allowedHosts_; }
  const std::vector<Address>& allowedAddresses() const { return allowedAddresses_; }

 private:
  std::vector<std::string> hosts_;
  std::vector<Address> addresses_;
  std::vector<std::string> allowedHosts_;
  std::vector<Address> allowedAddresses_;
};

// The settings' list: entries and chosen categories, less the whitelist.
BlockList blockListOf(const WebsiteBlockerSettings& settings);

}  // namespace norv::core
