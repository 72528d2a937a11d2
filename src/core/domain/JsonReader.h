/*
 * Strict, typed reads of parsed JSON values that throw DecodeError naming the key path that
 * failed. As reads go deeper, a chain of KeyPath objects grows on the stack, and its text is built
 * only when an error is thrown. ObjectReader looks up keys in one object and passes each value,
 * with its child path, to a reader function. arrayOf wraps a reader so that it runs on every
 * element under an indexed path. Each reader checks the JSON type before converting, so a wrong
 * type fails instead of being coerced, and parse turns syntax and depth failures into DecodeError
 * with an empty path.
 */
#pragma once

// Strict readers shared by the codecs (not part of the public interface).

#include "core/domain/DecodeError.h"
#include "core/domain/JsonDepth.h"
#include "core/utils/Uuid.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norv::core::json_detail {

// Where a value sits in the document, spelled out only when a read fails: building
// the text for every field of a large document costs more than reading it. Each
// step refers to its parent, so a path lives no longer than the reads under it.
class KeyPath {
 public:
  KeyPath() = default;
  // Keeps only the address of `root`, so the string must outlive this path and every path built on
  // it.
  explicit KeyPath(const std::string& root) : root_(&root) {}
  KeyPath(const KeyPath& parent, const char* key) : parent_(&parent), key_(key) {}
  KeyPath(const KeyPath& parent, std::size_t index) : parent_(&parent), index_(index) {}

  // Builds the text by walking up to the root: root "cfg", then key "a", then index 2 gives
  // "cfg.a[2]". Under an empty root the first key gets no leading dot, so key "x" gives "x", while
  // an index still gives "[0]".
  std::string str() const {
    if (!parent_) return root_ ? *root_ : std::string();
    std::string path = parent_->str();
    if (!key_) return path + "[" + std::to_string(index_) + "]";
    return path.empty() ? std::string(key_) : path + "." + key_;
  }
  operator std::string() const { return str(); }  // NOLINT: the error sites read as before

 private:
  const std::string* root_ = nullptr;
  const KeyPath* parent_ = nullptr;
  const char* key_ = nullptr;
  std::size_t index_ = 0;
};

// Gives the JSON kind, such as "string" or "null", for the error texts below.
inline const char* typeName(const nlohmann::json& value) { return value.type_name(); }

// Refuses text nested deeper than `maxDepth` before the levels past it are built.
inline nlohmann::json parse(std::string_view text, std::size_t maxDepth = kMaxSettingsDepth) {
  try {
    // JSON syntax errors and too-deep nesting both become DecodeError with an empty path, because
    // no key has been read yet.
    return parseBounded(text, maxDepth);
  } catch (const nlohmann::json::exception& e) {
    throw DecodeError("", std::string("not valid JSON: ") + e.what());
  } catch (const TooDeep& e) {
    throw DecodeError("", tooDeepText(e.maxDepth));
  }
}

inline bool readBool(const nlohmann::json& value, const KeyPath& path) {
  if (!value.is_boolean()) throw DecodeError(path, std::string("expected a boolean, found ") + typeName(value));
  return value.get<bool>();
}

// Integral JSON numbers, 1.0 included; 1.5 and values beyond 64 bits fail.
inline std::int64_t readInteger(const nlohmann::json& value, const KeyPath& path) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    // Unsigned values above INT64_MAX cannot be returned, so they fail instead of wrapping to a
    // negative number.
    if (u > static_cast<std::uint64_t>(INT64_MAX)) throw DecodeError(path, "integer out of range");
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // The bounds are -2^63 inclusive and 2^63 exclusive, which keeps the cast defined, and the
    // round trip then rejects fractions. 3.0 returns 3, while 1.5 casts to 1, compares unequal and
    // fails with its own text. NaN fails both comparisons, so it also fails.
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 &&
        static_cast<double>(static_cast<std::int64_t>(d)) == d)
      return static_cast<std::int64_t>(d);
    throw DecodeError(path, "expected an integer, found " + value.dump());
  }
  throw DecodeError(path, std::string("expected an integer, found ") + typeName(value));
}

inline double readNumber(const nlohmann::json& value, const KeyPath& path) {
  if (!value.is_number()) throw DecodeError(path, std::string("expected a number, found ") + typeName(value));
  // Integer and float JSON numbers alike come back as double.
  return value.get<double>();
}

inline std::string readString(const nlohmann::json& value, const KeyPath& path) {
  if (!value.is_string()) throw DecodeError(path, std::string("expected a string, found ") + typeName(value));
  return value.get<std::string>();
}

inline Uuid readUuid(const nlohmann::json& value, const KeyPath& path) {
  if (!value.is_string()) throw DecodeError(path, std::string("expected a string, found ") + typeName(value));
  // Taken by reference, so the string is not copied before Uuid::fromString reads it.
  const auto& text = value.get_ref<const std::string&>();
  const auto uuid = Uuid::fromString(text);
  if (!uuid) throw DecodeError(path, "\"" + text + "\" is not a UUID");
  return *uuid;
}

template <typename Read>
auto arrayOf(Read read) {
  // The returned reader's element type is whatever `read` returns. Element i is read under the
  // path "…[i]", and the first element that fails stops the whole array.
  return [read](const nlohmann::json& value, const KeyPath& path) {
    using T = decltype(read(value, path));
    if (!value.is_array()) throw DecodeError(path, std::string("expected an array, found ") + typeName(value));
    std::vector<T> result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) result.push_back(read(value[i], KeyPath(path, i)));
    return result;
  };
}

// Reads the keys of one object; `null` counts as absent.
class ObjectReader {
 public:
  // Stores a copy of `path`, but its parent pointers still refer to the caller's paths, so this
  // reader must not outlive them.
  ObjectReader(const nlohmann::json& object, const KeyPath& path) : object_(object), path_(path) {
    if (!object_.is_object()) throw DecodeError(path_, std::string("expected an object, found ") + typeName(object_));
  }

  template <typename Read>
  auto required(const char* key, Read read) const {
    const auto* value = find(key);
    if (!value) throw DecodeError(KeyPath(path_, key), "required key is missing");
    // The child path is a temporary that lives only until `read` returns, so readers must not keep
    // a reference to it.
    return read(*value, KeyPath(path_, key));
  }

  template <typename Read, typename T>
  T defaulted(const char* key, Read read, T fallback) const {
    const auto* value = find(key);
    // A present value is read and converted to T, and an absent or null key yields `fallback`. A
    // present value of the wrong type still throws; it does not fall back.
    return value ? T(read(*value, KeyPath(path_, key))) : std::move(fallback);
  }

  template <typename Read>
  auto optional(const char* key, Read read) const {
    using T = decltype(read(std::declval<const nlohmann::json&>(), KeyPath()));
    // T is deduced from `read` with a throwaway path. An absent or null key gives an empty
    // optional, and a present value must read successfully.
    const auto* value = find(key);
    if (!value) return std::optional<T>();
    return std::optional<T>(read(*value, KeyPath(path_, key)));
  }

 private:
  const nlohmann::json* find(const char* key) const {
    const auto it = object_.find(key);
    // Treating null as absent is what makes `"key": null` behave like a missing key in all three
    // lookups above.
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }

  const nlohmann::json& object_;
  KeyPath path_;
};

}  // namespace norv::core::json_detail
