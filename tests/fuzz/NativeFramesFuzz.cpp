// The browser host, fed the input as what the browser writes to it: length-prefixed frames.
// Cut into frames at once or a few bytes at a time, the frames must be the same; the host
// must end 0 when the browser closes and 1 on a frame over the limit, pass the app each
// frame of ours re-encoded as one line and nothing else, and tell the browser only to report.

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "browser/host/HostRelay.h"
#include "browser/host/NativeFrames.h"
#include "browser/relay/RelayProtocol.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace norv::browser;

namespace {

std::filesystem::path folder;
std::filesystem::path socketPath;
int listener = -1;

void removeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

struct Frames {
  std::vector<std::string> bodies;
  bool tooLarge = false;
};

// Feeds `bytes` in pieces of the given sizes (the last piece takes the rest).
Frames cut(std::string_view bytes, const std::vector<std::size_t>& pieces) {
  FrameDecoder decoder;
  Frames frames;
  std::size_t piece = 0;
  while (!bytes.empty() && !frames.tooLarge) {
    const std::size_t n = piece < pieces.size() ? std::min(pieces[piece++], bytes.size()) : bytes.size();
    decoder.feed(bytes.substr(0, n));
    bytes.remove_prefix(n);
    std::string body;
    std::uint32_t declared = 0;
    for (;;) {
      const auto status = decoder.next(body, declared);
      if (status == FrameDecoder::Status::needMore) break;
      if (status == FrameDecoder::Status::tooLarge) {
        NORV_FUZZ_EXPECT(declared > kMaxMessageBytes, "a frame within the limit refused as too large");
        frames.tooLarge = true;
        break;
      }
      frames.bodies.push_back(body);
    }
  }
  return frames;
}

int memoryFile(std::string_view bytes) {
  const int fd = ::memfd_create("norv-fuzz", MFD_CLOEXEC);
  NORV_FUZZ_EXPECT(fd >= 0, "no memory file");
  NORV_FUZZ_EXPECT(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "short write");
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string readAll(int fd) {
  std::string all;
  char chunk[16 * 1024];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) all.append(chunk, static_cast<std::size_t>(n));
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::signal(SIGPIPE, SIG_IGN);
  char made[] = "/tmp/norv-fuzz-host-XXXXXX";
  NORV_FUZZ_EXPECT(::mkdtemp(made) != nullptr, "cannot make a temporary folder");
  folder = made;
  socketPath = folder / kSocketFileName;
  std::atexit(removeFolder);
  // The app's socket: the host connects at its start and the connection waits in the backlog.
  listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.string().size());
  NORV_FUZZ_EXPECT(
      ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listener, 8) == 0,
      "cannot listen as the app");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const Frames frames = cut(input, {});
  std::vector<std::size_t> uneven;
  for (std::size_t total = 0, n = 1; total < size; total += n, n = n % 7 + 1) uneven.push_back(n);
  const Frames inPieces = cut(input, uneven);
  NORV_FUZZ_EXPECT(inPieces.bodies == frames.bodies && inPieces.tooLarge == frames.tooLarge,
                   "the frames depend on how the bytes arrive");

  std::string expectedLines;
  for (const auto& body : frames.bodies)
    if (const auto message = parseBrowserMessage(body)) expectedLines += encode(*message) + "\n";

  const int browserIn = memoryFile(input);
  const int browserOut = memoryFile({});
  HostOptions options;
  options.input = browserIn;
  options.output = browserOut;
  options.socketPath = socketPath;
  const int status = runHost(options);
  NORV_FUZZ_EXPECT(status == (frames.tooLarge ? 1 : 0), "the host ended " + std::to_string(status));

  const int app = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  NORV_FUZZ_EXPECT(app >= 0, "the host did not connect to the app");
  const std::string lines = readAll(app);
  ::close(app);
  NORV_FUZZ_EXPECT(lines == expectedLines, "the app got:\n" + lines + "\ninstead of:\n" + expectedLines);
  for (std::string_view rest = lines; !rest.empty();) {
    const auto end = rest.find('\n');
    const auto line = rest.substr(0, end);
    const auto message = parseBrowserMessage(line);
    NORV_FUZZ_EXPECT(message && encode(*message) == line,
                     "the app got a line it reads otherwise: " + std::string(line));
    rest.remove_prefix(end + 1);
  }

  ::lseek(browserOut, 0, SEEK_SET);
  const Frames toBrowser = cut(readAll(browserOut), {});
  NORV_FUZZ_EXPECT(!toBrowser.tooLarge && toBrowser.bodies == std::vector<std::string>{R"({"report":{}})"},
                   "the browser was told something else than to report");
  ::close(browserIn);
  ::close(browserOut);
  return 0;
}
