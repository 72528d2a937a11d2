/*
 * Reduces an address as typed to the host a site allowance is kept under, and tells whether an
 * allowance names a whole site or a single page. Both functions go through parsed(), which trims,
 * adds an https scheme when none is given and parses leniently. normalizedHost() then uses
 * libpsl's public suffix list to keep only the registrable domain.
 */
#include "focus/allowances/AllowanceHosts.h"

#include <QHostAddress>
#include <QStringList>
#include <QUrl>

#include <libpsl.h>

namespace norv::focus {
namespace {

// Only normalizedHost lowercases; isDomainOnly does not need to, since case never makes a path
// empty or non-empty.
QUrl parsed(std::string_view text, bool lowerCase) {
  QString address = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  if (lowerCase) address = address.toLower();
  if (!address.contains(QLatin1String("://"))) address.prepend(QLatin1String("https://"));
  // Tolerant: an odd character in a page's path does not take the page away from its site.
  return QUrl(address, QUrl::TolerantMode);
}

}  // namespace

// psl_latest can return null, and then the built-in list is used instead. That one must not be
// freed, hence ownsPsl_.
AllowanceHosts::AllowanceHosts() : psl_(psl_latest(nullptr)), ownsPsl_(psl_ != nullptr) {
  if (!psl_) psl_ = psl_builtin();
}

AllowanceHosts::~AllowanceHosts() {
  if (ownsPsl_) psl_free(const_cast<psl_ctx_st*>(psl_));
}

std::optional<std::string> AllowanceHosts::normalizedHost(std::string_view address) const {
  const QUrl url = parsed(address, true);
  if (!url.isValid()) return std::nullopt;
  QString host = url.host();
  if (host.isEmpty()) return std::nullopt;
  // An IP address is returned as parsed, skipping the www, dot and suffix steps.
  if (!QHostAddress(host).isNull()) return host.toStdString();
  if (host.startsWith(QLatin1String("www."))) host.remove(0, 4);
  if (host.endsWith(QLatin1Char('.'))) host.chop(1);
  const QStringList labels = host.split(QLatin1Char('.'), Qt::SkipEmptyParts);
  // A single label such as localhost yields no host.
  if (labels.size() < 2) return std::nullopt;
  const QByteArray utf8 = labels.join(QLatin1Char('.')).toUtf8();
  if (psl_) {
    if (const char* domain = psl_registrable_domain(psl_, utf8.constData())) return std::string(domain);
  }
  return utf8.toStdString();
}

bool AllowanceHosts::isDomainOnly(std::string_view allowanceUrl) {
  const QUrl url = parsed(allowanceUrl, false);
  if (!url.isValid() || url.host().isEmpty()) return false;
  // Slashes at both ends are stripped, so "example.com/" counts as domain only but
  // "example.com/page" does not. The query is not part of path().
  QString path = url.path();
  while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
  while (path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path.isEmpty();
}

}  // namespace norv::focus
