#include "blocking/BlockingPage.h"

#include "browser/relay/RelayProtocol.h"
#include "core/fs/AtomicFile.h"
#include "shell/AppLog.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace norv::blocking {

namespace {
constexpr const char* kPageResource = ":/norv/focus/blocking-page.html";
constexpr const char* kPageFileName = "blocking-page.html";

std::string shippedPage() {
  QFile file(QString::fromLatin1(kPageResource));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

std::string policyElement() {
  return "<meta http-equiv=\"Content-Security-Policy\" content=\"" + std::string(BlockingPage::kPagePolicy) + "\">";
}

// Where the policy goes: after a byte order mark and a doctype (the page keeps its standards
// mode), before anything else: an element ahead of it would load unchecked.
std::size_t policyPlace(const std::string& html) {
  std::size_t at = html.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  std::size_t start = html.find_first_not_of(" \t\r\n\f", at);
  if (start == std::string::npos) return at;
  static constexpr std::string_view kDoctype = "<!doctype";
  const bool doctype = html.size() - start >= kDoctype.size() &&
                       std::equal(kDoctype.begin(), kDoctype.end(), html.begin() + std::ptrdiff_t(start),
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
  if (!doctype) return at;
  // Only a plain one: what holds anything like a tag is left to come after the policy.
  const std::size_t end = html.find_first_of("<>", start + 1);
  return end == std::string::npos || html[end] == '<' ? at : end + 1;
}
}  // namespace

std::size_t BlockingPage::maxPageBytes() { return browser::kMaxPageHtmlBytes - policyElement().size(); }

bool BlockingPage::isTooLong(const std::string& url) {
  std::error_code error;
  const auto size = std::filesystem::file_size(QUrl(QString::fromStdString(url)).toLocalFile().toStdString(), error);
  return !error && size > maxPageBytes();
}

BlockingPage::BlockingPage(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string BlockingPage::redirectURL(const std::optional<std::string>& custom) {
  if (custom && !custom->empty() && custom->starts_with("file://")) {
    const QUrl url(QString::fromStdString(*custom), QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile()) {
      const std::filesystem::path path = url.toLocalFile().toStdString();
      std::string extension = path.extension().string();
      for (auto& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      std::error_code ec;
      if (extension == ".html" && std::filesystem::is_regular_file(path, ec)) return *custom;
    }
  }
  return fallbackURL();
}

std::string BlockingPage::customPageHtml(const std::string& url) {
  QFile file(QUrl(QString::fromStdString(url)).toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcNorvApp, "Could not read the custom blocking page: %s", qPrintable(file.errorString()));
    return {};
  }
  // One byte more than may go, to tell a page at the limit from a longer one.
  const QByteArray text = file.read(qint64(maxPageBytes()) + 1);
  if (text.size() > qsizetype(maxPageBytes())) {
    qCWarning(lcNorvApp, "The custom blocking page is over %zu bytes: the browsers show Norv's page", maxPageBytes());
    return {};
  }
  std::string html = text.toStdString();
  html.insert(policyPlace(html), policyElement());
  return html;
}

std::string BlockingPage::fallbackURL() {
  const std::string page = shippedPage();
  const std::filesystem::path path = folder_ / kPageFileName;
  try {
    std::string current;
    try {
      current = core::readFileNoFollow(path);
    } catch (const std::system_error&) {
    }
    if (current != page) {
      std::filesystem::create_directories(folder_);
      core::writeFileAtomically(path, page);
    }
    return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString(QUrl::FullyEncoded).toStdString();
  } catch (const std::exception& error) {
    // No writable data folder: the page still shows, carried in the address itself.
    qCCritical(lcNorvApp, "Could not write the blocking page: %s", error.what());
    return "data:text/html;base64," + QByteArray::fromStdString(page).toBase64().toStdString();
  }
}

}  // namespace norv::blocking
