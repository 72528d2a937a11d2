/*
 * Finds an application's path by running the Spotlight tool with a one-argument query built from a
 * validated bundle identifier, then scanning the tool's UTF-8 output for the first line ending in
 * ".app". Every failure along that path returns nullopt rather than throwing.
 */
#include "platform/macos/SpotlightAppLookup.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <system_error>

namespace norv::platform::macos {

bool isValidBundleIdentifier(std::string_view id) {
  // The allowed characters leave out the single quote, so an identifier can never close the quoted
  // literal that spotlightArguments builds around it.
  if (id.empty() || id.size() > 255 || id.front() == '.' || id.front() == '-') return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
  });
}

std::optional<std::vector<std::string>> spotlightArguments(std::string_view id) {
  if (!isValidBundleIdentifier(id)) return std::nullopt;
  return std::vector<std::string>{"kMDItemCFBundleIdentifier == '" + std::string(id) + "'"};
}

std::optional<std::string> applicationPathFromSpotlight(std::string_view output) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder(QByteArrayView(output.data(), static_cast<qsizetype>(output.size())));
  // Stateless decoding checked once after the call means one invalid byte anywhere rejects the
  // whole output instead of being replaced.
  if (decoder.hasError()) return std::nullopt;
  for (QString line : text.trimmed().split(u'\n', Qt::SkipEmptyParts)) {
    line = line.trimmed();
    if (line.endsWith(QStringLiteral(".app"))) return line.toStdString();
  }
  return std::nullopt;
}

std::optional<std::string> findApplicationWithSpotlight(ICommandRunner& runner, std::string_view id) {
  const auto arguments = spotlightArguments(id);
  if (!arguments) return std::nullopt;
  try {
    return applicationPathFromSpotlight(runner.run(kSpotlightTool, *arguments).stdoutText);
  } catch (const std::system_error&) {
    return std::nullopt;  // the tool is not there: no icon, nothing to report
  }
}

}  // namespace norv::platform::macos
