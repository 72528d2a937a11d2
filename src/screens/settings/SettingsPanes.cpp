/*
 * Builds the widget for a settings tab when asked. make picks a view type for each TabType, builds
 * its view model from the services held in s_, and hands the model to the view through own, which
 * makes the view its Qt parent. The sessions and account panes come from optional factories. When
 * a factory is empty, or the tab value matches no case, a placeholder pane saying the tab is
 * unavailable comes back instead. One break thumbnail cache, made with the SettingsPanes, is
 * shared by the sessions and breaks panes.
 */
#include "screens/settings/SettingsPanes.h"

#include <QDialog>
#include "screens/allowances/AllowanceRows.h"
#include "screens/allowances/WebsiteAllowanceSettingsView.h"
#include "screens/allowances/WebsiteAllowanceSettingsViewModel.h"
#include "screens/blocking/BlockedApplicationsSettingsView.h"
#include "screens/blocking/BlockedApplicationsSettingsViewModel.h"
#include "screens/blocking/WebsitesBlockerSettingsView.h"
#include "screens/blocking/WebsitesBlockerSettingsViewModel.h"
#include "screens/breaks/BreakImageThumbnail.h"
#include "screens/breaks/BreaksSettingsViewModel.h"
#include "screens/common/PaneWidgets.h"
#include "screens/curfew/CurfewSettingsView.h"
#include "screens/feedback/FeedbackView.h"
#include "screens/feedback/FeedbackViewModel.h"
#include "screens/general/GeneralSettingsView.h"
#include "screens/posture/PostureMonitoringSettingsViewModel.h"
#include "screens/troubleshooting/TroubleshootingView.h"
#include "screens/troubleshooting/TroubleshootingViewModel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace norv::screens {
namespace {

// The pane owns its model: created first, handed to the pane, then parented to it
// so it outlives every child widget that refers to it.
template <typename View, typename Model, typename... Extra>
QWidget* own(Model* model, Extra&&... extra) {
  // The view gets the model by reference. Once the view is its parent, deleting the view deletes
  // the model as well, and no other pointer to the model is kept here.
  auto* view = new View(*model, std::forward<Extra>(extra)...);
  model->setParent(view);
  return view;
}

// A parentless placeholder, e.g. "Account is not available in this build.", built from the tab's
// title.
QWidget* unavailable(TabType tab) {
  auto* pane = new QWidget;
  auto* layout = new QVBoxLayout(pane);
  layout->addWidget(descriptionLabel(title(tab) + QStringLiteral(" is not available in this build.")));
  // The stretch takes the spare height, so the label sits at the top of the pane.
  layout->addStretch(1);
  return pane;
}

}  // namespace

// thumbnails_ is created once here and handed by reference to both the sessions pane factory and
// the breaks view.
SettingsPanes::SettingsPanes(SettingsPaneServices services)
    : s_(std::move(services)), thumbnails_(std::make_unique<BreakImageThumbnails>()) {}

SettingsPanes::~SettingsPanes() = default;

QWidget* SettingsPanes::make(TabType tab) {
  // appState and alerts are dereferenced before the switch, for every tab, so both must be set
  // before any make call. Each other pointer is dereferenced only by the tab that uses it.
  auto& state = *s_.appState;
  auto& alerts = *s_.alerts;
  switch (tab) {
    case TabType::generalSettings:
      return own<GeneralSettingsView>(
          new GeneralSettingsViewModel(
              {state, *s_.toggleLaunchAtLogin, *s_.agentRegistration, *s_.daemon, *s_.cameras, alerts}),
          s_.version, s_.openSupportPage, s_.confirmReset);
    case TabType::deepWorkSessions:
      // An empty std::function tests false, and the placeholder is returned instead.
      return s_.makeSessionsPane ? s_.makeSessionsPane(*thumbnails_) : unavailable(tab);
    case TabType::breaks:
      return own<BreaksSettingsView>(new BreaksSettingsViewModel(state, *s_.breakScheduler, alerts), *thumbnails_,
                                     s_.pickBreakImage);
    case TabType::postureMonitoring:
      return own<PostureMonitoringSettingsView>(
          new PostureMonitoringSettingsViewModel(state, alerts, s_.postureAvailability, s_.recalibratePosture),
          s_.notificationAccess);
    case TabType::trafficMonitoring:
      return own<WebsitesBlockerSettingsView>(
          new WebsitesBlockerSettingsViewModel(state, *s_.globalWebsiteBlocker, *s_.htmlPicker, alerts));
    case TabType::websiteAllowances:
      return own<WebsiteAllowanceSettingsView>(new WebsiteAllowanceSettingsViewModel(state, alerts));
    case TabType::blockedApplications:
      return own<BlockedApplicationsSettingsView>(
          new BlockedApplicationsSettingsViewModel(state, *s_.applicationPicker, alerts, s_.applicationSearchPaths));
    case TabType::curfew:
      return own<CurfewSettingsView>(new CurfewSettingsViewModel(state, alerts));
    case TabType::troubleshooting:
      return own<TroubleshootingView>(new TroubleshootingViewModel(s_.troubleshootingCode, *s_.stopEverything, alerts));
    case TabType::feedback:
      return own<FeedbackView>(new FeedbackViewModel(*s_.feedback, *s_.hardwareId));
    case TabType::account:
      return s_.makeAccountPane ? s_.makeAccountPane() : unavailable(tab);
  }
  // Reached only for a TabType value that names no enumerator, e.g. one cast from an integer.
  return unavailable(tab);
}

}  // namespace norv::screens
