#pragma once

// What the browser extension, the native messaging host and the app say to each other.
//
// The extension talks to the host over native messaging (JSON, framed by the browser);
// the host relays each message as one line of JSON on a Unix socket the app listens on
// in the user's runtime folder. Every message is one JSON object:
//   extension to app: {"hello":{"browser":NAME,"private":ALLOWED}} ("private" once known),
//                     {"front":{"tab":ID,"url":ADDRESS}}, {"front":{}},
//                     {"applied":{"set":N,"missed":COUNT}} (set N is in force but for COUNT entries),
//                     {"visit":{"tab":ID,"host":HOST}} (the tab set out for a blocked HOST, which the
//                     browser sent away before the app could hear of it; the host alone, never the address)
//   app to extension: {"report":{}}, {"navigate":{"tab":ID,"url":ADDRESS}},
//                     {"block":{"set":N,"page":ADDRESS,"html":TEXT,"rules":[RULE...],"last":BOOL}}
// A blocked set comes in one or more "block" messages of the same N, the page with the first;
// the last one puts the whole set in force. "html" (optional) is a piece of the user's page as
// HTML; the pieces of a set's parts, in order, make the whole page. RULE: {"hosts":[HOST...],"except":[HOST...]},
// {"all":true,"except":[...]}, {"regex":PATTERN} or {"allow":PATTERN} (see BlockedSet.h); a
// hosts or all rule with "more":true goes on in the next rule (in this message or the next),
// whose lists are joined to its own: a rule too long for one message goes in pieces.
// Both sides parse and re-encode every message, so nothing but these shapes passes, and an
// address is only ever a JSON string. Plain C++: the host links nothing of the app.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/relay/BlockedSet.h"

namespace norv::browser {

// The native messaging host's name, as the extension asks for it and its manifests say it.
inline constexpr std::string_view kHostName = "com.brindlelabs.norv.browser";
inline constexpr std::string_view kSocketFileName = "com.brindlelabs.norv.browser.sock";
// The longest message either way: a native messaging frame's body, a line on the socket.
inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
// The longest page address passed on; the extension reports a longer one as no address.
inline constexpr std::size_t kMaxUrlBytes = 32 * 1024;
inline constexpr std::size_t kMaxBrowserNameBytes = 64;
// The longest host name a blocked visit names (a DNS name, or an address in brackets).
inline constexpr std::size_t kMaxHostBytes = 255;

// The app's socket in the runtime folder; empty unless the folder is an absolute path.
std::filesystem::path relaySocketPath(std::string_view xdgRuntimeDir);
// The same from this process's XDG_RUNTIME_DIR.
std::filesystem::path relaySocketPathFromEnvironment();

// The effective uid of the process at the other end of a connected Unix socket.
std::optional<uid_t> peerUid(int fd);

// A message of the extension's.
struct BrowserMessage {
  enum class Kind { hello, front, applied, visit };
  Kind kind = Kind::front;
  std::string browser;  // hello: the browser's name
  // hello: whether the browser lets the extension into private windows, once the extension knows
  std::optional<bool> privateWindows;
  // front: the active tab of the browser's last focused window, when it shows an address
  bool hasTab = false;
  std::int64_t tab = 0;
  std::string url;
  // applied: the blocked set now in force, and how many of its entries the browser could not take
  std::uint64_t set = 0;
  std::uint64_t missed = 0;
  // visit: the blocked host a tab set out for (with `tab`)
  std::string host;
};
std::optional<BrowserMessage> parseBrowserMessage(std::string_view text);
std::string encode(const BrowserMessage& message);

// A message of the app's.
struct AppMessage {
  enum class Kind { report, navigate, block };
  Kind kind = Kind::report;
  std::int64_t tab = 0;  // navigate: the tab as the extension named it
  std::string url;       // navigate: where the tab goes; block: the set's page
  // block: one part of a blocked set
  std::uint64_t set = 0;
  bool last = true;
  std::vector<BlockRule> rules;
  std::string html;  // block: a piece of the user's page as HTML
};
std::optional<AppMessage> parseAppMessage(std::string_view text);
std::string encode(const AppMessage& message);
// A blocked set as the "block" messages that carry it, each within kMaxMessageBytes (a long
// rule goes in pieces). A name, pattern or page that no message can carry is left out, named
// in `leftOut`; the rest of the set still goes.
std::vector<std::string> encodeBlockedSet(std::uint64_t set, const BlockedSet& blocked,
                                          std::vector<std::string>* leftOut = nullptr);

// The most of the user's page (HTML, in bytes) a set carries; a longer page is left out.
inline constexpr std::size_t kMaxPageHtmlBytes = 1024 * 1024;

// Puts the "block" messages of a set together as the extension does: the pieces of a rule
// joined, the page of the part that names one, the pieces of its HTML joined.
class BlockedSetReader {
 public:
  // The whole set once `part` is its last; a part of another set starts afresh.
  std::optional<BlockedSet> add(const AppMessage& part);

 private:
  std::optional<std::uint64_t> set_;
  BlockedSet incoming_;
  bool open_ = false;  // the last rule goes on in the next
};

// Cuts a byte stream into newline-ended lines of at most kMaxMessageBytes.
class LineDecoder {
 public:
  enum class Status { line, needMore, tooLong };
  void feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole line (without its newline) in `line`; tooLong once a line outgrows the
  // limit, after which the stream is of no further use.
  Status next(std::string& line);

 private:
  std::string buffer_;
};

}  // namespace norv::browser
