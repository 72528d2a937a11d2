/*
 * Maps system paths into a root folder and back; with root "/" both directions only normalise.
 */
#include "daemon/support/RootPaths.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace norv::daemon {

RootPaths::RootPaths(fs::path root) : root_(std::move(root)) {
  if (!root_.is_absolute()) throw std::invalid_argument("the root folder must be an absolute path");
  root_ = root_.lexically_normal();
  if (root_ != "/" && !root_.has_filename()) root_ = root_.parent_path();  // drop a trailing "/"
}

fs::path RootPaths::resolve(const fs::path& absolute) const {
  // Normalise against "/" first so that "/../x" stays "/x" inside the root.
  fs::path inside = (fs::path("/") / absolute.relative_path()).lexically_normal();
  if (isSystemRoot()) return inside;
  return root_ / inside.relative_path();
}

std::optional<fs::path> RootPaths::unresolve(const fs::path& resolved) const {
  const fs::path normal = resolved.lexically_normal();
  if (isSystemRoot()) return normal;
  const fs::path rel = normal.lexically_relative(root_);
  // A path outside the root gives none; for example /srv/other under root /srv/r yields
  // "../other".
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  if (rel == ".") return fs::path("/");
  return fs::path("/") / rel;
}

}  // namespace norv::daemon
