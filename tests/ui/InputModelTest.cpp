/*
 * Tests InputModel, which sits between a text field's edits and a bound optional value. Each
 * setProxyValue call is one edit, which the model either accepts, writing the parsed value through
 * the ValueBinding, or refuses, putting the previous text back. proxyValue is the field's text,
 * while displayedText follows the bound value, so the two can differ, as when "007" is shown as
 * "7". readInteger is the integer reader.
 */
#include <gtest/gtest.h>

#include "ui/controls/InputModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using norv::ui::InputModel;
using norv::ui::ValueBinding;

namespace {

// One row: an optional character limit, the initial bound value, the successive field texts, and
// the expected value and final field text.
struct TextCase {
  const char* name;
  std::optional<int> limit;
  std::optional<QString> initial;
  std::vector<QString> typed;  // successive texts of the field
  std::optional<QString> value;
  QString proxy;
};

TEST(InputModel, TextRules) {
  // "e" plus a combining acute counts as one character, and the thumbs-up with its skin-tone
  // modifier as another, so the text fits a limit of 2. Pasted "abcdef" over a limit of 3 is not
  // cut to "abc": both the field and the value stay "ab".
  const TextCase cases[] = {
      {"sixth character over limit 5 is put back",
       5,
       std::nullopt,
       {"a", "ab", "abc", "abcd", "abcde", "abcdef"},
       QString("abcde"),
       "abcde"},
      {"deleting all text clears the value", 5, QString("abc"), {""}, std::nullopt, ""},
      {"no limit accepts any length",
       std::nullopt,
       std::nullopt,
       {QString(300, u'x')},
       QString(300, u'x'),
       QString(300, u'x')},
      {"a limit counts user-perceived characters",
       2,
       std::nullopt,
       {QString::fromUtf8("e\u0301\U0001F44D\U0001F3FD")},
       QString::fromUtf8("e\u0301\U0001F44D\U0001F3FD"),
       QString::fromUtf8("e\u0301\U0001F44D\U0001F3FD")},
      {"a pasted long text is refused whole", 3, QString("ab"), {"abcdef"}, QString("ab"), "ab"},
      // The initial value is already over the limit: the refusal restores it
      // once and stops instead of swapping the two texts for ever.
      {"an over-long initial value does not loop", 3, QString("abcdefg"), {"abcdefgh"}, QString("abcdefg"), "abcdefg"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<QString> value = c.initial;
    // The binding is made over the local value, so each row checks what the model wrote into it.
    InputModel<QString> model(ValueBinding<QString>::over(value), c.limit);
    for (const QString& t : c.typed) model.setProxyValue(t);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(model.proxyValue(), c.proxy);
    // The displayed text follows the value and is empty when there is none.
    EXPECT_EQ(model.displayedText(), c.value.value_or(QString()));
  }
}

struct IntCase {
  const char* name;
  std::optional<std::int64_t> initial;
  std::vector<QString> typed;
  std::optional<std::int64_t> value;
  QString proxy;
  QString shown;
};

TEST(InputModel, IntegerRules) {
  // Twenty digits go past the 19 of INT64_MAX, so the text is kept but the value is none and
  // nothing is displayed. "007" stays as typed, while 7 is shown.
  const IntCase cases[] = {
      {"a letter after 12 puts 12 back", std::nullopt, {"1", "12", "12a"}, 12, "12", "12"},
      {"a minus sign into an empty field is refused", std::nullopt, {"-"}, std::nullopt, "", ""},
      {"clearing 25 leaves no value", 25, {""}, std::nullopt, "", ""},
      {"twenty digits pass the digit rule but do not read",
       std::nullopt,
       {"12345678901234567890"},
       std::nullopt,
       "12345678901234567890",
       ""},
      {"the largest 64-bit value reads",
       std::nullopt,
       {"9223372036854775807"},
       INT64_MAX,
       "9223372036854775807",
       "9223372036854775807"},
      {"digits of other scripts do not read",
       std::nullopt,
       {QString::fromUtf8("\u0663\u0664")},
       std::nullopt,
       QString::fromUtf8("\u0663\u0664"),
       ""},
      {"leading zeros read as the number", std::nullopt, {"007"}, 7, "007", "7"},
      // A negative value shows a sign; refusing an edit of it restores it once.
      {"an edit of a negative value does not loop", -5, {"-56"}, -5, "-5", "-5"},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::int64_t> value = c.initial;
    InputModel<std::int64_t> model(ValueBinding<std::int64_t>::over(value));
    for (const QString& t : c.typed) model.setProxyValue(t);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(model.proxyValue(), c.proxy);
    EXPECT_EQ(model.displayedText(), c.shown);
  }
}

TEST(InputModel, NarrowIntegersReadWithinTheirRange) {
  std::optional<int> minutes;
  InputModel<int> model(ValueBinding<int>::over(minutes));
  model.setProxyValue("45");
  EXPECT_EQ(minutes, 45);
  model.setProxyValue("4x");
  EXPECT_EQ(minutes, 45);
  EXPECT_EQ(model.proxyValue(), "45");
  // 3000000000 is above the int maximum of 2147483647. Unlike the refused "4x", which put 45 back,
  // this clears the value.
  model.setProxyValue("3000000000");
  EXPECT_EQ(minutes, std::nullopt) << "beyond int does not read";
}

TEST(InputModel, StartsFromTheBoundValueAndWritesOnlyOnChange) {
  std::optional<std::int64_t> value = 25;
  int writes = 0;
  // The binding is built from a getter and a setter that counts writes. The initial text comes
  // from the getter, re-entering "25" writes nothing, and "250" writes once.
  InputModel<std::int64_t> model({[&] { return value; },
                                  [&](const auto& v) {
                                    ++writes;
                                    value = v;
                                  }});
  EXPECT_EQ(model.proxyValue(), "25");
  model.setProxyValue("25");
  EXPECT_EQ(writes, 0);
  model.setProxyValue("250");
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(value, 250);
}

// Non-integer types are not parsed, so "2.5" writes nothing and only clearing the field writes
// nullopt.
TEST(InputModel, OtherValueTypesAreOnlyCleared) {
  std::optional<double> value = 1.5;
  int writes = 0;
  InputModel<double> model({[&] { return value; },
                            [&](const auto& v) {
                              ++writes;
                              value = v;
                            }});
  EXPECT_EQ(model.proxyValue(), "1.5");
  model.setProxyValue("2.5");
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(value, 1.5);
  model.setProxyValue("");
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(value, std::nullopt);
}

// A leading '+' and INT64_MIN read. One past INT64_MAX, a lone sign, a trailing space, the empty
// string and an exponent do not.
TEST(InputModel, ReadInteger) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {{"0", 0},
               {"+7", 7},
               {"-9223372036854775808", INT64_MIN},
               {"9223372036854775808", std::nullopt},
               {"-", std::nullopt},
               {"1 ", std::nullopt},
               {"", std::nullopt},
               {"1e3", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(norv::ui::readInteger(QString::fromUtf8(c.text)), c.value) << c.text;
}

}  // namespace
