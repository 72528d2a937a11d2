#pragma once

// A bound on how deep JSON from a user's file or another program may nest. The parser
// builds one value per level: 16 MiB of "[" once cost the root daemon 1.9 GB. Text
// deeper than the bound is refused as the parser meets it, before the levels past it
// are built.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace norv::core::json_detail {

// The settings document's deepest path is six levels (document, sessions, a session,
// its website settings, its block list, an entry): room for more, never for millions.
inline constexpr std::size_t kMaxSettingsDepth = 16;
// The shared defaults (an object of strings, numbers and lists of strings) and the
// link's lines and messages are two or three levels deep.
inline constexpr std::size_t kMaxSmallDocumentDepth = 8;

// Thrown by DepthBound when the text nests deeper than its bound.
struct TooDeep {
  std::size_t maxDepth;
};

inline std::string tooDeepText(std::size_t maxDepth) {
  return "nested deeper than " + std::to_string(maxDepth) + " levels";
}

// A SAX handler that passes every event on to `Handler` and throws TooDeep at the
// first array or object past `maxDepth` levels.
template <typename Handler>
class DepthBound {
 public:
  using json = nlohmann::json;

  DepthBound(Handler& inner, std::size_t maxDepth) : inner_(inner), maxDepth_(maxDepth) {}

  bool null() { return inner_.null(); }
  bool boolean(bool value) { return inner_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return inner_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return inner_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const std::string& text) { return inner_.number_float(value, text); }
  bool string(std::string& value) { return inner_.string(value); }
  bool binary(json::binary_t& value) { return inner_.binary(value); }
  bool key(std::string& name) { return inner_.key(name); }
  bool start_object(std::size_t size) {
    deeper();
    return inner_.start_object(size);
  }
  bool end_object() {
    --depth_;
    return inner_.end_object();
  }
  bool start_array(std::size_t size) {
    deeper();
    return inner_.start_array(size);
  }
  bool end_array() {
    --depth_;
    return inner_.end_array();
  }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return inner_.parse_error(position, token, error);
  }

 private:
  void deeper() {
    if (++depth_ > maxDepth_) throw TooDeep{maxDepth_};
  }

  Handler& inner_;
  const std::size_t maxDepth_;
  std::size_t depth_ = 0;
};

// The text as a tree; throws nlohmann's parse error for text that is not JSON, and
// TooDeep for text that nests deeper than `maxDepth`.
inline nlohmann::json parseBounded(std::string_view text, std::size_t maxDepth) {
  nlohmann::json tree;
  nlohmann::detail::json_sax_dom_parser<nlohmann::json> dom(tree, /*allow_exceptions=*/true);
  DepthBound<decltype(dom)> bounded(dom, maxDepth);
  nlohmann::json::sax_parse(text.begin(), text.end(), &bounded);
  return tree;
}

// The text as a tree, or none when it is not JSON or nests deeper than `maxDepth`.
inline std::optional<nlohmann::json> parseWithin(std::string_view text, std::size_t maxDepth) {
  try {
    return parseBounded(text, maxDepth);
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  } catch (const TooDeep&) {
    return std::nullopt;
  }
}

}  // namespace norv::core::json_detail
