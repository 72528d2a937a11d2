#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBoundaryFinder>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace norv::ui {

// A two-way reference to an optional value owned by the caller. A binding
// may name the object that holds the value (once it is gone the binding reads
// as absent and writes nothing) and how to hear of changes made elsewhere.
template <class T>
struct ValueBinding {
  std::function<std::optional<T>()> get;
  std::function<void(const std::optional<T>&)> set;
  QPointer<QObject> owner;
  bool hasOwner = false;
  // Connects `onChange` (run in `context`) to the owner's change signal.
  std::function<QMetaObject::Connection(QObject* context, std::function<void()> onChange)> observe;

  bool alive() const { return !hasOwner || owner; }
  std::optional<T> read() const { return alive() && get ? get() : std::nullopt; }
  void write(const std::optional<T>& v) const {
    if (alive() && set) set(v);
  }

  // A binding over a variable the caller keeps alive longer than the binding.
  static ValueBinding over(std::optional<T>& storage) {
    return {[&storage] { return storage; }, [&storage](const std::optional<T>& v) { storage = v; }};
  }

  // A value held by `owner`, read and written through `get` and `set`, whose
  // `changed` signal announces changes made elsewhere.
  template <class Owner, class Signal>
  static ValueBinding of(Owner* owner, std::function<std::optional<T>()> get,
                         std::function<void(const std::optional<T>&)> set, Signal changed) {
    ValueBinding b{std::move(get), std::move(set)};
    b.owner = owner;
    b.hasOwner = true;
    b.observe = [owner, changed](QObject* context, std::function<void()> onChange) {
      return QObject::connect(owner, changed, context, std::move(onChange));
    };
    return b;
  }
};

// Announces that a BoundValue changed (a template cannot declare signals).
class ValueNotifier : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
 signals:
  void changed();
};

// An optional value that says when it changes: the simplest thing to bind an
// Input to, and what view models hand to their fields.
template <class T>
class BoundValue : public ValueNotifier {
 public:
  explicit BoundValue(std::optional<T> value = std::nullopt, QObject* parent = nullptr)
      : ValueNotifier(parent), value_(std::move(value)) {}
  const std::optional<T>& value() const { return value_; }
  void setValue(const std::optional<T>& value) {
    if (value == value_) return;
    value_ = value;
    emit changed();
  }
  ValueBinding<T> binding() {
    return ValueBinding<T>::of(
        this, [this] { return value_; }, [this](const std::optional<T>& v) { setValue(v); }, &ValueNotifier::changed);
  }

 private:
  std::optional<T> value_;
};

// Number of user-perceived characters (grapheme clusters).
int perceivedLength(const QString& text);

// Base-10 integer: optional sign then ASCII digits, within the 64-bit signed range.
std::optional<std::int64_t> readInteger(const QString& text);

// True when some character is not a Unicode decimal digit.
bool hasNonDecimalDigit(const QString& text);

// Textual form of a value, as the field shows it.
inline QString inputText(const QString& v) { return v; }
inline QString inputText(std::int64_t v) { return QString::number(v); }
template <class T>
QString inputText(const T& v) {
  if constexpr (std::is_arithmetic_v<T>)
    return QString::number(v);
  else
    return QString(v);
}

// Edits an optional string or integer through the text a user types, and puts
// the previous text back when an edit breaks the rules (too long, not digits).
// Other value types (floating point, ...) are only ever cleared.
template <class T>
class InputModel {
 public:
  InputModel(ValueBinding<T> value, std::optional<int> limit = std::nullopt)
      : value_(std::move(value)), limit_(limit), proxy_(textOf(value_.read())) {}

  // The text the user is editing.
  const QString& proxyValue() const { return proxy_; }
  // What the field shows: the bound value's text, empty when there is none.
  QString displayedText() const { return textOf(value_.read()); }
  // The value changed elsewhere: editing goes on from its text.
  void syncFromValue() { proxy_ = displayedText(); }
  std::optional<int> limit() const { return limit_; }

  // The user changed the text. A rejected edit restores the old text; the
  // restore is handled after the rejecting pass, so the value ends as the
  // reading of the restored text.
  void setProxyValue(const QString& text) {
    if (text == proxy_) return;
    pending_.push_back({proxy_, text, false});
    proxy_ = text;
    if (running_) return;
    running_ = true;
    while (!pending_.empty()) {
      const Change change = pending_.front();
      pending_.pop_front();
      apply(change);
    }
    running_ = false;
  }

 private:
  struct Change {
    QString oldText;
    QString newText;
    bool isRestore;
  };

  // Every integer type edits like the 64-bit one; a number outside the type's
  // range does not read, as one beyond 64 bits does not.
  static constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

  static std::optional<T> readAs(const QString& text) {
    const auto wide = readInteger(text);
    if (!wide || !std::in_range<T>(*wide)) return std::nullopt;
    return static_cast<T>(*wide);
  }

  static QString textOf(const std::optional<T>& v) { return v ? inputText(*v) : QString(); }

  // A restore never rejects again: an old text that itself breaks the rules
  // (a value longer than the limit, a negative number) would otherwise make
  // the two texts swap back and forth for ever.
  void restore(const QString& oldText, const QString& rejected) {
    pending_.push_back({rejected, oldText, true});
    proxy_ = oldText;
  }

  void apply(const Change& c) {
    if (c.newText.isEmpty()) {
      value_.write(std::nullopt);
      return;
    }
    if constexpr (kIsInteger) {
      if (!c.isRestore && hasNonDecimalDigit(c.newText)) restore(c.oldText, c.newText);
      value_.write(readAs(c.newText));
    } else if constexpr (std::is_same_v<T, QString>) {
      if (c.isRestore || !limit_ || perceivedLength(c.newText) <= *limit_) {
        value_.write(c.newText);
      } else {
        restore(c.oldText, c.newText);
        value_.write(c.oldText);
      }
    }
  }

  ValueBinding<T> value_;
  std::optional<int> limit_;
  QString proxy_;
  std::deque<Change> pending_;
  bool running_ = false;
};

}  // namespace norv::ui
