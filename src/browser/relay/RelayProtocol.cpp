#include "browser/relay/RelayProtocol.h"

#include <sys/socket.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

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
  const auto pattern = [&](const char* name, BlockRule::Kind kind) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) return false;
    rule.kind = kind;
    rule.pattern = found->get<std::string>();
    return body.size() == 1;
  };
  if (body.contains("regex")) return pattern("regex", BlockRule::Kind::address) ? std::optional(rule) : std::nullopt;
  if (body.contains("allow"))
    return pattern("allow", BlockRule::Kind::allowedAddress) ? std::optional(rule) : std::nullopt;
  for (const auto& [key, value] : body.items())
    if (key != "hosts" && key != "except" && key != "all" && key != "more") return std::nullopt;
  if (const auto all = body.find("all"); all != body.end()) {
    if (!all->is_boolean() || !all->get<bool>() || body.contains("hosts")) return std::nullopt;
    rule.kind = BlockRule::Kind::everything;
  } else if (!body.contains("hosts")) {
    return std::nullopt;
  }
  if (const auto more = body.find("more"); more != body.end()) {
    if (!more->is_boolean()) return std::nullopt;
    rule.more = more->get<bool>();
  }
  if (!readHosts(body, "hosts", rule.hosts) || !readHosts(body, "except", rule.except)) return std::nullopt;
  return rule;
}

// A rule of hosts or of everything with these lists; `more` when the next rule carries on.
json listsJson(BlockRule::Kind kind, const std::vector<std::string>& hosts, const std::vector<std::string>& except,
               bool more) {
  json out = kind == BlockRule::Kind::everything ? json{{"all", true}} : json{{"hosts", hosts}};
  // Left out when empty: a message never grows when it is read and written again.
  if (!except.empty()) out["except"] = except;
  if (more) out["more"] = true;
  return out;
}

json ruleJson(const BlockRule& rule) {
  switch (rule.kind) {
    case BlockRule::Kind::address:
      return {{"regex", rule.pattern}};
    case BlockRule::Kind::allowedAddress:
      return {{"allow", rule.pattern}};
    case BlockRule::Kind::everything:
    case BlockRule::Kind::hosts:
      break;
  }
  return listsJson(rule.kind, rule.hosts, rule.except, rule.more);
}

json blockJson(std::uint64_t set, const std::string& page, const std::string& html, const json& rules, bool last) {
  json body = {{"set", set}, {"rules", rules}, {"last", last}};
  if (!page.empty()) body["page"] = page;
  if (!html.empty()) body["html"] = html;
  return {{"block", body}};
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
  if (const json* applied = onlyMember(message, "applied")) {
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
  return std::nullopt;
}

std::string encode(const BrowserMessage& message) {
  if (message.kind == BrowserMessage::Kind::applied)
    return dump({{"applied", {{"set", message.set}, {"missed", message.missed}}}});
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
  if (const json* block = onlyMember(message, "block")) {
    if (!block->is_object()) return std::nullopt;
    const auto set = block->find("set");
    const auto rules = block->find("rules");
    const auto last = block->find("last");
    const auto page = block->find("page");
    const auto html = block->find("html");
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

std::string encode(const AppMessage& message) {
  if (message.kind == AppMessage::Kind::report) return dump({{"report", json::object()}});
  if (message.kind == AppMessage::Kind::block) {
    json rules = json::array();
    for (const auto& rule : message.rules) rules.push_back(ruleJson(rule));
    return dump(blockJson(message.set, message.url, message.html, rules, message.last));
  }
  return dump({{"navigate", {{"tab", message.tab}, {"url", message.url}}}});
}

namespace {

// The "block" messages of one set, each kept within the limit as rules go in.
class SetParts {
 public:
  SetParts(std::uint64_t set, const std::string& page, const std::string& html, std::vector<std::string>& leftOut)
      : set_(set), bare_(envelope({})) {
    // The page goes with the first part; one the other side refuses, or that would leave little
    // room for rules, stays out.
    if (page.size() <= kMaxUrlBytes && envelope(page) + kMaxMessageBytes / 4 <= kMaxMessageBytes)
      page_ = page;
    else
      leftOut.push_back(page);
    used_ = envelope(page_);
    // Its HTML in parts of their own ahead of the rules; without its address it would show nowhere.
    if (!page_.empty() && html.size() <= kMaxPageHtmlBytes) addHtml(html);
  }

  // Whether a rule of `size` bytes fits in a part of its own.
  bool fitsAlone(std::size_t size) const { return bare_ + size + 1 <= kMaxMessageBytes; }
  // Whether it fits in the part being filled.
  bool fitsNow(std::size_t size) const { return used_ + size + 1 <= kMaxMessageBytes; }

  // `size`: the rule's length as dumped; the part is sent first when the rule does not fit in it.
  void add(json rule, std::size_t size) {
    if (!fitsNow(size)) flush();
    rules_.push_back(std::move(rule));
    used_ += size + 1;
  }

  void flush() {
    lines_.push_back(dump(blockJson(set_, page_, {}, rules_, false)));
    rules_ = json::array();
    page_.clear();
    used_ = bare_;
  }

  std::vector<std::string> finish() {
    lines_.push_back(dump(blockJson(set_, page_, {}, rules_, true)));
    return std::move(lines_);
  }

 private:
  // A part's length without its rules.
  std::size_t envelope(const std::string& page) const {
    return dump(blockJson(set_, page, {}, json::array(), false)).size();
  }

  // The text in pieces that fill a part each once escaped, cut between characters.
  void addHtml(std::string_view html) {
    while (!html.empty()) {
      const std::size_t room = kMaxMessageBytes - envelope(page_) - sizeof(R"(,"html":)");
      std::string piece = prefix(std::string(html.substr(0, room)), room);
      for (std::size_t size; (size = dump(json(piece)).size()) > room;)
        piece = prefix(piece, piece.size() * room / size - 8);
      lines_.push_back(dump(blockJson(set_, page_, piece, json::array(), false)));
      if (piece.empty()) break;  // never: a part holds thousands of characters
      html.remove_prefix(piece.size());
      page_.clear();
    }
    used_ = envelope(page_);
  }

  std::uint64_t set_;
  std::size_t bare_;  // a part's length with neither page nor rules
  std::string page_;
  json rules_ = json::array();
  std::size_t used_ = 0;
  std::vector<std::string> lines_;
};

// A rule of hosts or of everything: whole when it fits in one message, else in pieces that fill
// each message, every piece but the last marked as carried on by the next one. Lists are cut
// anywhere, so a long list of exceptions arrives whole as well.
void addLists(SetParts& parts, const BlockRule& rule, std::vector<std::string>& leftOut) {
  json whole = listsJson(rule.kind, rule.hosts, rule.except, false);
  const std::size_t wholeSize = dump(whole).size();
  if (parts.fitsAlone(wholeSize)) return parts.add(std::move(whole), wholeSize);
  // An empty piece with both lists named, "more" included: the most a piece takes besides its names.
  const std::size_t base = dump(listsJson(rule.kind, {}, {"x"}, true)).size() - dump(json("x")).size();
  std::vector<std::string> hosts;
  std::vector<std::string> except;
  std::size_t pieceSize = base;
  const auto put = [&](bool more) {
    json piece = listsJson(rule.kind, hosts, except, more);
    const std::size_t size = dump(piece).size();
    parts.add(std::move(piece), size);
    hosts.clear();
    except.clear();
    pieceSize = base;
  };
  const auto take = [&](const std::string& name, std::vector<std::string>& into) {
    const std::size_t cost = dump(json(name)).size() + 1;
    if (!parts.fitsAlone(base + cost)) {
      leftOut.push_back(name);  // no message could carry it
      return;
    }
    if (!parts.fitsNow(pieceSize + cost)) {
      if (!hosts.empty() || !except.empty()) put(true);
      parts.flush();
    }
    into.push_back(name);
    pieceSize += cost;
  };
  for (const auto& host : rule.hosts) take(host, hosts);
  for (const auto& host : rule.except) take(host, except);
  put(false);
}

}  // namespace

std::vector<std::string> encodeBlockedSet(std::uint64_t set, const BlockedSet& blocked,
                                          std::vector<std::string>* leftOut) {
  std::vector<std::string> dropped;
  SetParts parts(set, blocked.page, blocked.pageHtml, dropped);
  for (const auto& rule : blocked.rules) {
    if (rule.kind == BlockRule::Kind::hosts || rule.kind == BlockRule::Kind::everything) {
      addLists(parts, rule, dropped);
      continue;
    }
    json body = ruleJson(rule);
    const std::size_t size = dump(body).size();
    if (parts.fitsAlone(size))
      parts.add(std::move(body), size);
    else
      dropped.push_back(rule.pattern);
  }
  if (leftOut) *leftOut = std::move(dropped);
  return parts.finish();
}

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
    if (open_ && incoming_.rules.back().kind == rule.kind) {
      auto& joined = incoming_.rules.back();
      joined.hosts.insert(joined.hosts.end(), rule.hosts.begin(), rule.hosts.end());
      joined.except.insert(joined.except.end(), rule.except.begin(), rule.except.end());
    } else {
      incoming_.rules.push_back(rule);
      incoming_.rules.back().more = false;
    }
    open_ = lists && rule.more;
  }
  if (!part.last) return std::nullopt;
  set_.reset();
  open_ = false;
  return std::exchange(incoming_, {});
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
