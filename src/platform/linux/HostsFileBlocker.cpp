/*
 * Keeps a marked block of blocked names in the hosts file. install backs the file up once and
 * strips any complete earlier block with withoutBlock. It appends a fresh sorted block with
 * withBlock, writes the result in one atomic write, then starts watching the file. lastWritten_,
 * guarded by mutex_, records the text last written, so hostsFileDidChange can tell its own writes
 * from outside edits and asks the delegate to reinstall only for the latter. removeBlock strips
 * the block again, and removeStaleTemporaryFiles clears leftovers of interrupted writes.
 */
#include "platform/linux/HostsFileBlocker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <fstream>
#include <map>

#include "core/fs/AtomicFile.h"
#include "core/fs/FileDescriptor.h"

namespace norv::platform {
namespace {

// Views into the split text, valid only while that text lives.
struct Line {
  std::string_view content;
  std::string_view terminator;  // "\n", "\r\n", "\r" or "" for a last line without one
};

// CR LF is one line break; a lone CR or LF is one too.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t j = text.find_first_of("\r\n", i);
    if (j == std::string_view::npos) {
      lines.push_back({text.substr(i), {}});
      break;
    }
    // For example, "a\r\nb\rc" splits into a with CR LF, b with CR and c with none; a text ending
    // in a break gets no empty last line.
    const std::size_t length = (text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') ? 2 : 1;
    lines.push_back({text.substr(i, j - i), text.substr(j, length)});
    i = j + length;
  }
  return lines;
}

std::string_view trimmed(std::string_view s) {
  constexpr std::string_view kSpace = " \t\f\v";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // Whitespace-only lines become empty, and indented markers still match.
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string HostsFileBlocker::withoutBlock(const std::string& text, bool* unmatchedStart) {
  const auto lines = splitLines(text);
  const std::size_t n = lines.size();
  std::vector<bool> removed(n, false);
  std::vector<bool> separatorHolder(n, false);
  bool unmatched = false;
  std::optional<std::size_t> openStart;
  std::vector<std::pair<std::size_t, std::size_t>> blocks;
  for (std::size_t i = 0; i < n; ++i) {
    const auto t = trimmed(lines[i].content);
    // Markers match only the whole trimmed line, so a marker followed by other text is an ordinary
    // line.
    if (t == kBlockStartMarker) {
      // An earlier start without its end stays an ordinary line.
      if (openStart) unmatched = true;
      openStart = i;
    } else if (t == kBlockEndMarker && openStart) {
      blocks.emplace_back(*openStart, i);
      openStart.reset();
    }
  }
  // A start still open at the end is kept as text and reported through unmatchedStart; none of its
  // lines are removed.
  if (openStart) unmatched = true;
  if (unmatchedStart) *unmatchedStart = unmatched;

  for (const auto& [start, end] : blocks)
    for (std::size_t i = start; i <= end; ++i) removed[i] = true;
  // The line feed written before a block made either an empty line (the file
  // ended with a line break) or the line break of the file's last line.
  for (const auto& [start, end] : blocks) {
    // withBlock("a\n") reads back as a, an empty line, then the block: the empty line goes. For
    // "a" with no final break, the separator became a's break, so a is marked to lose that LF if
    // it ends up last.
    if (start == 0 || removed[start - 1]) continue;
    if (lines[start - 1].content.empty())
      removed[start - 1] = true;
    else
      separatorHolder[start - 1] = true;
  }

  // Only the last kept line can lose its LF; a block followed by other lines leaves the break
  // before it in place.
  std::optional<std::size_t> lastKept;
  for (std::size_t i = 0; i < n; ++i)
    if (!removed[i]) lastKept = i;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (removed[i]) continue;
    out += lines[i].content;
    std::string_view terminator = lines[i].terminator;
    // Only the LF is dropped: "a\r" plus the block's LF read back as one CR LF break, and trimming
    // gives back "a\r".
    if (i == lastKept && separatorHolder[i] && !terminator.empty() && terminator.back() == '\n')
      terminator.remove_suffix(1);
    out += terminator;
  }
  return out;
}

std::string HostsFileBlocker::withBlock(const std::string& text, std::vector<std::string> domains) {
  // Sorting makes the same names in any order produce the same text, so install can skip an
  // unchanged write.
  std::sort(domains.begin(), domains.end());
  std::string out = text;
  // This leading LF is what withoutBlock later removes or trims from the previous line.
  out += '\n';
  out += kBlockStartMarker;
  out += '\n';
  for (const auto& domain : domains) {
    out += "0.0.0.0\t" + domain + "\n";
    out += "::\t" + domain + "\n";
  }
  out += kBlockEndMarker;
  out += '\n';
  return out;
}

HostsFileBlocker::HostsFileBlocker(IFileChangeMonitor& monitor, LogSink log, HostsFilePaths paths)
    : monitor_(monitor), log_(std::move(log)), paths_(std::move(paths)) {}

// stopMonitoring is called here because the callback set up in install captures this.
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
  // Reads in 64 KiB chunks and gives up once more than kMaxHostsFileBytes are held; the last short
  // read still appends its gcount bytes.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > kMaxHostsFileBytes) {
      logTo(log_, LogLevel::error,
            "The hosts file is larger than " + std::to_string(kMaxHostsFileBytes) + " bytes; it is left as it is.");
      return std::nullopt;
    }
  }
  // A read error other than reaching the end returns nothing, as a file that cannot be opened does
  // above.
  if (in.bad()) return std::nullopt;
  return content;
}

void HostsFileBlocker::write(const std::string& text) {
  // Held across the write, so a change check sees the file and lastWritten_ agree.
  std::lock_guard lock(mutex_);
  // An existing file keeps its mode and owner: the hosts file must stay readable by everyone.
  norv::fs::writeFileAtomically(paths_.hosts, text);
  lastWritten_ = text;
}

void HostsFileBlocker::backupIfNeeded() {
  std::error_code ec;
  // A backup that exists, even as a dangling symlink, is never replaced, so it keeps the file as
  // it was before the first install.
  if (std::filesystem::exists(std::filesystem::symlink_status(paths_.backup, ec))) return;
  auto text = readHosts();
  if (!text) throw HostsFileError("Could not read hosts file");
  norv::fs::AtomicWriteOptions options;
  struct stat st {};
  // The backup takes the hosts file's permission bits; if stat fails the options keep their
  // default mode.
  if (::stat(paths_.hosts.c_str(), &st) == 0) options.mode = st.st_mode & 07777;
  norv::fs::writeFileAtomically(paths_.backup, *text, options);
}

void HostsFileBlocker::install(const std::vector<std::string>& domains) {
  try {
    backupIfNeeded();
    auto text = readHosts();
    if (!text) throw HostsFileError("Could not read hosts file");
    bool unmatched = false;
    const std::string rest = withoutBlock(*text, &unmatched);
    if (unmatched)
      logTo(log_, LogLevel::error, "The hosts file holds a block start marker without its end; left as it is.");
    const std::string next = withBlock(rest, domains);
    // Old block out and new block in with one write, so no reader sees the file unblocked.
    if (next != *text) {
      try {
        write(next);
      } catch (const std::exception& e) {
        throw HostsFileError(std::string("Failed to write hosts file: ") + e.what());
      }
    } else {
      // Nothing is written, but lastWritten_ is still set, so hostsFileDidChange recognises the
      // unchanged file as ours.
      std::lock_guard lock(mutex_);
      lastWritten_ = next;
    }
  } catch (const std::exception& e) {
    // Any failure is logged and install returns before monitoring starts.
    logTo(log_, LogLevel::error, std::string("An error occurred while setting up hosts file: ") + e.what());
    return;
  }
  monitor_.startMonitoring(paths_.hosts, [this] { hostsFileDidChange(); });
}

void HostsFileBlocker::removeBlock() {
  auto text = readHosts();
  if (!text) return;
  bool unmatched = false;
  const std::string rest = withoutBlock(*text, &unmatched);
  if (unmatched)
    logTo(log_, LogLevel::error, "The hosts file holds a block start marker without its end; left as it is.");
  // Written only when a complete block was found; a failed write throws from here.
  if (rest != *text) write(rest);
}

std::size_t HostsFileBlocker::removeStaleTemporaryFiles() {
  std::map<std::filesystem::path, std::vector<std::string>> byFolder;
  // Files that share a folder are grouped, so each folder is opened and scanned once.
  for (const auto& file : {paths_.hosts, paths_.backup})
    byFolder[file.parent_path()].push_back(file.filename().string());
  std::size_t removed = 0;
  for (const auto& [folder, names] : byFolder) {
    norv::fs::FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened is skipped silently.
    if (dir.get() >= 0) removed += norv::fs::removeTemporaryFilesOf(dir.get(), names);
  }
  if (removed)
    logTo(log_, LogLevel::info, "Removed " + std::to_string(removed) + " temporary files left by interrupted writes.");
  return removed;
}

void HostsFileBlocker::hostsFileDidChange() {
  HostsFileBlockerDelegate* delegate = nullptr;
  {
    std::lock_guard lock(mutex_);
    const auto current = readHosts();
    // write holds mutex_ for the whole write, so this compare sees the finished file with its
    // lastWritten_; a file that cannot be read counts as changed.
    if (current && lastWritten_ && *current == *lastWritten_) return;  // our own write
    delegate = delegate_;
  }
  logTo(log_, LogLevel::info, "Hosts file change have been detected.");
  // The delegate is called outside the lock, so a reinstall that writes, and takes mutex_ again,
  // does not deadlock.
  if (delegate) delegate->hostsFileNeedsReinstall();
}

}  // namespace norv::platform
