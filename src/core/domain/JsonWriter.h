#pragma once

// Compact JSON written straight into one string, the same bytes as nlohmann's
// dump(-1) with invalid UTF-8 replaced, without a value tree per element (not part
// of the public interface).

#include <nlohmann/json.hpp>

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace norv::core::json_detail {

// A named concept rather than a requires clause, which clang-format versions lay out differently.
template <class T>
concept NonBoolIntegral = std::integral<T> && std::negation_v<std::is_same<T, bool>>;

class JsonWriter {
 public:
  void beginObject() { open('{'); }
  void endObject() { close('}'); }
  void beginArray() { open('['); }
  void endArray() { close(']'); }

  void key(std::string_view name) {
    separate();
    appendString(name);
    out_ += ':';
    needsComma_ = false;
  }

  void value(bool b) {
    separate();
    out_ += b ? "true" : "false";
  }
  template <NonBoolIntegral T>
  void value(T n) {
    separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out_.append(digits, end);
  }
  void value(std::string_view text) {
    separate();
    appendString(text);
  }
  void value(const char* text) { value(std::string_view(text)); }
  void value(const std::string& text) { value(std::string_view(text)); }

  template <typename T>
  void field(std::string_view name, const T& v) {
    key(name);
    value(v);
  }

  std::string take() { return std::move(out_); }

 private:
  void open(char c) {
    separate();
    out_ += c;
    needsComma_ = false;
  }
  void close(char c) {
    out_ += c;
    needsComma_ = true;
  }
  void separate() {
    if (needsComma_) out_ += ',';
    needsComma_ = true;
  }

  void appendString(std::string_view text) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') {
        // Escapes and UTF-8 (valid or not) as nlohmann writes them.
        out_ += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
      }
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
  }

  std::string out_;
  bool needsComma_ = false;
};

}  // namespace norv::core::json_detail
