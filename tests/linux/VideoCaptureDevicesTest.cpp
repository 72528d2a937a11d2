/*
 * Tests camera discovery on a fake video4linux class folder and device folder laid out under a
 * temporary root. In most tests the per-node open check is replaced by a probe that returns a
 * chosen NodeCheck. The tests fix which sysfs nodes are listed, their order by device number, and
 * how names are trimmed or fall back. They also cover the real queryNode on files, links and
 * /dev/null, capturesVideo on V4L2 capability bits, and sameCameraDevice's link-following
 * comparison of stored camera ids.
 */
#include "linux/LinuxVideoCaptureDevices.h"

#include "tests/support/TestEnvironment.h"

#include <linux/videodev2.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;
using namespace norv::linux;
using namespace norv::ports;
using NodeCheck = LinuxVideoCaptureDevices::NodeCheck;

namespace {

// The video4linux class and a device folder laid out in a temporary root; no real device.
struct FakeVideoSystem {
  fs::path root = norv::test::makeTempDir("video");
  // Mirrors the video4linux class and the device folder under root, so the devices object reads
  // nothing outside the temporary tree.
  fs::path sysClass = root / "sys/class/video4linux";
  fs::path dev = root / "dev";

  FakeVideoSystem() { fs::create_directories(dev); }

  // A node as sysfs shows it; an empty attribute is left out.
  void sysfsNode(const std::string& node, const std::string& name, const std::string& index,
                 const std::string& number) const {
    fs::create_directories(sysClass / node);
    if (!name.empty()) norv::test::writeFile(sysClass / node / "name", name);
    if (!index.empty()) norv::test::writeFile(sysClass / node / "index", index);
    if (!number.empty()) norv::test::writeFile(sysClass / node / "dev", number);
  }
  // An empty regular file under dev/. The real check opens it, gets no video answer and rates it
  // unconfirmed.
  void deviceNode(const std::string& node) const { norv::test::writeFile(dev / node, ""); }

  LinuxVideoCaptureDevices devices(LinuxVideoCaptureDevices::NodeProbe probe) const {
    // The sysfs class folder comes first and the device folder second. probe takes the place of
    // the real node open.
    return LinuxVideoCaptureDevices({sysClass, dev}, std::move(probe));
  }
  std::string id(const std::string& node) const { return (dev / node).string(); }
};

// A probe that ignores the path and the number and always answers check.
LinuxVideoCaptureDevices::NodeProbe answering(NodeCheck check) {
  return [check](const fs::path&, dev_t) { return check; };
}

std::vector<std::string> ids(const std::vector<VideoCaptureDevice>& devices) {
  std::vector<std::string> list;
  for (const auto& device : devices) list.push_back(device.path);
  return list;
}

}  // namespace

// Two cameras with a metadata node each, a camera numbered past 9, and the class's other kinds of node.
TEST(VideoCaptureDevices, ListsEachCameraOnceInDeviceNumberOrderWithItsTrimmedName) {
  FakeVideoSystem system;
  // Created out of order on purpose. video10 must come after video2, so the list is ordered by
  // device number; a name sort would put video10 before video2.
  system.sysfsNode("video10", "USB Camera\n", "0\n", "81:10\n");
  // The leading spaces and trailing newline must be trimmed from the listed name.
  system.sysfsNode("video2", "  Integrated Webcam: Integrat\n", "0\n", "81:2\n");
  // Index 1 marks a camera's second node, so video3 and video1 must never be probed or listed.
  system.sysfsNode("video3", "Integrated Webcam: Integrat\n", "1\n", "81:3\n");
  system.sysfsNode("video0", "Front Camera\n", "0\n", "81:0\n");
  system.sysfsNode("video1", "Front Camera\n", "1\n", "81:1\n");
  // Subdevice, radio and vbi nodes must be skipped before probing, even though this probe would
  // answer capture for them.
  system.sysfsNode("v4l-subdev0", "sensor", "0", "81:20");
  system.sysfsNode("radio0", "Radio", "0", "81:21");
  system.sysfsNode("vbi0", "Teletext", "0", "81:22");
  // Records the dev_t each probe call received, keyed by node name, to show it is parsed from
  // sysfs' major:minor dev attribute.
  std::map<std::string, dev_t> asked;
  auto devices = system.devices([&](const fs::path& node, dev_t number) {
    asked[node.filename().string()] = number;
    return NodeCheck::capture;
  });

  const auto list = devices.list();
  EXPECT_EQ(ids(list), (std::vector{system.id("video0"), system.id("video2"), system.id("video10")}));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "Front Camera");
  EXPECT_EQ(list[1].name, "Integrated Webcam: Integrat");
  EXPECT_EQ(list[2].name, "USB Camera");
  // Only the cameras' first nodes are opened, each with the number sysfs gives it.
  EXPECT_EQ(asked, (std::map<std::string, dev_t>{
                       {"video0", makedev(81, 0)}, {"video2", makedev(81, 2)}, {"video10", makedev(81, 10)}}));
}

TEST(VideoCaptureDevices, WhatTheNodeAnswersDecidesWhetherTheCameraIsListed) {
  struct Case {
    NodeCheck check;
    bool listed;
  } cases[] = {
      {NodeCheck::capture, true},
      {NodeCheck::unconfirmed, true},  // no permission to open it: sysfs still names a camera
      {NodeCheck::notCapture, false},  // a codec or an output device
      {NodeCheck::absent, false},      // nothing a camera source could open
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.check));
    FakeVideoSystem system;
    system.sysfsNode("video0", "Camera", "0", "81:0");
    // unconfirmed is listed because sysfs already names a camera; notCapture and absent drop the
    // node.
    EXPECT_EQ(system.devices(answering(c.check)).list().size(), c.listed ? 1u : 0u);
  }
}

TEST(VideoCaptureDevices, ReadsWhatSysfsLeavesOutOrGetsWrong) {
  struct Case {
    const char* what;
    std::string name, index, number;
    std::vector<std::string> names;  // listed names; empty: not listed
  } cases[] = {
      {"no index (older kernels): the node is the camera's", "Camera", "", "81:0", {"Camera"}},
      {"no name: the node's", "", "0", "81:0", {"video0"}},
      {"a blank name: the node's", " \n", "0", "81:0", {"video0"}},
      {"no device number: no node to open", "Camera", "0", "", {}},
      {"an unreadable device number", "Camera", "0", "81", {}},
      {"an unreadable index", "Camera", "x", "81:0", {}},
  };
  // A missing index takes the node as the camera's first. A missing or blank name falls back to
  // the node's folder name. A missing or unparsable dev attribute, or an unparsable index, drops
  // the node.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeVideoSystem system;
    system.sysfsNode("video0", c.name, c.index, c.number);
    std::vector<std::string> names;
    for (const auto& device : system.devices(answering(NodeCheck::capture)).list()) names.push_back(device.name);
    EXPECT_EQ(names, c.names);
  }
}

TEST(VideoCaptureDevices, NoVideoClassMeansNoCamera) {
  FakeVideoSystem system;
  // No video4linux class folder at all gives an empty list rather than an error.
  EXPECT_TRUE(system.devices(answering(NodeCheck::capture)).list().empty());
}

// The real node check, on what a temporary folder can hold: files, links and /dev/null.
TEST(VideoCaptureDevices, TheNodeCheckListsWhatItCannotConfirmAndDropsWhatIsNotThere) {
  FakeVideoSystem system;
  system.deviceNode("file");
  system.deviceNode("locked");
  // perms::none makes the open fail for a normal user. Root opens it anyway and gets the same
  // unconfirmed answer as the plain file.
  fs::permissions(system.dev / "locked", fs::perms::none);
  fs::create_symlink("/dev/null", system.dev / "null");
  struct stat null {};
  // /dev/null's st_rdev lets the same link be checked with a matching number (unconfirmed) and
  // with a different one (absent).
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  struct Case {
    const char* node;
    dev_t number;
    NodeCheck check;
  } cases[] = {
      {"file", makedev(81, 0), NodeCheck::unconfirmed},    // opens, answers no video query
      {"locked", makedev(81, 0), NodeCheck::unconfirmed},  // no permission (or root: as above)
      {"null", null.st_rdev, NodeCheck::unconfirmed},      // the device sysfs names, but no video node
      {"null", makedev(81, 0), NodeCheck::absent},         // another device under the camera's name
      {"missing", makedev(81, 0), NodeCheck::absent},      // udev made no node
      {"file/video0", makedev(81, 0), NodeCheck::absent},  // not even a folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    // queryNode is called directly, with a path and the number sysfs would give. A missing path, a
    // path under a regular file, or a device with another number gives absent.
    EXPECT_EQ(LinuxVideoCaptureDevices::queryNode(system.dev / c.node, c.number), c.check);
  }
}

TEST(VideoCaptureDevices, TheRealCheckListsACameraItCannotConfirmButNotOneWithoutANode) {
  FakeVideoSystem system;
  system.sysfsNode("video0", "Camera", "0", "81:0");
  system.sysfsNode("video4", "Unplugged", "0", "81:4");
  system.deviceNode("video0");
  // Built without a probe, so the real node check runs. video0 has a file under dev and is listed
  // as unconfirmed; video4 has no node and is dropped.
  EXPECT_EQ(ids(LinuxVideoCaptureDevices({system.sysClass, system.dev}).list()), std::vector{system.id("video0")});
}

TEST(VideoCaptureDevices, TheNodesOwnCapabilitiesSayWhetherItCaptures) {
  struct Case {
    const char* what;
    std::uint32_t capabilities, deviceCaps;
    bool captures;
  } cases[] = {
      {"a camera's video node", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS,
       V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, true},
      {"the same camera's metadata node", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_DEVICE_CAPS,
       V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING, false},
      {"an older driver without node capabilities", V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, 0, true},
      {"an older driver's output device", V4L2_CAP_VIDEO_OUTPUT, V4L2_CAP_VIDEO_CAPTURE, false},
      {"a memory-to-memory codec", V4L2_CAP_VIDEO_M2M | V4L2_CAP_DEVICE_CAPS, V4L2_CAP_VIDEO_M2M, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // When V4L2_CAP_DEVICE_CAPS is set, deviceCaps describes this node and decides. A camera's
    // metadata node then fails even though the device-wide bits include VIDEO_CAPTURE. Without
    // that flag, deviceCaps is ignored, so the output device fails despite its deviceCaps. An M2M
    // codec never counts as capture.
    EXPECT_EQ(capturesVideo(c.capabilities, c.deviceCaps), c.captures);
  }
}

// A camera id stored from one list, matched against a camera as the multimedia back end names it.
TEST(VideoCaptureDevices, SameCameraDeviceFollowsLinksToTheNodeAndNothingElse) {
  FakeVideoSystem system;
  system.deviceNode("video0");
  system.deviceNode("video2");
  fs::create_directories(system.dev / "v4l/by-id");
  // Relative links, resolved from v4l/by-id two levels up to dev. The second link points at
  // video9, which does not exist.
  fs::create_symlink("../../video0", system.dev / "v4l/by-id/usb-Camera-video-index0");
  fs::create_symlink("../../video9", system.dev / "v4l/by-id/usb-Gone-video-index0");
  const std::string video0 = system.id("video0");
  const std::string byId = (system.dev / "v4l/by-id/usb-Camera-video-index0").string();
  const std::string gone = (system.dev / "v4l/by-id/usb-Gone-video-index0").string();
  struct Case {
    const char* what;
    std::string stored, other;
    bool same;
  } cases[] = {
      {"the same node", video0, video0, true},
      {"a by-id link to it", byId, video0, true},
      {"the node, named by a link", video0, byId, true},
      {"another camera", video0, system.id("video2"), false},
      {"a link to a node that is gone", gone, system.id("video9"), false},
      {"the same id that is no path", "usb-0000:00:14.0-1", "usb-0000:00:14.0-1", true},
      {"another id that is no path", "usb-0000:00:14.0-1", "usb-0000:00:14.0-2", false},
      {"a relative name of the node", "video0", video0, false},
      {"two missing nodes", system.id("video7"), system.id("video8"), false},
      {"nothing stored", "", video0, false},
      {"nothing on either side", "", "", false},
  };
  // Ids that resolve to existing paths match after following links. Ids that are not paths match
  // only character for character. An empty stored id never matches, not even another empty one. A
  // relative name is not resolved against dev, and two missing paths never match.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sameCameraDevice(c.stored, c.other), c.same);
  }
}
