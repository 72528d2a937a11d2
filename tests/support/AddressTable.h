#pragma once

// Addresses against block entries, one table for every part that reads them: the tab rule of
// sessions, the allowances and the daemon's hosts. Header-only.

#include <vector>

namespace norv::test {

struct AddressCase {
  const char* entry;
  const char* address;
  bool matches;   // the tab rule redirects it; an allowance on the entry is charged for it
  bool byDaemon;  // the daemon's hosts block the address's host
};

inline const std::vector<AddressCase>& addressTable() {
  static const std::vector<AddressCase> cases = {
      // A plain entry: its host and the hosts below it, at a label boundary.
      {"x.com", "https://x.com/", true, true},
      {"x.com", "https://www.x.com/home", true, true},
      {"x.com", "https://m.x.com/", true, true},
      {"x.com", "http://api.x.com:8080/v1", true, false},
      {"x.com", "https://netflix.com/browse", false, false},
      {"x.com", "https://www.google.com/search?q=x.com", false, false},
      {"x.com", "https://x.com.evil.test/", false, false},
      {"x.com", "https://x.com@evil.test/", false, false},
      {"evil.test", "https://x.com@evil.test/", true, true},
      {"x.com", "HTTPS://WWW.X.COM/", true, true},
      {"X.COM.", "https://x.com./", true, true},
      {"x.com", "https://x.com.:443/a", true, true},
      {"www.x.com", "https://x.com/", true, true},
      {"x.com", "file:///home/u/x.com", false, false},
      {"x.com", "chrome://settings/?search=x.com", false, false},
      {"192.168.1.10", "http://192.168.1.10:8080/", true, true},
      // IDN: the entry as typed, the address as browsers report it, and the other way round.
      {"bücher.de", "https://xn--bcher-kva.de/", true, true},
      {"xn--bcher-kva.de", "https://www.bücher.de/", true, true},
      {"BÜCHER.de", "https://shop.xn--bcher-kva.de/", true, false},
      {"bücher.de", "https://xn--bcher-kva.de.evil.test/", false, false},
      // An entry with a scheme or a path: that address only (the daemon blocks its host by name).
      {"https://x.com/page", "https://x.com/page", true, true},
      {"https://x.com/page", "https://x.com/page/", true, true},
      {"https://x.com/page", "http://www.x.com/page", true, true},
      {"https://x.com/page", "https://x.com/page?x=1", false, true},
      {"https://x.com/page", "https://x.com/page/more", false, true},
      {"https://x.com/page", "https://x.com@evil.test/page", false, false},
      {"x.com/page", "https://X.com/Page", true, true},
  };
  return cases;
}

}  // namespace norv::test
