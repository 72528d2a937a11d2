#pragma once

// The far end of a Unix stream socket for tests: a client or a listener, optionally with
// the credentials of another user (the test must run as root for that; the process's
// effective uid is switched only around the one call that records the credentials).
// Header-only.

#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace norv::test {

// The uid of "nobody": a user the tests are not.
inline constexpr uid_t kOtherUid = 65534;

class UnixSocketPeer {
 public:
  UnixSocketPeer() = default;
  ~UnixSocketPeer() { close(); }
  UnixSocketPeer(const UnixSocketPeer&) = delete;
  UnixSocketPeer& operator=(const UnixSocketPeer&) = delete;

  // Connects to `path`; as `asUid` when given (the peer then sees that user, while the
  // path is still reached with root's access). False when the connection is refused.
  bool connect(const std::filesystem::path& path, std::optional<uid_t> asUid = std::nullopt) {
    close();
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    bool connected = false;
    asUser(asUid,
           [&] { connected = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; });
    if (!connected) close();
    return connected;
  }

  // Listens on `path`, recording `asUid` as the listener's user when given.
  bool listen(const std::filesystem::path& path, std::optional<uid_t> asUid = std::nullopt) {
    close();
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = addressOf(path);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
    bool listening = false;
    asUser(asUid, [&] { listening = ::listen(fd_, 8) == 0; });
    return listening;
  }

  // A connection waiting on a listener, as a connected peer; false when none waits.
  bool accept(UnixSocketPeer& into) {
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    into.close();
    into.fd_ = fd;
    return true;
  }

  bool send(const std::string& bytes) {
    return fd_ >= 0 && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // What has arrived so far, without waiting; nothing once the far end closed (see closed()).
  std::string receiveAvailable() {
    std::string bytes;
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        bytes.append(chunk, static_cast<std::size_t>(n));
        continue;
      }
      if (n == 0) closedByPeer_ = true;
      return bytes;
    }
  }
  bool closedByPeer() const { return closedByPeer_; }

  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    closedByPeer_ = false;
  }
  int fd() const { return fd_; }

 private:
  static sockaddr_un addressOf(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
  }

  template <typename Call>
  static void asUser(std::optional<uid_t> uid, Call call) {
    if (!uid) return call();
    // The credentials a socket records are the effective ones; the file system is still
    // reached as root, so only the peer check can refuse.
    if (::seteuid(*uid) != 0) return;
    ::setfsuid(0);
    call();
    ::seteuid(0);
  }

  int fd_ = -1;
  bool closedByPeer_ = false;
};

}  // namespace norv::test
