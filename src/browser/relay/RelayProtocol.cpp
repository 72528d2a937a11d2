/*
 * Parses and writes the JSON lines between the browser host and the app, and rebuilds a blocked
 * set from its parts. Each parse refuses oversized text and parses without exceptions. It then
 * accepts only an object with exactly one known member whose fields have the expected types.
 * Anything else yields no message. encode writes a message back in the shape the parser accepts.
 * BlockedSetReader joins a set's parts until one marked last, and LineDecoder cuts newline-ended
 * lines within the size limit.
 */
#include "browser/relay/RelayProtocol.h"

#include "browser/relay/BlockMessageText.h"

#include <sys/socket.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

namespace norv::browser {

namespace {

using nlohmann::json;

// The one member of an object, when it has exactly one.
const json* onlyMember(const json& message, std::string_view name) {
  // A message with any other top-level member is refused, not partly read.
  if (!message.is_object() || message.size() != 1) return nullptr;
  const auto found = message.find(std::string(name));
  return found == message.end() ? nullptr : &*found;
}

// Both fields must be present and typed; the URL must also be non-empty and within kMaxUrlBytes.
// On that last check `tab` and `url` are already written even when false is returned.
bool readTab(const json& body, std::int64_t& tab, std::string& url) {
  const auto id = body.find("tab");
  const auto address = body.find("url");
  if (id == body.end() || address == body.end() || !id->is_number_integer() || !address->is_string()) return false;
  tab = id->get<std::int64_t>();
  url = address->get<std::string>();
  return !url.empty() && url.size() <= kMaxUrlBytes;
}

json parsed(std::string_view text) {
  // The null value returned here is no object, so onlyMember refuses it like any other
  // non-message.
  if (text.size() > kMaxMessageBytes) return json();
  // Without exceptions: malformed text gives a discarded value, which fails the same object check.
  return json::parse(text, nullptr, false);
}

// An absent list counts as empty. A present one must be an array of non-empty strings, and one bad
// entry fails the whole rule, after earlier entries were already pushed.
bool readHosts(const json& body, const char* name, std::vector<std::string>& hosts) {
  const auto found = body.find(name);
  if (found == body.end()) return true;
  if (!found->is_array()) return false;
  for (const auto& host : *found) {
    if (!host.is_string() || host.get_ref<const std::string&>().empty()) return false;
    hosts.push_back(host.get<std::string>());
  }
  return true;
}

std::optional<BlockRule> readRule(const json& body) {
  if (!body.is_object()) return std::nullopt;
  BlockRule rule;
  // True only for a non-empty string pattern in an object with no other member, so
  // {"regex":"a","more":true} is refused.
  const auto pattern = [&](const char* name, BlockRule::Kind kind) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) return false;
    rule.kind = kind;
    rule.pattern = found->get<std::string>();
    return body.size() == 1;
  };
  // A body holding both regex and allow is refused, since the pattern check then sees two members.
  if (body.contains("regex")) return pattern("regex", BlockRule::Kind::address) ? std::optional(rule) : std::nullopt;
  if (body.contains("allow"))
    return pattern("allow", BlockRule::Kind::allowedAddress) ? std::optional(rule) : std::nullopt;
  // An unknown key refuses the rule rather than being ignored.
  for (const auto& [key, value] : body.items())
    if (key != "hosts" && key != "except" && key != "all" && key != "more") return std::nullopt;
  // "all" must be true and rules out "hosts". {"all":true,"except":["a.com"]} is everything but
  // one host. {"except":["a.com"]} alone, with neither all nor hosts, is refused.
  if (const auto all = body.find("all"); all != body.end()) {
    if (!all->is_boolean() || !all->get<bool>() || body.contains("hosts")) return std::nullopt;
    rule.kind = BlockRule::Kind::everything;
  } else if (!body.contains("hosts")) {
    return std::nullopt;
  }
  // Absent, `more` stays false.
  if (const auto more = body.find("more"); more != body.end()) {
    if (!more->is_boolean()) return std::nullopt;
    rule.more = more->get<bool>();
  }
  if (!readHosts(body, "hosts", rule.hosts) || !readHosts(body, "except", rule.except)) return std::nullopt;
  return rule;
}

// A host as a browser's address parser writes it: lower case letters, digits, dots, hyphens and
// underscores, or an IPv6 address in brackets. Nothing else reaches the app's history.
bool isHostName(const std::string& host) {
  if (host.empty() || host.size() > kMaxHostBytes) return false;
  const bool bracketed = host.front() == '[';
  if (bracketed && (host.size() < 3 || host.back() != ']')) return false;
  // The brackets themselves are skipped. Inside them, colons and capital hex digits are allowed
  // besides the shared set; outside, only the underscore is. "[::1]" passes, while "Example.com"
  // fails on the capital E.
  for (std::size_t at = bracketed ? 1 : 0; at < host.size() - (bracketed ? 1 : 0); ++at) {
    const char c = host[at];
    const bool fits = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
                      (bracketed ? (c == ':' || (c >= 'A' && c <= 'F')) : c == '_');
    if (!fits) return false;
  }
  return true;
}

std::string dump(const json& message) {
  // Invalid UTF-8 never gets this far (the parser refuses it); replace rather than throw anyway.
  return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// Only an absolute folder gives a path; an empty or relative one gives an empty path, which main
// reports and exits on.
std::filesystem::path relaySocketPath(std::string_view xdgRuntimeDir) {
  if (xdgRuntimeDir.empty() || xdgRuntimeDir.front() != '/') return {};
  return std::filesystem::path(xdgRuntimeDir) / kSocketFileName;
}

std::filesystem::path relaySocketPathFromEnvironment() {
  // An unset variable is treated like an empty one.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return relaySocketPath(runtime ? runtime : "");
}

// The connected peer's user ID via SO_PEERCRED; none when the call fails or returns a structure of
// another size.
std::optional<uid_t> peerUid(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
    return std::nullopt;
  return credentials.uid;
}

// The kinds are tried in turn. The one named as the only member decides, and a failed check inside
// it refuses the message without trying another kind.
std::optional<BrowserMessage> parseBrowserMessage(std::string_view text) {
  const json message = parsed(text);
  BrowserMessage result;
  if (const json* hello = onlyMember(message, "hello")) {
    const auto name = hello->is_object() ? hello->find("browser") : hello->end();
    if (!hello->is_object() || name == hello->end() || !name->is_string()) return std::nullopt;
    // `private` is optional but must be boolean when present; other members inside hello are not
    // looked at.
    const auto allowed = hello->find("private");
    if (allowed != hello->end()) {
      if (!allowed->is_boolean()) return std::nullopt;
      result.privateWindows = allowed->get<bool>();
    }
    result.kind = BrowserMessage::Kind::hello;
    // A long browser name is cut at a character boundary rather than refused.
    result.browser = utf8Prefix(name->get_ref<const std::string&>(), kMaxBrowserNameBytes);
    return result;
  }
  if (const json* front = onlyMember(message, "front")) {
    if (!front->is_object()) return std::nullopt;
    result.kind = BrowserMessage::Kind::front;
    // An empty front object means no tab is in front; hasTab stays false and encode writes the
    // empty object back.
    if (front->empty()) return result;
    if (!readTab(*front, result.tab, result.url)) return std::nullopt;
    result.hasTab = true;
    return result;
  }
  if (const json* applied = onlyMember(message, "applied")) {
    // Exactly set and missed. A negative number is refused, because nlohmann stores it as a signed
    // integer, not unsigned.
    if (!applied->is_object() || applied->size() != 2) return std::nullopt;
    const auto set = applied->find("set");
    const auto missed = applied->find("missed");
    if (set == applied->end() || missed == applied->end() || !set->is_number_unsigned() ||
        !missed->is_number_unsigned())
      return std::nullopt;
    result.kind = BrowserMessage::Kind::applied;
    result.set = set->get<std::uint64_t>();
    result.missed = missed->get<std::uint64_t>();
    return result;
  }
  if (const json* visit = onlyMember(message, "visit")) {
    // Exactly tab and host, with the host passing isHostName, so nothing but a plain host name
    // reaches the app.
    if (!visit->is_object() || visit->size() != 2) return std::nullopt;
    const auto tab = visit->find("tab");
    const auto host = visit->find("host");
    if (tab == visit->end() || host == visit->end() || !tab->is_number_integer() || !host->is_string() ||
        !isHostName(host->get_ref<const std::string&>()))
      return std::nullopt;
    result.kind = BrowserMessage::Kind::visit;
    result.tab = tab->get<std::int64_t>();
    result.host = host->get<std::string>();
    return result;
  }
  return std::nullopt;
}

std::string encode(const BrowserMessage& message) {
  if (message.kind == BrowserMessage::Kind::applied)
    return dump({{"applied", {{"set", message.set}, {"missed", message.missed}}}});
  if (message.kind == BrowserMessage::Kind::visit)
    return dump({{"visit", {{"tab", message.tab}, {"host", message.host}}}});
  if (message.kind == BrowserMessage::Kind::hello) {
    json hello = {{"browser", message.browser}};
    // Written only when given, so an absent `private` stays absent after a round trip.
    if (message.privateWindows) hello["private"] = *message.privateWindows;
    return dump({{"hello", hello}});
  }
  // Any kind not handled above is written as front.
  if (!message.hasTab) return dump({{"front", json::object()}});
  return dump({{"front", {{"tab", message.tab}, {"url", message.url}}}});
}

std::optional<AppMessage> parseAppMessage(std::string_view text) {
  const json message = parsed(text);
  AppMessage result;
  if (const json* report = onlyMember(message, "report")) {
    // The report body must be an object; its members are not read.
    if (!report->is_object()) return std::nullopt;
    result.kind = AppMessage::Kind::report;
    return result;
  }
  if (const json* navigate = onlyMember(message, "navigate")) {
    if (!navigate->is_object() || !readTab(*navigate, result.tab, result.url)) return std::nullopt;
    result.kind = AppMessage::Kind::navigate;
    return result;
  }
  if (const json* block = onlyMember(message, "block")) {
    if (!block->is_object()) return std::nullopt;
    const auto set = block->find("set");
    const auto rules = block->find("rules");
    const auto last = block->find("last");
    const auto page = block->find("page");
    const auto html = block->find("html");
    // set, rules and last are required. page and html are optional strings, and the page must stay
    // within kMaxUrlBytes.
    if (set == block->end() || !set->is_number_unsigned() || rules == block->end() || !rules->is_array() ||
        last == block->end() || !last->is_boolean())
      return std::nullopt;
    if (page != block->end()) {
      if (!page->is_string() || page->get_ref<const std::string&>().size() > kMaxUrlBytes) return std::nullopt;
      result.url = page->get<std::string>();
    }
    if (html != block->end()) {
      if (!html->is_string()) return std::nullopt;
      result.html = html->get<std::string>();
    }
    // One rule that fails readRule refuses the whole part.
    for (const auto& body : *rules) {
      auto rule = readRule(body);
      if (!rule) return std::nullopt;
      result.rules.push_back(std::move(*rule));
    }
    result.kind = AppMessage::Kind::block;
    result.set = set->get<std::uint64_t>();
    result.last = last->get<bool>();
    return result;
  }
  return std::nullopt;
}

// Block goes through the direct text writer, other kinds through dump; anything neither report nor
// block is written as navigate.
std::string encode(const AppMessage& message) {
  if (message.kind == AppMessage::Kind::report) return dump({{"report", json::object()}});
  if (message.kind == AppMessage::Kind::block)
    return blockMessageText(message.set, message.url, message.html, message.rules, message.last);
  return dump({{"navigate", {{"tab", message.tab}, {"url", message.url}}}});
}

std::vector<std::string> encodeBlockedSet(std::uint64_t set, const BlockedSet& blocked,
                                          std::vector<std::string>* leftOut) {
  return blockMessagesOf(set, blocked, leftOut);
}

// Returns the rebuilt set only on the part marked last, else none. A part numbered differently
// drops all gathered so far, so an interrupted set never mixes into the next. A non-empty page
// replaces the earlier one, and HTML pieces are joined in arrival order.
std::optional<BlockedSet> BlockedSetReader::add(const AppMessage& part) {
  if (part.kind != AppMessage::Kind::block) return std::nullopt;
  if (set_ != part.set) {
    set_ = part.set;
    incoming_ = {};
    open_ = false;
  }
  if (!part.url.empty()) incoming_.page = part.url;
  incoming_.pageHtml += part.html;
  for (const auto& rule : part.rules) {
    const bool lists = rule.kind == BlockRule::Kind::hosts || rule.kind == BlockRule::Kind::everything;
    // A piece following a list rule marked more, and of the same kind, is appended to it. Parts
    // carrying {"hosts":["a"],"more":true} then {"hosts":["b"]} give one rule with hosts a and b.
    // open_ is set only right after a rule was stored, so back() always exists here.
    if (open_ && incoming_.rules.back().kind == rule.kind) {
      auto& joined = incoming_.rules.back();
      joined.hosts.insert(joined.hosts.end(), rule.hosts.begin(), rule.hosts.end());
      joined.except.insert(joined.except.end(), rule.except.begin(), rule.except.end());
    } else {
      incoming_.rules.push_back(rule);
      // A stored rule never keeps `more`: a whole set carries none.
      incoming_.rules.back().more = false;
    }
    // Only list rules can leave the next piece joined; address rules never set open_.
    open_ = lists && rule.more;
  }
  if (!part.last) return std::nullopt;
  // With set_ cleared, a later part of the same number starts a fresh set.
  set_.reset();
  open_ = false;
  return std::exchange(incoming_, {});
}

// Returns the next line without its newline. With no newline yet, more than kMaxMessageBytes
// buffered is tooLong, which bounds the buffer. A line of exactly kMaxMessageBytes bytes still
// passes, since only a newline past that position is refused.
LineDecoder::Status LineDecoder::next(std::string& line) {
  const auto end = buffer_.find('\n');
  if (end == std::string::npos) return buffer_.size() > kMaxMessageBytes ? Status::tooLong : Status::needMore;
  if (end > kMaxMessageBytes) return Status::tooLong;
  line.assign(buffer_, 0, end);
  buffer_.erase(0, end + 1);
  return Status::line;
}

}  // namespace norv::browser
