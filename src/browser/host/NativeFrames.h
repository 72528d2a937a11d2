#pragma once

// Native messaging framing: each message is a 32-bit length in the machine's byte order,
// then that many bytes of UTF-8 JSON.

#include <cstdint>
#include <string>
#include <string_view>

namespace norv::browser {

class FrameDecoder {
 public:
  enum class Status { frame, needMore, tooLarge };
  void feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole message in `body`. tooLarge as soon as a length over kMaxMessageBytes
  // is read (`declared` then holds it): the rest of the stream cannot be trusted.
  Status next(std::string& body, std::uint32_t& declared);

 private:
  std::string buffer_;
};

std::string encodeFrame(std::string_view body);

}  // namespace norv::browser
