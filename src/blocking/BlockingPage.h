#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
  // The text of the user's page at `url` (a "file://" address redirectURL() kept), which browsers
  // show inside their extension's page; empty when it cannot be read or is too long to send.
  static std::string customPageHtml(const std::string& url);
  // The "file://" address of the shipped page, written out when missing or stale.
  std::string fallbackURL();

 private:
  std::filesystem::path folder_;
};

}  // namespace norv::blocking
