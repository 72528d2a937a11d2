#pragma once

// The session form's state, the one source its six sections edit, and what the
// sections do with it. No widgets: the form's widgets show `state()` and call
// the edits; `changed` follows every edit.

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/DeepWorkSession.h"
#include "core/domain/Enumerations.h"
#endif
#include "ui/controls/AppIconLookup.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace norv::shell {
class IAlertManager;
}

namespace norv::panes {
class IApplicationPicker;
}  // namespace norv::panes

namespace norv::sessions {

// The field a refused save points at, and why.
enum class SessionFormField { name, days, blockedDomain, allowedDomain };
struct SessionFormError {
  SessionFormField field;
  QString message;
  std::optional<core::Uuid> entry;  // the domain row at fault
  bool operator==(const SessionFormError&) const = default;
};

struct SessionFormState {
  // Set by a refused save; gone once its field passes its check.
  std::optional<SessionFormError> error;
  std::string name;
  std::int64_t durationHours = 1;
  std::int64_t durationMinutes = 0;
  bool isRepeating = false;
  bool showCountdownPanel = true;
  bool blockSystemMonitor = false;
  bool shutdownComputerWhenFinished = false;
  core::ScheduleSettings scheduleSettings;
  core::BreakSettings breakSettings{true, core::BreakMode::afk, 1800, 300, 10, std::nullopt};
  core::PostureMonitoringSettings postureSettings;
  core::WebsiteBlockerSettings trafficSettings;
  core::BlockedApplicationsSettings appBlockingSettings;
};

// The state of a form showing `session` (loaded as the form does when shown).
SessionFormState formStateOf(const std::optional<core::DeepWorkSession>& session);

// The checks of "Save session", in the form's order; the first that fails. The
// domain lists count only while website blocking is on (else they are hidden).
std::optional<SessionFormError> validateForm(const SessionFormState& state);
// The record the form saves: the given id (else a new one), the name trimmed.
core::DeepWorkSession sessionOf(const SessionFormState& state, const std::optional<core::Uuid>& id);

// The weekday buttons, from the locale's first day of the week: number (1 is
// Monday), short name (one per day, never two alike), full name.
struct Weekday {
  int number;
  QString shortName;
  QString fullName;
};
std::vector<Weekday> daysOfWeek();
// The end is after the start (minutes compared only on equal hours).
bool scheduleEndsAfterStart(const core::ScheduleSettings& schedule);

// "Every 5 minutes" ... "Every 2 hours" with their seconds.
struct ReminderFrequency {
  QString title;
  std::int64_t seconds;
};
std::vector<ReminderFrequency> reminderFrequencies();

enum class DomainList { toBlock, whitelist };

class SessionFormModel : public QObject {
  Q_OBJECT

 public:
  SessionFormModel(std::optional<core::DeepWorkSession> session, panes::IApplicationPicker& picker,
                   shell::IAlertManager& alerts, ui::appicon::SearchPaths searchPaths, QObject* parent = nullptr);

  const SessionFormState& state() const { return state_; }
  // Applies `edit` to the state and tells the widgets; an error whose field
  // now passes its check goes.
  void edit(const std::function<void(SessionFormState&)>& edit);

  // "Save session": the error of a failed check (and `saveRefused`), else `submitted`.
  void submitSessionForm();

  void toggleDay(int number);
  void setStartTime(int hour, int minute);
  void setEndTime(int hour, int minute);

  // The duration picker's choice: none for a length off the list.
  std::optional<core::BreakDuration> breakDuration() const;
  void setBreakDuration(core::BreakDuration duration);
  // Only the away-from-keyboard and eye-reliever breaks show a background.
  bool showsBackgroundImage() const;

  void addDomain(DomainList list);
  void removeDomain(DomainList list, const core::Uuid& id);
  // Text with a control character is refused: entries reach the daemon's files.
  void setDomainValue(DomainList list, const core::Uuid& id, const std::string& value);
  const std::vector<core::WebsiteBlockerSettings::Domain>& domains(DomainList list) const;
  void toggleCategory(const std::string& name);
  QString websitesSummary() const;

  void selectApplication();
  void removeApplication(const core::Uuid& id);
  QString applicationsSummary() const;

 signals:
  void changed();
  // A save was refused: the form brings the field at fault into view.
  void saveRefused();
  // The checks passed: the finished record, to be stored by whoever listens.
  void submitted(const core::DeepWorkSession& session);

 private:
  std::vector<core::WebsiteBlockerSettings::Domain>& domainsOf(SessionFormState& state, DomainList list);

  std::optional<core::DeepWorkSession> session_;
  panes::IApplicationPicker& picker_;
  shell::IAlertManager& alerts_;
  ui::appicon::SearchPaths searchPaths_;
  SessionFormState state_;
};

}  // namespace norv::sessions
