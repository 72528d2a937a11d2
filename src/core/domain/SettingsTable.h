#pragma once

// The settings document declared once: each record has one table of its keys,
// in the order they are written, read and mended. A row names the key, the
// member it holds, whether the key may be left out (the member then keeps the
// record's default) and what is mended after reading. Reading, writing, mending
// and the key paths of failures all follow the tables (not part of the public
// interface; see SettingsCodec.h and SettingsRepair.h).

#include "core/domain/JsonReader.h"
#include "core/domain/JsonWriter.h"
#include "core/domain/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace norv::core::settings_table {

using json_detail::JsonWriter;
using json_detail::KeyPath;
using Notes = std::vector<std::string>;

// Whether a missing (or null) key fails the document or leaves the member's default.
enum class Presence { required, defaulted };
inline constexpr Presence required = Presence::required;
inline constexpr Presence defaulted = Presence::defaulted;

// What is mended in a member after reading, named for the log line.
struct Mend {
  enum class Kind { none, uniqueIds, clamp };
  Kind kind = Kind::none;
  const char* name = nullptr;
  std::int64_t lowest = 0;
  std::int64_t highest = 0;
};

// A list in which an id met twice aliases two elements: every element after the first gets a new id.
inline Mend uniqueIds(const char* name) { return {Mend::Kind::uniqueIds, name}; }

// A number of seconds brought to the nearest of the lengths `choices` offers.
template <typename Choices>
Mend withinChoices(const Choices& choices, const char* name) {
  const auto [lowest, highest] =
      std::minmax_element(choices.begin(), choices.end(), [](auto a, auto b) { return inSeconds(a) < inSeconds(b); });
  return {Mend::Kind::clamp, name, inSeconds(*lowest), inSeconds(*highest)};
}

template <typename R>
struct Field {
  const char* key;
  Presence presence;
  void (*read)(R&, const nlohmann::json&, const KeyPath&);
  // The key and its value; an optional member without a value writes nothing.
  void (*write)(JsonWriter&, const char* key, const R&);
  // The member's own mend, then the mends inside it (records and lists of records).
  std::function<void(R&, const std::string& where, Notes&)> mend;
  void (*mendInside)(R&, const std::string& where, Notes&) = nullptr;
  // The name the records inside are logged under; null keeps the enclosing one.
  const char* where = nullptr;
};

// Specialised once per record: `fields()` (its table) and `blank()` (the record
// before any key is read, holding the defaults of the keys that may be left out).
// A record with an id adds `setId`; a list element that is mended adds `where`.
template <typename R>
struct Table;

template <typename T>
concept Record = requires { Table<T>::fields(); };

template <typename T>
concept WithId = requires(T& t, Uuid id) { Table<T>::setId(t, id); };

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// ---- Values ------------------------------------------------------------------

template <typename T>
struct Value;

template <>
struct Value<bool> {
  static bool read(const nlohmann::json& v, const KeyPath& p) { return json_detail::readBool(v, p); }
  static void write(JsonWriter& w, bool b) { w.value(b); }
};

template <>
struct Value<std::int64_t> {
  static std::int64_t read(const nlohmann::json& v, const KeyPath& p) { return json_detail::readInteger(v, p); }
  static void write(JsonWriter& w, std::int64_t n) { w.value(n); }
};

template <>
struct Value<std::string> {
  static std::string read(const nlohmann::json& v, const KeyPath& p) { return json_detail::readString(v, p); }
  static void write(JsonWriter& w, const std::string& s) { w.value(s); }
};

template <>
struct Value<Uuid> {
  static Uuid read(const nlohmann::json& v, const KeyPath& p) { return json_detail::readUuid(v, p); }
  static void write(JsonWriter& w, const Uuid& id) { w.value(id.toString()); }
};

template <>
struct Value<BreakMode> {
  static BreakMode read(const nlohmann::json& v, const KeyPath& p) {
    const auto text = json_detail::readString(v, p);
    const auto mode = breakModeFromRawValue(text);
    if (!mode) throw DecodeError(p, "\"" + text + "\" is not a break mode");
    return *mode;
  }
  static void write(JsonWriter& w, BreakMode m) { w.value(rawValue(m)); }
};

template <>
struct Value<PostureMonitoringMode> {
  static PostureMonitoringMode read(const nlohmann::json& v, const KeyPath& p) {
    const auto text = json_detail::readString(v, p);
    const auto mode = postureMonitoringModeFromRawValue(text);
    if (!mode) throw DecodeError(p, "\"" + text + "\" is not a posture monitoring mode");
    return *mode;
  }
  static void write(JsonWriter& w, PostureMonitoringMode m) { w.value(rawValue(m)); }
};

inline void expectArray(const nlohmann::json& v, const KeyPath& p) {
  if (!v.is_array()) throw DecodeError(p, std::string("expected an array, found ") + json_detail::typeName(v));
}

template <typename T>
struct Value<std::vector<T>> {
  static std::vector<T> read(const nlohmann::json& v, const KeyPath& p) {
    expectArray(v, p);
    std::vector<T> list;
    list.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) list.push_back(Value<T>::read(v[i], KeyPath(p, i)));
    return list;
  }
  static void write(JsonWriter& w, const std::vector<T>& list) {
    w.beginArray();
    for (const auto& element : list) Value<T>::write(w, element);
    w.endArray();
  }
};

template <typename T>
struct Value<std::set<T>> {
  static std::set<T> read(const nlohmann::json& v, const KeyPath& p) {
    expectArray(v, p);
    std::set<T> set;
    for (std::size_t i = 0; i < v.size(); ++i) set.insert(Value<T>::read(v[i], KeyPath(p, i)));
    return set;
  }
  static void write(JsonWriter& w, const std::set<T>& set) {
    w.beginArray();
    for (const auto& element : set) Value<T>::write(w, element);
    w.endArray();
  }
};

template <Record R>
R readRecord(const nlohmann::json& object, const KeyPath& path) {
  if (!object.is_object())
    throw DecodeError(path, std::string("expected an object, found ") + json_detail::typeName(object));
  R record = Table<R>::blank();
  for (const auto& field : Table<R>::fields()) {
    const auto it = object.find(field.key);
    if (it == object.end() || it->is_null()) {
      if (field.presence == Presence::required) throw DecodeError(KeyPath(path, field.key), "required key is missing");
      continue;
    }
    field.read(record, *it, KeyPath(path, field.key));
  }
  return record;
}

template <Record R>
void writeRecord(JsonWriter& w, const R& record) {
  w.beginObject();
  for (const auto& field : Table<R>::fields()) field.write(w, field.key, record);
  w.endObject();
}

template <Record R>
struct Value<R> {
  static R read(const nlohmann::json& v, const KeyPath& p) { return readRecord<R>(v, p); }
  static void write(JsonWriter& w, const R& record) { writeRecord(w, record); }
};

// ---- Mending -----------------------------------------------------------------

inline std::string named(const std::string& where, const char* name) {
  return where.empty() ? std::string(name) : where + " " + name;
}

template <typename T>
bool hasRepeatedId(const std::vector<T>& list) {
  // One sorted array: a long block list would cost a node per id in a set.
  std::vector<Uuid> ids;
  ids.reserve(list.size());
  for (const auto& element : list) ids.push_back(element.id());
  std::sort(ids.begin(), ids.end());
  return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

template <WithId T>
void makeIdsUnique(std::vector<T>& list, const std::string& what, Notes& notes) {
  if (!hasRepeatedId(list)) return;
  std::unordered_set<Uuid> seen;
  seen.reserve(list.size());  // a long block list would otherwise rehash over and over
  for (auto& element : list) {
    if (seen.insert(element.id()).second) continue;
    const Uuid fresh = Uuid::random();
    notes.push_back(what + ": the id " + element.id().toString() + " was used twice; one element now has the id " +
                    fresh.toString());
    Table<T>::setId(element, fresh);
    seen.insert(fresh);
  }
}

inline void clampInto(std::int64_t& value, const Mend& mend, const std::string& where, Notes& notes) {
  const std::int64_t clamped = std::clamp(value, mend.lowest, mend.highest);
  if (clamped == value) return;
  notes.push_back(named(where, mend.name) + " of " + std::to_string(value) + " seconds is out of range; it is now " +
                  std::to_string(clamped));
  value = clamped;
}

template <Record R>
void mendRecord(R& record, const std::string& where, Notes& notes);

// Whether anything in the record, or below it, is ever mended.
template <Record R>
bool isMended() {
  static const bool mended = [] {
    return std::any_of(Table<R>::fields().begin(), Table<R>::fields().end(),
                       [](const Field<R>& f) { return f.mend || f.mendInside; });
  }();
  return mended;
}

template <Record R>
void mendRecord(R& record, const std::string& where, Notes& notes) {
  for (const auto& field : Table<R>::fields()) {
    const std::string inner = field.where ? std::string(field.where) : where;
    if (field.mend) field.mend(record, inner, notes);
    if (field.mendInside) field.mendInside(record, inner, notes);
  }
}

// ---- Rows --------------------------------------------------------------------

template <auto Member>
struct MemberOf;
template <typename R, typename M, M R::*Member>
struct MemberOf<Member> {
  using Record = R;
  using Type = M;
};

// The row of a member; `where` renames the records inside it for the log.
template <auto Member>
Field<typename MemberOf<Member>::Record> field(const char* key, Presence presence, Mend mend = {},
                                               const char* where = nullptr) {
  using R = typename MemberOf<Member>::Record;
  using M = typename MemberOf<Member>::Type;
  Field<R> row{key, presence, nullptr, nullptr, {}, nullptr, where};
  if constexpr (IsOptional<M>::value) {
    using T = typename M::value_type;
    row.read = [](R& r, const nlohmann::json& v, const KeyPath& p) { r.*Member = Value<T>::read(v, p); };
    row.write = [](JsonWriter& w, const char* k, const R& r) {
      if (!(r.*Member)) return;
      w.key(k);
      Value<T>::write(w, *(r.*Member));
    };
  } else {
    row.read = [](R& r, const nlohmann::json& v, const KeyPath& p) { r.*Member = Value<M>::read(v, p); };
    row.write = [](JsonWriter& w, const char* k, const R& r) {
      w.key(k);
      Value<M>::write(w, r.*Member);
    };
  }
  if constexpr (IsVector<M>::value) {
    using T = typename M::value_type;
    if constexpr (WithId<T>) {
      if (mend.kind == Mend::Kind::uniqueIds)
        row.mend = [name = mend.name](R& r, const std::string& at, Notes& notes) {
          makeIdsUnique(r.*Member, named(at, name), notes);
        };
    }
    if constexpr (Record<T>) {
      // Only lists whose elements are ever mended are walked: a block list is long.
      if (isMended<T>())
        row.mendInside = [](R& r, const std::string& at, Notes& notes) {
          for (auto& element : r.*Member) {
            if constexpr (requires { Table<T>::where(element); })
              mendRecord(element, Table<T>::where(element), notes);
            else
              mendRecord(element, at, notes);
          }
        };
    }
  } else if constexpr (Record<M>) {
    if (isMended<M>())
      row.mendInside = [](R& r, const std::string& at, Notes& notes) { mendRecord(r.*Member, at, notes); };
  } else if constexpr (std::is_same_v<M, std::int64_t>) {
    if (mend.kind == Mend::Kind::clamp)
      row.mend = [mend](R& r, const std::string& at, Notes& notes) { clampInto(r.*Member, mend, at, notes); };
  }
  if (mend.kind != Mend::Kind::none && !row.mend) throw std::logic_error(std::string("no such mend for ") + key);
  return row;
}

// The row of a record's id, which only the record's constructor sets.
template <WithId R>
Field<R> idField() {
  return {"id",
          required,
          [](R& r, const nlohmann::json& v, const KeyPath& p) { Table<R>::setId(r, Value<Uuid>::read(v, p)); },
          [](JsonWriter& w, const char* k, const R& r) {
            w.key(k);
            Value<Uuid>::write(w, r.id());
          },
          {}};
}

}  // namespace norv::core::settings_table
