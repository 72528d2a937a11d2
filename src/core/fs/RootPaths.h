#pragma once

#include <filesystem>
#include <optional>

namespace norv::core {

// Every absolute path the daemon reads, writes, runs or listens on goes
// through here, so a test can run the real daemon inside a temporary folder.
class RootPaths {
 public:
  // `root` must be absolute; "/" is the real system.
  explicit RootPaths(std::filesystem::path root = "/");

  const std::filesystem::path& root() const { return root_; }
  bool isSystemRoot() const { return root_ == "/"; }

  // "/etc/hosts" -> "<root>/etc/hosts". A relative path is taken as if it
  // began with "/". ".." never climbs out of the root.
  std::filesystem::path resolve(const std::filesystem::path& absolute) const;

  // The inverse of resolve(): the path as the system inside the root sees
  // it, or nothing when `resolved` lies outside the root.
  std::optional<std::filesystem::path> unresolve(const std::filesystem::path& resolved) const;

 private:
  std::filesystem::path root_;
};

}  // namespace norv::core
