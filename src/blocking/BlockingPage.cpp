#include "blocking/BlockingPage.h"

#include "browser/relay/RelayProtocol.h"
#include "core/fs/AtomicFile.h"
#include "shell/AppLog.h"

#include <QFile>
#include <QUrl>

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
}  // namespace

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
  const QByteArray text = file.read(qint64(browser::kMaxPageHtmlBytes) + 1);
  if (text.size() > qsizetype(browser::kMaxPageHtmlBytes)) {
    qCWarning(lcNorvApp, "The custom blocking page is over %zu bytes: the browsers show Norv's page",
              browser::kMaxPageHtmlBytes);
    return {};
  }
  return text.toStdString();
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
