#pragma once

#include "ports/VideoCaptureDevices.h"

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace norv::linux {

// The cameras as the kernel lists them, without a multimedia library: the
// video4linux class in sysfs names each node, and the node itself, where it
// can be opened, tells whether it captures video.
class LinuxVideoCaptureDevices final : public ports::IVideoCaptureDevices {
 public:
  struct Paths {
    std::filesystem::path sysClass = "/sys/class/video4linux";
    std::filesystem::path dev = "/dev";
  };
  enum class NodeCheck {
    capture,
    notCapture,
    // Not confirmed (no permission, busy, not answering): the camera stays listed.
    unconfirmed,
    // No node of that device under that name: nothing a camera source could open.
    absent,
  };
  // Checks the node that sysfs says has device number `number`.
  using NodeProbe = std::function<NodeCheck(const std::filesystem::path& node, dev_t number)>;

  // The system's own folders.
  LinuxVideoCaptureDevices();
  explicit LinuxVideoCaptureDevices(Paths paths, NodeProbe probe = queryNode);

  std::vector<ports::VideoCaptureDevice> list() override;

  // Opens the node without streaming and asks its capabilities.
  static NodeCheck queryNode(const std::filesystem::path& node, dev_t number);

 private:
  Paths paths_;
  NodeProbe probe_;
};

// What a node's capabilities say: the node's own when the driver gives them,
// else the whole device's (drivers before per-node capabilities).
bool capturesVideo(std::uint32_t capabilities, std::uint32_t deviceCaps);

// Whether a stored camera id and a camera as the multimedia back end names it are
// the same camera: the same id, or two paths naming one device node once links
// such as /dev/v4l/by-id/... are followed.
bool sameCameraDevice(std::string_view storedId, std::string_view otherId);

}  // namespace norv::linux
