#include "browser/relay/RelayProtocol.h"

#include <sys/socket.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace norv::browser {

namespace {

using nlohmann::json;

// The one member of an object, when it has exactly one.
const json* onlyMember(const json& message, std::string_view name) {
  if (!message.is_object() || message.size() != 1) return nullptr;
  const auto found = message.find(std::string(name));
  return found == message.end() ? nullptr : &*found;
}

bool readTab(const json& body, std::int64_t& tab, std::string& url) {
  const auto id = body.find("tab");
  const auto address = body.find("url");
  if (id == body.end() || address == body.end() || !id->is_number_integer() || !address->is_string()) return false;
  tab = id->get<std::int64_t>();
  url = address->get<std::string>();
  return !url.empty() && url.size() <= kMaxUrlBytes;
}

json parsed(std::string_view text) {
  if (text.size() > kMaxMessageBytes) return json();
  return json::parse(text, nullptr, false);
}

// At most `most` bytes of UTF-8 text, never ending inside a character: a cut character would
// reach the app as U+FFFD, a name other than the one the host read.
std::string prefix(const std::string& text, std::size_t most) {
  if (text.size() <= most) return text;
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string dump(const json& message) {
  // Invalid UTF-8 never gets this far (the parser refuses it); replace rather than throw anyway.
  return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::filesystem::path relaySocketPath(std::string_view xdgRuntimeDir) {
  if (xdgRuntimeDir.empty() || xdgRuntimeDir.front() != '/') return {};
  return std::filesystem::path(xdgRuntimeDir) / kSocketFileName;
}

std::filesystem::path relaySocketPathFromEnvironment() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return relaySocketPath(runtime ? runtime : "");
}

std::optional<uid_t> peerUid(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
    return std::nullopt;
  return credentials.uid;
}

std::optional<BrowserMessage> parseBrowserMessage(std::string_view text) {
  const json message = parsed(text);
  BrowserMessage result;
  if (const json* hello = onlyMember(message, "hello")) {
    const auto name = hello->is_object() ? hello->find("browser") : hello->end();
    if (!hello->is_object() || name == hello->end() || !name->is_string()) return std::nullopt;
    const auto allowed = hello->find("private");
    if (allowed != hello->end()) {
      if (!allowed->is_boolean()) return std::nullopt;
      result.privateWindows = allowed->get<bool>();
    }
    result.kind = BrowserMessage::Kind::hello;
    result.browser = prefix(name->get_ref<const std::string&>(), kMaxBrowserNameBytes);
    return result;
  }
  if (const json* front = onlyMember(message, "front")) {
    if (!front->is_object()) return std::nullopt;
    result.kind = BrowserMessage::Kind::front;
    if (front->empty()) return result;
    if (!readTab(*front, result.tab, result.url)) return std::nullopt;
    result.hasTab = true;
    return result;
  }
  return std::nullopt;
}

std::string encode(const BrowserMessage& message) {
  if (message.kind == BrowserMessage::Kind::hello) {
    json hello = {{"browser", message.browser}};
    if (message.privateWindows) hello["private"] = *message.privateWindows;
    return dump({{"hello", hello}});
  }
  if (!message.hasTab) return dump({{"front", json::object()}});
  return dump({{"front", {{"tab", message.tab}, {"url", message.url}}}});
}

std::optional<AppMessage> parseAppMessage(std::string_view text) {
  const json message = parsed(text);
  AppMessage result;
  if (const json* report = onlyMember(message, "report")) {
    if (!report->is_object()) return std::nullopt;
    result.kind = AppMessage::Kind::report;
    return result;
  }
  if (const json* navigate = onlyMember(message, "navigate")) {
    if (!navigate->is_object() || !readTab(*navigate, result.tab, result.url)) return std::nullopt;
    result.kind = AppMessage::Kind::navigate;
    return result;
  }
  return std::nullopt;
}

std::string encode(const AppMessage& message) {
  if (message.kind == AppMessage::Kind::report) return dump({{"report", json::object()}});
  return dump({{"navigate", {{"tab", message.tab}, {"url", message.url}}}});
}

LineDecoder::Status LineDecoder::next(std::string& line) {
  const auto end = buffer_.find('\n');
  if (end == std::string::npos) return buffer_.size() > kMaxMessageBytes ? Status::tooLong : Status::needMore;
  if (end > kMaxMessageBytes) return Status::tooLong;
  line.assign(buffer_, 0, end);
  buffer_.erase(0, end + 1);
  return Status::line;
}

}  // namespace norv::browser
