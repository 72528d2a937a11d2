/*
 * Maps each history enum to the word stored in the database and the CSV files, and back. Most
 * enums use small constant tables of value–word pairs searched in order. The two two-valued enums
 * are mapped by a conditional, in one direction only. The file also converts wall times to and
 * from milliseconds since the epoch, the form the database keeps.
 */
#include "history/HistoryEvents.h"

#include <array>
#include <utility>

namespace norv::history {
namespace {

// A linear search by word; an unknown word gives nullopt. Matching is exact, so case and spacing
// must agree: "Ended Early" is not found.
template <typename E, std::size_t N>
std::optional<E> from(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view text) {
  for (const auto& [value, name] : table)
    if (name == text) return value;
  return std::nullopt;
}

// A value missing from the table gives an empty view.
template <typename E, std::size_t N>
std::string_view to(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  for (const auto& [known, name] : table)
    if (known == value) return name;
  return {};
}

constexpr std::array<std::pair<SessionEnding, std::string_view>, 4> kEndings{{{SessionEnding::time, "time"},
                                                                              {SessionEnding::stop, "stop"},
                                                                              {SessionEnding::restart, "restart"},
                                                                              {SessionEnding::sleep, "sleep"}}};
// Words may hold spaces, as "ended early" does; the reverse lookup must see them exactly.
constexpr std::array<std::pair<BreakOutcome, std::string_view>, 6> kOutcomes{{{BreakOutcome::taken, "taken"},
                                                                              {BreakOutcome::endedEarly, "ended early"},
                                                                              {BreakOutcome::skipped, "skipped"},
                                                                              {BreakOutcome::delayed, "delayed"},
                                                                              {BreakOutcome::natural, "natural"},
                                                                              {BreakOutcome::waited, "waited"}}};
// none is the empty word, so waitCauseFrom("") gives WaitCause::none.
constexpr std::array<std::pair<WaitCause, std::string_view>, 4> kCauses{{{WaitCause::none, ""},
                                                                         {WaitCause::doNotDisturb, "do not disturb"},
                                                                         {WaitCause::fullScreen, "full screen"},
                                                                         {WaitCause::call, "camera or microphone"}}};
constexpr std::array<std::pair<CurfewOutcome, std::string_view>, 4> kCurfew{{{CurfewOutcome::kept, "kept"},
                                                                             {CurfewOutcome::shutDown, "shut down"},
                                                                             {CurfewOutcome::failed, "failed"},
                                                                             {CurfewOutcome::cancelled, "cancelled"}}};

}  // namespace

std::string_view word(SessionEnding value) { return to(kEndings, value); }
std::string_view word(BreakOutcome value) { return to(kOutcomes, value); }
std::string_view word(WaitCause value) { return to(kCauses, value); }
// Anything other than alert is written as "strict window"; neither this nor BlockedKind has a
// function back from its word.
std::string_view word(PostureAnswer value) { return value == PostureAnswer::alert ? "alert" : "strict window"; }
std::string_view word(BlockedKind value) { return value == BlockedKind::site ? "site" : "application"; }
std::string_view word(CurfewOutcome value) { return to(kCurfew, value); }
std::optional<SessionEnding> sessionEndingFrom(std::string_view text) { return from(kEndings, text); }
std::optional<BreakOutcome> breakOutcomeFrom(std::string_view text) { return from(kOutcomes, text); }
std::optional<WaitCause> waitCauseFrom(std::string_view text) { return from(kCauses, text); }
std::optional<CurfewOutcome> curfewOutcomeFrom(std::string_view text) { return from(kCurfew, text); }

// duration_cast truncates toward zero, so any part of a millisecond is dropped.
std::int64_t epochMs(WallTime time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// The inverse of epochMs for stored values: fromEpochMs(epochMs(t)) gives t with any part below a
// millisecond dropped.
WallTime fromEpochMs(std::int64_t ms) { return WallTime(std::chrono::milliseconds(ms)); }

}  // namespace norv::history
