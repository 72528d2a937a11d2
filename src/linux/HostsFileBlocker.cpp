#include "linux/HostsFileBlocker.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>

#include "core/fs/AtomicFile.h"
#include "core/fs/FileDescriptor.h"

namespace norv::linux {
namespace {

struct Line {
  std::string_view content;
  std::string_view terminator;  // "\n", "\r\n", "\r" or "" for a last line without one
};

// CR LF is one line break; a lone CR or LF is one too. Scanned by hand: a set of two
// characters to look for costs the library a search of the set at every character.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const char* at = begin; at < end;) {
    const char* stop = at;
    while (stop < end && *stop != '\n' && *stop != '\r') ++stop;
    if (stop == end) {
      lines.push_back({std::string_view(at, static_cast<std::size_t>(end - at)), {}});
      break;
    }
    const std::size_t length = (*stop == '\r' && stop + 1 < end && stop[1] == '\n') ? 2 : 1;
    lines.push_back({std::string_view(at, static_cast<std::size_t>(stop - at)), std::string_view(stop, length)});
    at = stop + length;
  }
  return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Whether the line, blanks aside, is `marker`. Most lines are our own "0.0.0.0\t..." and
// "::\t...": their first character settles it.
bool isMarkerLine(std::string_view line, std::string_view marker) {
  if (line.empty() || (line.front() != '#' && !isBlank(line.front()))) return false;
  return trimmed(line) == marker;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> HostsFileBlocker::keptParts(std::string_view text,
                                                                             bool* unmatchedStart) {
  const auto lines = splitLines(text);
  const std::size_t n = lines.size();
  std::vector<bool> removed(n, false);
  std::vector<bool> separatorHolder(n, false);
  bool unmatched = false;
  std::optional<std::size_t> openStart;
  std::vector<std::pair<std::size_t, std::size_t>> blocks;
  for (std::size_t i = 0; i < n; ++i) {
    const auto line = lines[i].content;
    if (isMarkerLine(line, kBlockStartMarker)) {
      // An earlier start without its end stays an ordinary line.
      if (openStart) unmatched = true;
      openStart = i;
    } else if (openStart && isMarkerLine(line, kBlockEndMarker)) {
      blocks.emplace_back(*openStart, i);
      openStart.reset();
    }
  }
  if (openStart) unmatched = true;
  if (unmatchedStart) *unmatchedStart = unmatched;

  for (const auto& [start, end] : blocks)
    for (std::size_t i = start; i <= end; ++i) removed[i] = true;
  // The line feed written before a block made either an empty line (the file
  // ended with a line break) or the line break of the file's last line. Only
  // the first block can have been written after the file's own last line: a
  // line between two blocks is someone's, with its line feed.
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const std::size_t start = blocks[b].first;
    if (start == 0 || removed[start - 1]) continue;
    if (lines[start - 1].content.empty())
      removed[start - 1] = true;
    else if (b == 0)
      separatorHolder[start - 1] = true;
  }

  std::optional<std::size_t> lastKept;
  for (std::size_t i = 0; i < n; ++i)
    if (!removed[i]) lastKept = i;
  std::vector<std::pair<std::size_t, std::size_t>> parts;
  for (std::size_t i = 0; i < n; ++i) {
    if (removed[i]) continue;
    const std::size_t offset = static_cast<std::size_t>(lines[i].content.data() - text.data());
    std::size_t length = lines[i].content.size() + lines[i].terminator.size();
    const auto terminator = lines[i].terminator;
    if (i == lastKept && separatorHolder[i] && !terminator.empty() && terminator.back() == '\n') --length;
    if (!parts.empty() && parts.back().first + parts.back().second == offset)
      parts.back().second += length;
    else
      parts.emplace_back(offset, length);
  }
  return parts;
}

std::string HostsFileBlocker::withoutBlock(std::string_view text, bool* unmatchedStart) {
  std::string out;
  for (const auto& [offset, length] : keptParts(text, unmatchedStart)) out.append(text.substr(offset, length));
  return out;
}

std::string HostsFileBlocker::withBlock(const std::string& text, const std::vector<std::string>& domains) {
  // Sorted as views and written into one buffer: a long list is tens of thousands of lines.
  std::vector<std::string_view> sorted(domains.begin(), domains.end());
  std::sort(sorted.begin(), sorted.end());
  constexpr std::string_view kV4 = "0.0.0.0\t";
  constexpr std::string_view kV6 = "::\t";
  const std::string_view start = kBlockStartMarker;
  const std::string_view end = kBlockEndMarker;
  std::size_t size = text.size() + start.size() + end.size() + 3;
  for (const auto domain : sorted) size += 2 * domain.size() + kV4.size() + kV6.size() + 2;
  std::string out;
  out.reserve(size);
  out.append(text).append(1, '\n').append(start).append(1, '\n');
  for (const auto domain : sorted) {
    out.append(kV4).append(domain).append(1, '\n');
    out.append(kV6).append(domain).append(1, '\n');
  }
  out.append(end).append(1, '\n');
  return out;
}

HostsFileBlocker::HostsFileBlocker(ports::IFileChangeMonitor& monitor, ports::LogSink log, HostsFilePaths paths)
    : monitor_(monitor), log_(std::move(log)), paths_(std::move(paths)) {}

HostsFileBlocker::~HostsFileBlocker() { monitor_.stopMonitoring(); }

void HostsFileBlocker::setDelegate(HostsFileBlockerDelegate* delegate) {
  std::lock_guard lock(mutex_);
  delegate_ = delegate;
}

std::optional<std::string> HostsFileBlocker::readHosts() const {
  std::ifstream in(paths_.hosts, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > kMaxHostsFileBytes) {
      ports::logTo(
          log_, ports::LogLevel::error,
          "The hosts file is larger than " + std::to_string(kMaxHostsFileBytes) + " bytes; it is left as it is.");
      return std::nullopt;
    }
  }
  if (in.bad()) return std::nullopt;
  return content;
}

void HostsFileBlocker::write(const std::string& text) {
  // Held across the write, so a change check sees the file and lastWritten_ agree.
  std::lock_guard lock(mutex_);
  // An existing file keeps its mode and owner: the hosts file must stay readable by everyone.
  norv::core::writeFileAtomically(paths_.hosts, text);
  lastWritten_ = text;
}

void HostsFileBlocker::backupIfNeeded() {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(paths_.backup, ec))) return;
  auto text = readHosts();
  if (!text) throw HostsFileError("Could not read hosts file");
  norv::core::AtomicWriteOptions options;
  struct stat st {};
  if (::stat(paths_.hosts.c_str(), &st) == 0) options.mode = st.st_mode & 07777;
  norv::core::writeFileAtomically(paths_.backup, *text, options);
}

void HostsFileBlocker::logUnmatchedStart() const {
  ports::logTo(log_, ports::LogLevel::error,
               "The hosts file holds a block start marker without its end; left as it is.");
}

void HostsFileBlocker::install(const std::vector<std::string>& domains) {
  backupIfNeeded();
  auto text = readHosts();
  if (!text) throw HostsFileError("Could not read hosts file");
  bool unmatched = false;
  const std::string rest = withoutBlock(*text, &unmatched);
  if (unmatched) logUnmatchedStart();
  const std::string next = withBlock(rest, domains);
  const std::size_t blockBytes = next.size() - rest.size();
  // What the daemon writes it must always be able to read back and lift.
  if (blockBytes > paths_.maxBlockBytes)
    throw HostsFileError("The block for " + std::to_string(domains.size()) + " names would take " +
                         std::to_string(blockBytes) + " bytes of the hosts file, more than its limit of " +
                         std::to_string(paths_.maxBlockBytes) + "; the file is left as it was");
  if (next.size() > kMaxHostsFileBytes)
    throw HostsFileError("The hosts file would grow to " + std::to_string(next.size()) + " bytes, more than " +
                         std::to_string(kMaxHostsFileBytes) + "; the file is left as it was");
  // Old block out and new block in with one write, so no reader sees the file unblocked.
  if (next != *text) {
    try {
      write(next);
    } catch (const std::exception& e) {
      throw HostsFileError(std::string("Failed to write hosts file: ") + e.what());
    }
  } else {
    std::lock_guard lock(mutex_);
    lastWritten_ = next;
  }
  monitor_.startMonitoring(paths_.hosts, [this] { hostsFileDidChange(); });
}

bool HostsFileBlocker::withMappedHosts(const std::function<void(std::string_view)>& use) const {
  // Mapped, not read: a file of any size, even one we would never write, loses our block.
  norv::core::FileDescriptor fd(::open(paths_.hosts.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
  struct stat st {};
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const auto size = static_cast<std::size_t>(st.st_size);
  if (size == 0) {
    use({});
    return true;
  }
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd.get(), 0);
  if (mapped == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "cannot map the hosts file");
  const std::unique_ptr<void, std::function<void(void*)>> unmap(mapped, [size](void* p) { ::munmap(p, size); });
  use(std::string_view(static_cast<const char*>(mapped), size));
  return true;
}

void HostsFileBlocker::removeBlock() {
  withMappedHosts([this](std::string_view text) {
    bool unmatched = false;
    const auto parts = keptParts(text, &unmatched);
    if (unmatched) logUnmatchedStart();
    if (parts.size() == 1 && parts.front() == std::pair<std::size_t, std::size_t>{0, text.size()}) return;
    if (parts.empty() && text.empty()) return;
    std::vector<std::string_view> pieces;
    std::size_t size = 0;
    for (const auto& [offset, length] : parts) {
      pieces.push_back(text.substr(offset, length));
      size += length;
    }
    std::lock_guard lock(mutex_);
    norv::core::writeFileAtomically(paths_.hosts, pieces);
    // Remembered only when it is a size the change check reads.
    lastWritten_.reset();
    if (size <= kMaxHostsFileBytes) {
      lastWritten_.emplace();
      for (const auto piece : pieces) lastWritten_->append(piece);
    }
  });
}

bool HostsFileBlocker::holdsMarkers() const {
  bool holds = false;
  withMappedHosts([&](std::string_view text) {
    bool unmatched = false;
    const auto parts = keptParts(text, &unmatched);
    holds = unmatched ||
            !(parts.empty() ? text.empty()
                            : parts.size() == 1 && parts.front().first == 0 && parts.front().second == text.size());
  });
  return holds;
}

std::size_t HostsFileBlocker::removeStaleTemporaryFiles() {
  std::map<std::filesystem::path, std::vector<std::string>> byFolder;
  for (const auto& file : {paths_.hosts, paths_.backup})
    byFolder[file.parent_path()].push_back(file.filename().string());
  std::size_t removed = 0;
  for (const auto& [folder, names] : byFolder) {
    norv::core::FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) removed += norv::core::removeTemporaryFilesOf(dir.get(), names);
  }
  if (removed)
    ports::logTo(log_, ports::LogLevel::info,
                 "Removed " + std::to_string(removed) + " temporary files left by interrupted writes.");
  return removed;
}

void HostsFileBlocker::hostsFileDidChange() {
  HostsFileBlockerDelegate* delegate = nullptr;
  {
    std::lock_guard lock(mutex_);
    const auto current = readHosts();
    if (current && lastWritten_ && *current == *lastWritten_) return;  // our own write
    delegate = delegate_;
  }
  logTo(log_, ports::LogLevel::info, "Hosts file change have been detected.");
  if (delegate) delegate->hostsFileNeedsReinstall();
}

}  // namespace norv::linux
