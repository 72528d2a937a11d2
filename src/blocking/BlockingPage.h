#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace norv::blocking {

// Where blocked tabs are sent: the page shipped with the app, or the user's own
// page when that is a local HTML file.
class BlockingPage {
 public:
  // The shipped page is copied into `folder` (the app's data folder) when first needed,
  // because a browser cannot read the app's resources.
  explicit BlockingPage(std::filesystem::path folder);

  // `custom` is used unchanged only when it is a non-empty "file://" URL whose path
  // ends in ".html" (any case) and names an existing file; otherwise the shipped page.
  std::string redirectURL(const std::optional<std::string>& custom);
  // What the user's page may load where the browsers show it: what it carries itself (inline
  // styles, pictures and fonts as data: addresses) and nothing from the network, so that a page
  // copied from the web never tells its server of a blocked visit.
  static constexpr std::string_view kPagePolicy =
      "default-src 'none'; style-src 'unsafe-inline'; img-src data:; font-src data:; media-src data:; "
      "base-uri 'none'; form-action 'none'";
  // The longest page the browsers are sent, its policy added.
  static std::size_t maxPageBytes();

  // The text of the user's page at `url` (a "file://" address redirectURL() kept), with the policy
  // above ahead of anything it holds, which browsers show inside their extension's page; empty
  // when it cannot be read or is too long to send.
  static std::string customPageHtml(const std::string& url);
  // Whether the page at `url` is longer than the browsers are sent (they show Norv's page then).
  static bool isTooLong(const std::string& url);
  // The "file://" address of the shipped page, written out when missing or stale.
  std::string fallbackURL();

 private:
  std::filesystem::path folder_;
};

}  // namespace norv::blocking
