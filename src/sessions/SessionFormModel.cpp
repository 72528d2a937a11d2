/*
 * Holds the editable state of the session form, seeded from the session being edited or left at
 * its defaults, and turns it back into a DeepWorkSession. Each change goes through edit, which
 * applies it to state_, clears a shown error once its own field passes, and emits changed.
 * submitSessionForm validates the whole form: it either stores the first error and emits
 * saveRefused, or emits submitted with the built session. Free helpers split durations, check
 * fields, order weekdays by locale and list reminder intervals.
 */
#include "sessions/SessionFormModel.h"
#include "breaks/BreakModes.h"

#include "blocking/BlockedApplicationsSettingsViewModel.h"
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "core/domain/BlockingSettings.h"
#include "panes/ScreenPorts.h"
#include "shell/AlertManager.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLocale>

namespace norv::sessions {
namespace {
// Reads bytes as unsigned, so the bytes of multibyte UTF-8 characters (0x80 and up) are not taken
// for control characters; only those below 0x20 and DEL are.
bool hasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}
std::string trimmed(const std::string& text) {
  // White space and line breaks, as the session store checks names.
  return QString::fromStdString(text).trimmed().toStdString();
}
}  // namespace

// With no session, the defaults of SessionFormState stay. Leftover seconds are dropped: 5430
// seconds gives 1 hour and 90 - 60 = 30 minutes.
SessionFormState formStateOf(const std::optional<core::DeepWorkSession>& session) {
  SessionFormState state;
  if (!session) return state;
  state.name = session->name;
  state.durationHours = session->durationInSeconds / 3600;
  state.durationMinutes = session->durationInSeconds / 60 - state.durationHours * 60;
  state.isRepeating = session->isRepeating;
  state.showCountdownPanel = session->showCountdownPanel;
  state.blockSystemMonitor = session->blockSystemMonitor;
  state.shutdownComputerWhenFinished = session->shutdownComputerWhenFinished;
  state.breakSettings = session->breakSettings;
  state.postureSettings = session->postureMonitoringSettings;
  state.trafficSettings = session->websiteBlockerSettings;
  state.appBlockingSettings = session->blockedApplicationsSettings;
  state.scheduleSettings = session->scheduleSettings;
  return state;
}

// Checks run in order (name, days, then domains), and only the first error is returned, so the
// form shows one at a time.
std::optional<SessionFormError> validateForm(const SessionFormState& state) {
  if (state.name.empty())
    return SessionFormError{
        SessionFormField::name,
        QCoreApplication::translate("norv::sessions::SessionFormModel", "Please assign a name to your session."),
        {}};
  // Days are needed only while scheduling is on.
  if (state.scheduleSettings.isEnabled && state.scheduleSettings.scheduledDays.empty())
    return SessionFormError{SessionFormField::days,
                            QCoreApplication::translate("norv::sessions::SessionFormModel",
                                                        "Please select at least one day to schedule a session."),
                            {}};
  // Domain rows are checked only while website blocking is on: blocked ones first, then allowed
  // ones. The failing row's id is returned so the form can point at it.
  if (!state.trafficSettings.isEnabled) return std::nullopt;
  for (const auto& [field, entries] :
       {std::pair{SessionFormField::blockedDomain, &state.trafficSettings.domainsToBlock},
        std::pair{SessionFormField::allowedDomain, &state.trafficSettings.domainsWhitelist}})
    for (const auto& entry : *entries)
      if (const QString error = blocking::WebsitesBlockerSettingsViewModel::entryError(entry.value); !error.isEmpty())
        return SessionFormError{field, error, entry.id()};
  return std::nullopt;
}

namespace {
// Whether the field `error` names fails its own check still, whatever the others do.
bool stillFails(const SessionFormState& state, const SessionFormError& error) {
  // Each case repeats that field's own check from validateForm, so edit can clear an error as soon
  // as its field passes, even while another field still fails. A domain error also clears when its
  // row is removed or website blocking is turned off.
  switch (error.field) {
    case SessionFormField::name:
      return state.name.empty();
    case SessionFormField::days:
      return state.scheduleSettings.isEnabled && state.scheduleSettings.scheduledDays.empty();
    case SessionFormField::blockedDomain:
    case SessionFormField::allowedDomain: {
      if (!state.trafficSettings.isEnabled) return false;
      const auto& entries = error.field == SessionFormField::blockedDomain ? state.trafficSettings.domainsToBlock
                                                                           : state.trafficSettings.domainsWhitelist;
      const auto found =
          std::find_if(entries.begin(), entries.end(), [&](const auto& d) { return d.id() == error.entry; });
      return found != entries.end() && !blocking::WebsitesBlockerSettingsViewModel::entryError(found->value).isEmpty();
    }
  }
  // Reached only for a value outside the listed fields.
  return false;
}
}  // namespace

// A missing id gets a fresh random one, so a new form always yields a new session. The name is
// trimmed. For example, 1 hour and 30 minutes gives 3600 + 1800 = 5400 seconds.
core::DeepWorkSession sessionOf(const SessionFormState& state, const std::optional<core::Uuid>& id) {
  return core::DeepWorkSession(
      id.value_or(core::Uuid::random()), trimmed(state.name), state.durationHours * 3600 + state.durationMinutes * 60,
      state.isRepeating, state.trafficSettings, state.showCountdownPanel, state.blockSystemMonitor, state.breakSettings,
      state.postureSettings, state.appBlockingSettings, state.scheduleSettings, state.shutdownComputerWhenFinished);
}

// Qt numbers days 1 (Monday) to 7 (Sunday). The formula rotates them to start at the locale's
// first day. With Sunday first: i=0 gives (7-1+0)%7+1 = 7, and i=1 gives (6+1)%7+1 = 1 (Monday).
std::vector<Weekday> daysOfWeek() {
  const QLocale locale;
  std::vector<Weekday> days;
  for (int i = 0; i < 7; ++i) {
    const int number = (int(locale.firstDayOfWeek()) - 1 + i) % 7 + 1;
    days.push_back({number, locale.dayName(number, QLocale::ShortFormat), locale.dayName(number, QLocale::LongFormat)});
  }
  return days;
}

// Minutes decide only when the hours are equal. Equal times, or an end before the start, give
// false: 9:30 to 9:45 is true, 22:00 to 6:00 is false.
bool scheduleEndsAfterStart(const core::ScheduleSettings& s) {
  return s.startHour < s.endHour || (s.startHour == s.endHour && s.startMinute < s.endMinute);
}

// QT_TRANSLATE_NOOP only marks the titles for extraction. They are translated on each call, so
// they follow the language in use at that moment.
std::vector<ReminderFrequency> reminderFrequencies() {
  static const struct {
    const char* title;
    std::int64_t seconds;
  } table[] = {
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every 5 minutes"), 300},
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every 10 minutes"), 600},
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every 15 minutes"), 900},
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every 30 minutes"), 1800},
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every 45 minutes"), 2700},
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every hour"), 3600},
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every 90 minutes"), 5400},
      {QT_TRANSLATE_NOOP("norv::sessions::SessionFormModel", "Every 2 hours"), 7200},
  };
  std::vector<ReminderFrequency> frequencies;
  for (const auto& [title, seconds] : table)
    frequencies.push_back({QCoreApplication::translate("norv::sessions::SessionFormModel", title), seconds});
  return frequencies;
}

// The state is seeded from session_ after it is moved in, which is why session_ comes before
// state_ in the member list.
SessionFormModel::SessionFormModel(std::optional<core::DeepWorkSession> session, panes::IApplicationPicker& picker,
                                   shell::IAlertManager& alerts, ui::appicon::SearchPaths searchPaths, QObject* parent)
    : QObject(parent),
      session_(std::move(session)),
      picker_(picker),
      alerts_(alerts),
      searchPaths_(std::move(searchPaths)),
      state_(formStateOf(session_)) {}

// changed is emitted after every edit, even one that altered nothing.
void SessionFormModel::edit(const std::function<void(SessionFormState&)>& change) {
  change(state_);
  if (state_.error && !stillFails(state_, *state_.error)) state_.error.reset();
  emit changed();
}

void SessionFormModel::submitSessionForm() {
  if (auto error = validateForm(state_)) {
    state_.error = std::move(error);
    emit changed();
    emit saveRefused();
    return;
  }
  // The edited session keeps its id; a new form passes none, and sessionOf draws a random one.
  const auto session = sessionOf(state_, session_ ? std::optional(session_->id()) : std::nullopt);
  emit submitted(session);
}

void SessionFormModel::toggleDay(int number) {
  edit([&](SessionFormState& s) {
    auto& days = s.scheduleSettings.scheduledDays;
    // erase returns how many were removed: 0 means the day was not selected, so it is added.
    if (!days.erase(number)) days.insert(number);
  });
}

void SessionFormModel::setStartTime(int hour, int minute) {
  edit([&](SessionFormState& s) {
    s.scheduleSettings.startHour = hour;
    s.scheduleSettings.startMinute = minute;
  });
}

void SessionFormModel::setEndTime(int hour, int minute) {
  edit([&](SessionFormState& s) {
    s.scheduleSettings.endHour = hour;
    s.scheduleSettings.endMinute = minute;
  });
}

// Stored seconds become whole minutes (300 gives 5); none when the core knows no duration of that
// many minutes.
std::optional<core::BreakDuration> SessionFormModel::breakDuration() const {
  return core::breakDurationFromRawValue(state_.breakSettings.breakDurationInSeconds / 60);
}

void SessionFormModel::setBreakDuration(core::BreakDuration duration) {
  edit([&](SessionFormState& s) { s.breakSettings.breakDurationInSeconds = core::inSeconds(duration); });
}

bool SessionFormModel::showsBackgroundImage() const { return breaks::showsBackgroundImage(state_.breakSettings.mode); }

std::vector<core::WebsiteBlockerSettings::Domain>& SessionFormModel::domainsOf(SessionFormState& state,
                                                                               DomainList list) {
  return list == DomainList::toBlock ? state.trafficSettings.domainsToBlock : state.trafficSettings.domainsWhitelist;
}

const std::vector<core::WebsiteBlockerSettings::Domain>& SessionFormModel::domains(DomainList list) const {
  return list == DomainList::toBlock ? state_.trafficSettings.domainsToBlock : state_.trafficSettings.domainsWhitelist;
}

void SessionFormModel::addDomain(DomainList list) {
  // A new row starts empty with its own id; later edits and removals find rows by that id.
  edit([&](SessionFormState& s) { domainsOf(s, list).emplace_back(core::Uuid::random(), std::string()); });
}

// An unknown id changes nothing, yet changed is still emitted.
void SessionFormModel::removeDomain(DomainList list, const core::Uuid& id) {
  edit([&](SessionFormState& s) {
    auto& entries = domainsOf(s, list);
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& d) { return d.id() == id; });
    if (found != entries.end()) entries.erase(found);
  });
}

// A value with a control character is dropped without notice, and an unchanged value skips edit,
// so changed is not emitted. `found` stays valid because the edit only assigns to it and does not
// resize the list.
void SessionFormModel::setDomainValue(DomainList list, const core::Uuid& id, const std::string& value) {
  if (hasControlCharacter(value)) return;
  auto& entries = domainsOf(state_, list);
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& d) { return d.id() == id; });
  if (found == entries.end() || found->value == value) return;
  edit([&](SessionFormState&) { found->value = value; });
}

// Selected categories are a list, toggled by name: a present name is removed, a missing one is
// added at the end.
void SessionFormModel::toggleCategory(const std::string& name) {
  edit([&](SessionFormState& s) {
    auto& selected = s.trafficSettings.selectedCategories;
    const auto found = std::find(selected.begin(), selected.end(), name);
    if (found != selected.end())
      selected.erase(found);
    else
      selected.push_back(name);
  });
}

namespace {
// A row still empty (or only blanks) blocks and allows nothing: it is not counted.
qsizetype filledEntries(const std::vector<core::WebsiteBlockerSettings::Domain>& domains) {
  return std::count_if(domains.begin(), domains.end(),
                       [](const auto& domain) { return !QString::fromStdString(domain.value).trimmed().isEmpty(); });
}
}  // namespace

// Counts are written in the locale's number format.
QString SessionFormModel::websitesSummary() const {
  return tr("Blocked domains: %1 · Allowed domains: %2")
      .arg(QLocale().toString(qlonglong(filledEntries(state_.trafficSettings.domainsToBlock))))
      .arg(QLocale().toString(qlonglong(filledEntries(state_.trafficSettings.domainsWhitelist))));
}

void SessionFormModel::selectApplication() {
  // The picker gets the apps already blocked. When no application comes back, the form is left
  // untouched.
  const auto app =
      blocking::chooseApplicationToBlock(picker_, alerts_, searchPaths_, state_.appBlockingSettings.blockedApps);
  if (!app) return;
  edit([&](SessionFormState& s) {
    s.appBlockingSettings.blockedApps.emplace_back(core::Uuid::random(), app->name, app->id);
  });
}

void SessionFormModel::removeApplication(const core::Uuid& id) {
  edit([&](SessionFormState& s) {
    // Removes every row carrying that id.
    std::erase_if(s.appBlockingSettings.blockedApps, [&](const auto& a) { return a.id() == id; });
  });
}

// Counts every blocked application row.
QString SessionFormModel::applicationsSummary() const {
  return tr("Blocked applications: %1")
      .arg(QLocale().toString(qlonglong(state_.appBlockingSettings.blockedApps.size())));
}

}  // namespace norv::sessions
