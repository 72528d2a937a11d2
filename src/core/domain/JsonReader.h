#pragma once

// Strict readers shared by the codecs (not part of the public interface).

#include "core/domain/DecodeError.h"
#include "core/utils/Uuid.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norv::core::json_detail {

inline const char* typeName(const nlohmann::json& value) { return value.type_name(); }

inline nlohmann::json parse(std::string_view text) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw DecodeError("", std::string("not valid JSON: ") + e.what());
  }
}

inline bool readBool(const nlohmann::json& value, const std::string& path) {
  if (!value.is_boolean()) throw DecodeError(path, std::string("expected a boolean, found ") + typeName(value));
  return value.get<bool>();
}

// Integral JSON numbers, 1.0 included; 1.5 and values beyond 64 bits fail.
inline std::int64_t readInteger(const nlohmann::json& value, const std::string& path) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) throw DecodeError(path, "integer out of range");
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 &&
        static_cast<double>(static_cast<std::int64_t>(d)) == d)
      return static_cast<std::int64_t>(d);
    throw DecodeError(path, "expected an integer, found " + value.dump());
  }
  throw DecodeError(path, std::string("expected an integer, found ") + typeName(value));
}

inline double readNumber(const nlohmann::json& value, const std::string& path) {
  if (!value.is_number()) throw DecodeError(path, std::string("expected a number, found ") + typeName(value));
  return value.get<double>();
}

inline std::string readString(const nlohmann::json& value, const std::string& path) {
  if (!value.is_string()) throw DecodeError(path, std::string("expected a string, found ") + typeName(value));
  return value.get<std::string>();
}

inline Uuid readUuid(const nlohmann::json& value, const std::string& path) {
  const auto text = readString(value, path);
  const auto uuid = Uuid::fromString(text);
  if (!uuid) throw DecodeError(path, "\"" + text + "\" is not a UUID");
  return *uuid;
}

template <typename Read>
auto arrayOf(Read read) {
  return [read](const nlohmann::json& value, const std::string& path) {
    using T = decltype(read(value, path));
    if (!value.is_array()) throw DecodeError(path, std::string("expected an array, found ") + typeName(value));
    std::vector<T> result;
    result.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) result.push_back(read(value[i], path + "[" + std::to_string(i) + "]"));
    return result;
  };
}

// Reads the keys of one object; `null` counts as absent.
class ObjectReader {
 public:
  ObjectReader(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) throw DecodeError(path_, std::string("expected an object, found ") + typeName(object_));
  }

  template <typename Read>
  auto required(const char* key, Read read) const {
    const auto* value = find(key);
    if (!value) throw DecodeError(pathOf(key), "required key is missing");
    return read(*value, pathOf(key));
  }

  template <typename Read, typename T>
  T defaulted(const char* key, Read read, T fallback) const {
    const auto* value = find(key);
    return value ? T(read(*value, pathOf(key))) : std::move(fallback);
  }

  template <typename Read>
  auto optional(const char* key, Read read) const {
    using T = decltype(read(std::declval<const nlohmann::json&>(), std::string()));
    const auto* value = find(key);
    if (!value) return std::optional<T>();
    return std::optional<T>(read(*value, pathOf(key)));
  }

 private:
  const nlohmann::json* find(const char* key) const {
    const auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  std::string pathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

  const nlohmann::json& object_;
  std::string path_;
};

}  // namespace norv::core::json_detail
