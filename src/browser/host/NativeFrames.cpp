/*
 * Cuts native messaging frames from the bytes fed in and writes them. next returns one whole body
 * at a time and keeps any partial frame for later feeds. encodeFrame writes a body's length
 * prefix.
 */
#include "browser/host/NativeFrames.h"

#include <cstring>

#include "browser/relay/RelayProtocol.h"

namespace norv::browser {

FrameDecoder::Status FrameDecoder::next(std::string& body, std::uint32_t& declared) {
  if (buffer_.size() < sizeof declared) return Status::needMore;
  std::memcpy(&declared, buffer_.data(), sizeof declared);
  // Checked before the body arrives, so an oversized frame is refused without being buffered.
  if (declared > kMaxMessageBytes) return Status::tooLarge;
  if (buffer_.size() < sizeof declared + declared) return Status::needMore;
  body.assign(buffer_, sizeof declared, declared);
  // Any bytes of the next frame stay buffered for the following call.
  buffer_.erase(0, sizeof declared + declared);
  return Status::frame;
}

std::string encodeFrame(std::string_view body) {
  const auto length = static_cast<std::uint32_t>(body.size());
  std::string frame(sizeof length, '\0');
  std::memcpy(frame.data(), &length, sizeof length);
  frame.append(body);
  return frame;
}

}  // namespace norv::browser
