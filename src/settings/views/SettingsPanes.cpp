/*
 * Turns a settings tab into a freshly built pane widget. make() switches on the tab, builds that
 * tab's view model from the services held in s_, and hands it to own(), which builds the view over
 * the model and then makes the model the view's child, so deleting the pane also deletes the
 * model. The sessions, account and "Your week" panes come from optional factory functions instead,
 * and a tab without a builder gets a placeholder from unavailable(). One set of break image
 * thumbnails, made with this object, is passed by reference to both the breaks pane and the
 * sessions pane.
 */
#include "settings/views/SettingsPanes.h"

#include <QDialog>
#include "allowances/WebsiteAllowanceSettingsViewModel.h"
#include "allowances/views/AllowanceRows.h"
#include "allowances/views/WebsiteAllowanceSettingsView.h"
#include "blocking/BlockedApplicationsSettingsViewModel.h"
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "blocking/views/BlockedApplicationsSettingsView.h"
#include "blocking/views/WebsitesBlockerSettingsView.h"
#include "breaks/BreaksSettingsViewModel.h"
#include "breaks/views/BreakImageThumbnail.h"
#include "curfew/views/CurfewSettingsView.h"
#include "panes/PaneWidgets.h"
#include "posture/PostureMonitoringSettingsViewModel.h"
#include "settings/FeedbackViewModel.h"
#include "settings/TroubleshootingViewModel.h"
#include "settings/views/FeedbackView.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/TroubleshootingView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace norv::settings {
namespace {

// The pane owns its model: created first, handed to the pane, then parented to it
// so it outlives every child widget that refers to it.
template <typename View, typename Model, typename... Extra>
QWidget* own(Model* model, Extra&&... extra) {
  // The view is given the model by reference first; only once the view exists can it become the
  // model's parent.
  auto* view = new View(*model, std::forward<Extra>(extra)...);
  model->setParent(view);
  return view;
}

// Text-only pane for a tab whose builder is absent; it comes back without a parent, like every
// pane make() returns.
QWidget* unavailable(TabType tab) {
  auto* pane = new QWidget;
  auto* layout = new QVBoxLayout(pane);
  layout->addWidget(panes::descriptionLabel(
      //: %1 is the name of a settings section, such as "Curfew".
      QCoreApplication::translate("norv::settings::SettingsPanes", "%1 is not available in this build.")
          .arg(title(tab))));
  layout->addStretch(1);
  return pane;
}

}  // namespace

// The thumbnails are made here rather than on demand, so thumbnails() and the panes can
// dereference the pointer without a check.
SettingsPanes::SettingsPanes(SettingsPaneServices services)
    : s_(std::move(services)), thumbnails_(std::make_unique<breaks::BreakImageThumbnails>()) {}

SettingsPanes::~SettingsPanes() = default;

// Each call makes a new pane and a new model; nothing is cached, and the caller takes the returned
// widget. appState and alerts are dereferenced for every tab, so both must be set; other service
// pointers are dereferenced only in their own tab's case.
QWidget* SettingsPanes::make(TabType tab) {
  auto& state = *s_.appState;
  auto& alerts = *s_.alerts;
  switch (tab) {
    case TabType::generalSettings:
      return own<GeneralSettingsView>(
          new GeneralSettingsViewModel({state, *s_.toggleLaunchAtLogin, *s_.agentRegistration, *s_.daemon, *s_.cameras,
                                        alerts, *s_.globalWebsiteBlocking}),
          s_.version, s_.openSupportPage, s_.confirmReset);
    case TabType::deepWorkSessions:
      // An empty std::function tests false here, so an unset factory yields the placeholder rather
      // than a call that would throw.
      return s_.makeSessionsPane ? s_.makeSessionsPane(*thumbnails_) : unavailable(tab);
    case TabType::breaks:
      return own<breaks::BreaksSettingsView>(new breaks::BreaksSettingsViewModel(state, *s_.breakScheduler, alerts),
                                             *thumbnails_, s_.pickBreakImage);
    case TabType::postureMonitoring:
      return own<posture::PostureMonitoringSettingsView>(
          new posture::PostureMonitoringSettingsViewModel(state, alerts, s_.postureAvailability, s_.postureCalibration,
                                                          s_.timers),
          s_.notificationAccess);
    case TabType::trafficMonitoring:
      return own<blocking::WebsitesBlockerSettingsView>(new blocking::WebsitesBlockerSettingsViewModel(
          state, *s_.globalWebsiteBlocking, *s_.htmlPicker, alerts, s_.browsers, s_.extensionCheck));
    case TabType::websiteAllowances:
      return own<allowances::WebsiteAllowanceSettingsView>(
          new allowances::WebsiteAllowanceSettingsViewModel(state, alerts));
    case TabType::blockedApplications:
      return own<blocking::BlockedApplicationsSettingsView>(new blocking::BlockedApplicationsSettingsViewModel(
          state, *s_.applicationPicker, alerts, s_.applicationSearchPaths));
    case TabType::curfew:
      return own<curfew::CurfewSettingsView>(new curfew::CurfewSettingsViewModel(state, alerts));
    case TabType::troubleshooting:
      return own<TroubleshootingView>(new TroubleshootingViewModel(s_.troubleshootingCode, *s_.stopEverything, alerts));
    case TabType::feedback:
      return own<FeedbackView>(new FeedbackViewModel(*s_.feedback, *s_.hardwareId));
    case TabType::account:
      return s_.makeAccountPane ? s_.makeAccountPane() : unavailable(tab);
    case TabType::yourWeek:
      return s_.makeYourWeekPane ? s_.makeYourWeekPane() : unavailable(tab);
  }
  // Reached only for a value outside the listed enumerators, since each case above returns; it
  // keeps the function from ending without a return value.
  return unavailable(tab);
}

}  // namespace norv::settings
