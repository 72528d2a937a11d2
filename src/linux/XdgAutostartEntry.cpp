/*
 * Writes or removes a desktop entry in an XDG autostart folder. The Exec value is built in two
 * layers: each argument is quoted by the Exec rules with "%" doubled, then the whole line gets the
 * general string escapes. registerItem() needs an absolute program path, creates the folder and
 * writes the file atomically with mode 0644. unregisterItem() deletes the file and treats a file
 * that is already gone as removed.
 */
#include "linux/XdgAutostartEntry.h"

#include "core/fs/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace norv::linux {

namespace {

// Any of these characters puts an argument in double quotes.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// Examples: `a b` becomes `"a b"`, `100%` becomes `100%%` without quotes, and an empty argument
// becomes `""`.
std::string quoteArgument(const std::string& argument) {
  std::string out;
  const bool quoted = argument.empty() || argument.find_first_of(kReserved) != std::string::npos;
  if (quoted) out += '"';
  for (char c : argument) {
    if (c == '%') {
      out += "%%";
      continue;
    }
    if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
  }
  if (quoted) out += '"';
  return out;
}

// The general escapes of a string value, applied over the quoting.
std::string escapeValue(const std::string& value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

// Escaping runs after quoting, so a backslash doubles twice: the argument `a\b` becomes `"a\\b"`
// when quoted, then `"a\\\\b"` in the value.
std::string desktopExecValue(const std::vector<std::string>& commandLine) {
  std::string line;
  for (const auto& argument : commandLine) {
    if (!line.empty()) line += ' ';
    line += quoteArgument(argument);
  }
  return escapeValue(line);
}

XdgAutostartEntry::XdgAutostartEntry(std::filesystem::path autostartFolder, Entry entry)
    : folder_(std::move(autostartFolder)), entry_(std::move(entry)) {}

std::string XdgAutostartEntry::desktopEntryText() const {
  // The program comes first and is quoted like any argument.
  std::vector<std::string> commandLine{entry_.executable.string()};
  commandLine.insert(commandLine.end(), entry_.arguments.begin(), entry_.arguments.end());
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         escapeValue(entry_.name) +
         "\n"
         "Exec=" +
         desktopExecValue(commandLine) +
         "\n"
         // Once the program is gone (the package removed), desktops skip the entry.
         "TryExec=" +
         escapeValue(entry_.executable.string()) +
         "\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

void XdgAutostartEntry::registerItem() {
  // Checked before anything touches the disk, so a relative path leaves no folder or file behind.
  if (!entry_.executable.is_absolute())
    throw std::system_error(EINVAL, std::generic_category(), "the autostart entry needs an absolute program path");
  std::filesystem::create_directories(folder_);
  core::writeFileAtomically(entryFile(), desktopEntryText(),
                            core::AtomicWriteOptions{0644, std::nullopt, std::nullopt});
}

void XdgAutostartEntry::unregisterItem() {
  const auto file = entryFile();
  // Only a file that already does not exist is tolerated; any other unlink error throws.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT)
    throw std::system_error(errno, std::generic_category(), "unlink " + file.string());
}

std::filesystem::path autostartFolder(const std::filesystem::path& home) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  // A relative or unset XDG_CONFIG_HOME is ignored in favour of the home folder.
  if (configHome && std::filesystem::path(configHome).is_absolute())
    return std::filesystem::path(configHome) / "autostart";
  return home / ".config" / "autostart";
}

}  // namespace norv::linux
