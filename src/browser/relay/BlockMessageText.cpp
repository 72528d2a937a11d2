#include "browser/relay/BlockMessageText.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "browser/relay/RelayProtocol.h"

namespace norv::browser {

namespace {

using Kind = BlockRule::Kind;

bool isAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The lists (JSON strings already, joined by commas) of a rule of hosts or of everything, keys in
// nlohmann's order. Exceptions are left out when there are none: a message never grows when it
// is read and written again.
std::string listsText(Kind kind, std::string_view hosts, std::string_view except, bool withExcept, bool more) {
  std::string out = kind == Kind::everything ? "{\"all\":true" : "{";
  if (withExcept) {
    if (kind == Kind::everything) out += ',';
    out.append("\"except\":[").append(except).append("]");
  }
  if (kind != Kind::everything) {
    if (withExcept) out += ',';
    out.append("\"hosts\":[").append(hosts).append("]");
  }
  if (more) out += ",\"more\":true";
  return out + '}';
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) {
    if (!out.empty()) out += ',';
    appendJsonString(out, name);
  }
  return out;
}

std::string ruleText(const BlockRule& rule) {
  std::string out;
  switch (rule.kind) {
    case Kind::address:
    case Kind::allowedAddress:
      out = rule.kind == Kind::address ? "{\"regex\":" : "{\"allow\":";
      appendJsonString(out, rule.pattern);
      return out + '}';
    case Kind::everything:
    case Kind::hosts:
      break;
  }
  return listsText(rule.kind, joined(rule.hosts), joined(rule.except), !rule.except.empty(), rule.more);
}

std::string partText(std::uint64_t set, std::string_view page, std::string_view html, std::string_view rules,
                     bool last) {
  std::string out = "{\"block\":{";
  if (!html.empty()) {
    out += "\"html\":";
    appendJsonString(out, html);
    out += ',';
  }
  out += last ? "\"last\":true" : "\"last\":false";
  if (!page.empty()) {
    out += ",\"page\":";
    appendJsonString(out, page);
  }
  out.append(",\"rules\":[").append(rules).append("],\"set\":").append(std::to_string(set)).append("}}");
  return out;
}

std::size_t jsonSize(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out.size();
}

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

  // A rule's text; the part is sent first when the rule does not fit in it.
  void add(const std::string& rule) {
    if (!fitsNow(rule.size())) flush();
    if (!rules_.empty()) rules_ += ',';
    rules_ += rule;
    used_ += rule.size() + 1;
  }

  void flush() {
    lines_.push_back(partText(set_, page_, {}, rules_, false));
    rules_.clear();
    page_.clear();
    used_ = bare_;
  }

  std::vector<std::string> finish() {
    lines_.push_back(partText(set_, page_, {}, rules_, true));
    return std::move(lines_);
  }

 private:
  // A part's length without its rules.
  std::size_t envelope(const std::string& page) const { return partText(set_, page, {}, {}, false).size(); }

  // The text in pieces that fill a part each once escaped, cut between characters.
  void addHtml(std::string_view html) {
    while (!html.empty()) {
      const std::size_t room = kMaxMessageBytes - envelope(page_) - sizeof(R"(,"html":)");
      std::string piece = utf8Prefix(std::string(html.substr(0, room)), room);
      for (std::size_t size; (size = jsonSize(piece)) > room;)
        piece = utf8Prefix(piece, piece.size() * room / size - 8);
      lines_.push_back(partText(set_, page_, piece, {}, false));
      if (piece.empty()) break;  // never: a part holds thousands of characters
      html.remove_prefix(piece.size());
      page_.clear();
    }
    used_ = envelope(page_);
  }

  std::uint64_t set_;
  std::size_t bare_;  // a part's length with neither page nor rules
  std::string page_;
  std::string rules_;  // the rules of the part being filled, joined by commas
  std::size_t used_ = 0;
  std::vector<std::string> lines_;
};

// A rule of hosts or of everything: whole when it fits in one message, else in pieces that fill
// each message, every piece but the last marked as carried on by the next one. Lists are cut
// anywhere, so a long list of exceptions arrives whole as well.
void addLists(SetParts& parts, const BlockRule& rule, std::vector<std::string>& leftOut) {
  // Each name takes its length, two quotes and a comma at least: a list past the limit by that
  // reckoning is not written whole first.
  std::size_t least = 0;
  for (const auto* names : {&rule.hosts, &rule.except})
    for (const auto& name : *names) least += name.size() + 3;
  if (parts.fitsAlone(least)) {
    std::string whole = listsText(rule.kind, joined(rule.hosts), joined(rule.except), !rule.except.empty(), false);
    if (parts.fitsAlone(whole.size())) return parts.add(whole);
  }
  // An empty piece with both lists named, "more" included: the most a piece takes besides its names.
  const std::size_t base = listsText(rule.kind, {}, {}, true, true).size();
  std::string hosts;
  std::string except;
  std::size_t pieceSize = base;
  const auto put = [&](bool more) {
    parts.add(listsText(rule.kind, hosts, except, !except.empty(), more));
    hosts.clear();
    except.clear();
    pieceSize = base;
  };
  std::string text;
  const auto take = [&](const std::string& name, std::string& into) {
    text.clear();
    appendJsonString(text, name);
    const std::size_t cost = text.size() + 1;
    if (!parts.fitsAlone(base + cost)) {
      leftOut.push_back(name);  // no message could carry it
      return;
    }
    if (!parts.fitsNow(pieceSize + cost)) {
      if (!hosts.empty() || !except.empty()) put(true);
      parts.flush();
    }
    if (!into.empty()) into += ',';
    into += text;
    pieceSize += cost;
  };
  for (const auto& host : rule.hosts) take(host, hosts);
  for (const auto& host : rule.except) take(host, except);
  put(false);
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  // Anything but ASCII as nlohmann writes it: UTF-8 kept, a byte that is none replaced.
  if (!isAscii(text)) {
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out.reserve(out.size() + text.size() + 2);
  out += '"';
  // Runs that need no escape go in whole: a host never has one.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
        out += escaped;
      }
    }
  }
  out.append(text.substr(run));
  out += '"';
}

std::string utf8Prefix(const std::string& text, std::size_t most) {
  if (text.size() <= most) return text;
  std::size_t end = most;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string blockMessageText(std::uint64_t set, const std::string& page, const std::string& html,
                             const std::vector<BlockRule>& rules, bool last) {
  std::string text;
  for (const auto& rule : rules) {
    if (!text.empty()) text += ',';
    text += ruleText(rule);
  }
  return partText(set, page, html, text, last);
}

std::vector<std::string> blockMessagesOf(std::uint64_t set, const BlockedSet& blocked,
                                         std::vector<std::string>* leftOut) {
  std::vector<std::string> dropped;
  SetParts parts(set, blocked.page, blocked.pageHtml, dropped);
  for (const auto& rule : blocked.rules) {
    if (rule.kind == Kind::hosts || rule.kind == Kind::everything) {
      addLists(parts, rule, dropped);
      continue;
    }
    const std::string text = ruleText(rule);
    if (parts.fitsAlone(text.size()))
      parts.add(text);
    else
      dropped.push_back(rule.pattern);
  }
  if (leftOut) *leftOut = std::move(dropped);
  return parts.finish();
}

}  // namespace norv::browser
