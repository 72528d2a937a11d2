/*
 * Maps paths of the system seen inside a root folder to real paths and back, keeping the root
 * normalised and without a trailing slash so the comparisons below work.
 */
#include "core/fs/RootPaths.h"

#include <stdexcept>

namespace norv::core {

RootPaths::RootPaths(std::filesystem::path root) : root_(std::move(root)) {
  if (!root_.is_absolute()) throw std::invalid_argument("the root folder must be an absolute path");
  root_ = root_.lexically_normal();
  // "/tmp/r/" stays "/tmp/r/" after normalising, with an empty file name; its parent is "/tmp/r".
  if (root_ != "/" && !root_.has_filename()) root_ = root_.parent_path();  // drop a trailing "/"
}

std::filesystem::path RootPaths::resolve(const std::filesystem::path& absolute) const {
  // Normalise against "/" first so that "/../x" stays "/x" inside the root.
  std::filesystem::path inside = (std::filesystem::path("/") / absolute.relative_path()).lexically_normal();
  if (isSystemRoot()) return inside;
  return root_ / inside.relative_path();
}

std::optional<std::filesystem::path> RootPaths::unresolve(const std::filesystem::path& resolved) const {
  const std::filesystem::path normal = resolved.lexically_normal();
  if (isSystemRoot()) return normal;
  const std::filesystem::path rel = normal.lexically_relative(root_);
  // With root "/tmp/r", "/tmp/other" gives "../other" and is refused; an empty result means the
  // two paths could not be related.
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  if (rel == ".") return std::filesystem::path("/");
  return std::filesystem::path("/") / rel;
}

}  // namespace norv::core
