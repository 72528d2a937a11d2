/*
 * Lists cameras by walking the sysfs video4linux entries named videoN. It keeps only index-0 nodes
 * with a parsable dev number and asks the probe about the /dev node of the same name. Nodes the
 * probe calls absent or not capture are dropped, and unconfirmed ones are kept. Results are sorted
 * by N and carry the node path plus the sysfs name as description. queryNode, the default probe,
 * opens the node non-blocking and asks VIDIOC_QUERYCAP; sameCameraDevice compares ids that may be
 * /dev paths or links to them.
 */
#include "linux/LinuxVideoCaptureDevices.h"

#include "core/fs/FileDescriptor.h"
#include "core/fs/SmallFile.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <system_error>
#include <utility>

namespace norv::linux {
namespace {

namespace fs = std::filesystem;

// sysfs attributes of a video node are a line each.
constexpr std::size_t kMaxAttribute = 4096;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\r\n";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  // " abc\n" gives "abc"; text made only of blanks gives an empty view.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text is refused, so "12x" gives none; empty text also gives none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> attribute(const fs::path& node, const char* name) {
  auto text = core::readSmallFile(node / name, kMaxAttribute);
  if (!text) return std::nullopt;
  // A missing or unreadable file gives none; trimming keeps the trailing newline out of
  // comparisons such as index "0".
  return std::string(trimmed(*text));
}

// "videoN" gives N; the class also holds radio, vbi, touch and sub-device nodes, which are no cameras.
std::optional<unsigned> videoNumber(const std::string& name) {
  constexpr std::string_view prefix = "video";
  if (!name.starts_with(prefix)) return std::nullopt;
  // "video10" gives 10, while "video" and "videoX" give none.
  return parseNumber<unsigned>(std::string_view(name).substr(prefix.size()));
}

// The "dev" attribute, "major:minor".
std::optional<dev_t> deviceNumber(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto major = parseNumber<unsigned>(text.substr(0, colon));
  const auto minor = parseNumber<unsigned>(text.substr(colon + 1));
  if (!major || !minor) return std::nullopt;
  // "81:3" gives makedev(81, 3), while "81" and "81:" give none.
  return makedev(*major, *minor);
}

// Carries N next to the device so the list can be sorted by it.
struct Found {
  unsigned number;
  ports::VideoCaptureDevice device;
};

}  // namespace

// Uses the default folders and queryNode as the probe.
LinuxVideoCaptureDevices::LinuxVideoCaptureDevices() : LinuxVideoCaptureDevices(Paths{}) {}

LinuxVideoCaptureDevices::LinuxVideoCaptureDevices(Paths paths, NodeProbe probe)
    : paths_(std::move(paths)), probe_(std::move(probe)) {}

std::vector<ports::VideoCaptureDevice> LinuxVideoCaptureDevices::list() {
  std::vector<Found> found;
  std::error_code error;
  // A listing error ends the walk, keeping what was found.
  for (fs::directory_iterator it(paths_.sysClass, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const auto number = videoNumber(name);
    if (!number) continue;
    const fs::path& entry = it->path();
    // A camera's further nodes (metadata) share its name with an index above 0.
    if (const auto index = attribute(entry, "index"); index && *index != "0") continue;
    const auto dev = attribute(entry, "dev");
    const auto devNumber = dev ? deviceNumber(*dev) : std::nullopt;
    if (!devNumber) continue;
    const fs::path node = paths_.dev / name;
    const NodeCheck check = probe_(node, *devNumber);
    if (check == NodeCheck::notCapture || check == NodeCheck::absent) continue;
    std::string description = attribute(entry, "name").value_or(std::string());
    // An empty or missing name falls back to the entry name, such as "video0".
    if (description.empty()) description = name;
    found.push_back({*number, {node.string(), std::move(description)}});
  }
  // Sorted by number, so video2 comes before video10, unlike string order.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.number < b.number; });
  std::vector<ports::VideoCaptureDevice> devices;
  devices.reserve(found.size());
  for (auto& f : found) devices.push_back(std::move(f.device));
  return devices;
}

LinuxVideoCaptureDevices::NodeCheck LinuxVideoCaptureDevices::queryNode(const fs::path& node, dev_t number) {
  // Opening a video node starts no stream; non-blocking so a busy driver cannot hold the pane.
  norv::core::FileDescriptor fd(::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  // A missing path means absent; other failures, such as no permission or a busy node, leave the
  // camera listed as unconfirmed.
  if (!fd) return errno == ENOENT || errno == ENOTDIR ? NodeCheck::absent : NodeCheck::unconfirmed;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return NodeCheck::unconfirmed;
  // A node of that name that is another device is not this camera's.
  if (S_ISCHR(info.st_mode) && info.st_rdev != number) return NodeCheck::absent;
  v4l2_capability caps{};
  int result;
  do {
    result = ::ioctl(fd.get(), VIDIOC_QUERYCAP, &caps);
  } while (result != 0 && errno == EINTR);
  if (result != 0) return NodeCheck::unconfirmed;
  return capturesVideo(caps.capabilities, caps.device_caps) ? NodeCheck::capture : NodeCheck::notCapture;
}

bool capturesVideo(std::uint32_t capabilities, std::uint32_t deviceCaps) {
  // The V4L2_CAP_DEVICE_CAPS bit says whether device_caps is filled in.
  const std::uint32_t node = (capabilities & V4L2_CAP_DEVICE_CAPS) != 0 ? deviceCaps : capabilities;
  return (node & V4L2_CAP_VIDEO_CAPTURE) != 0;
}

bool sameCameraDevice(std::string_view storedId, std::string_view otherId) {
  // Empty ids never match, not even each other.
  if (storedId.empty() || otherId.empty()) return false;
  if (storedId == otherId) return true;
  const fs::path stored(storedId);
  const fs::path other(otherId);
  // Only paths name nodes; other ids match exactly or not at all.
  if (!stored.is_absolute() || !other.is_absolute()) return false;
  std::error_code error;
  // equivalent() follows links and compares the files themselves; a missing path sets the error
  // and gives false.
  return fs::equivalent(stored, other, error) && !error;
}

}  // namespace norv::linux
