/*
 * Finds a process's bundle identifier by walking up from its executable to the nearest folder
 * ending in ".app" and reading CFBundleIdentifier from that bundle's XML Info.plist.
 * BundleAppIdentityResolver only feeds an injected pid-to-path function into
 * bundleIdentifierForExecutable; any failure gives no identifier.
 */
#include "platform/macos/BundleAppIdentity.h"

#include "core/fs/SmallFile.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace norv::platform {

using core::readSmallFile;

std::optional<std::string> bundleIdentifierForExecutable(const std::filesystem::path& executable) {
  // Normalising removes "." and ".." lexically, without touching the filesystem, so the walk sees
  // the path's own components.
  std::filesystem::path candidate = executable.lexically_normal();
  if (!candidate.is_absolute()) return std::nullopt;
  // Example: /Applications/Foo.app/Contents/MacOS/Foo stops at /Applications/Foo.app; a path with
  // no ".app" climbs to "/", whose empty relative path ends the search.
  while (candidate.has_relative_path()) {
    if (candidate.filename().string().ends_with(".app")) break;
    candidate = candidate.parent_path();
  }
  if (!candidate.has_relative_path()) return std::nullopt;

  // The plist is read with a 1 MiB cap; when readSmallFile yields nothing, no identifier is
  // returned.
  const auto plist = readSmallFile(candidate / "Contents" / "Info.plist", 1024 * 1024);
  if (!plist) return std::nullopt;
  QXmlStreamReader xml(QByteArray::fromStdString(*plist));
  // The root must be plist and its first child dict, so binary plists and other layouts give
  // nothing.
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist")) return std::nullopt;
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("dict")) return std::nullopt;
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("key")) {
      xml.skipCurrentElement();
      continue;
    }
    const QString key = xml.readElementText();
    // The element after a key is its value; no value means the dict has ended.
    if (!xml.readNextStartElement()) break;
    if (key == QLatin1String("CFBundleIdentifier")) {
      if (xml.name() != QLatin1String("string")) return std::nullopt;
      const QString value = xml.readElementText();
      if (xml.hasError() || value.isEmpty()) return std::nullopt;
      return value.toStdString();
    }
    // Skipping whole value elements keeps keys nested inside dicts or arrays from being matched.
    xml.skipCurrentElement();
  }
  return std::nullopt;
}

BundleAppIdentityResolver::BundleAppIdentityResolver(ExecutablePath executablePath)
    : executablePath_(std::move(executablePath)) {}

std::optional<std::string> BundleAppIdentityResolver::applicationId(pid_t pid) {
  const auto path = executablePath_(pid);
  if (!path) return std::nullopt;
  return bundleIdentifierForExecutable(*path);
}

}  // namespace norv::platform
