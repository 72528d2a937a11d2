/*
 * Gives the settings pane its view of the website-allowance settings held by the AppState. The
 * getters read the live settings on each call and keep no copy. Every change goes through
 * panes::changeSettings with a lambda that edits the Settings it is given. AppState's
 * settingsChanged is forwarded as this object's own signal, so the pane refreshes after changes
 * made here or anywhere else. Only the list being edited belongs to this object, and each
 * replacement of it is announced by editingListChanged.
 */
#include "allowances/WebsiteAllowanceSettingsViewModel.h"

#include "core/state/AppState.h"
#include "panes/SettingsChange.h"

#include <algorithm>

namespace norv::allowances {

WebsiteAllowanceSettingsViewModel::WebsiteAllowanceSettingsViewModel(core::AppState& appState,
                                                                     shell::IAlertManager& alerts, QObject* parent)
    : QObject(parent), appState_(appState), alerts_(alerts) {
  // A signal-to-signal connection: the forwarding needs no slot, and it lasts as long as this
  // object.
  connect(&appState_, &core::AppState::settingsChanged, this, &WebsiteAllowanceSettingsViewModel::settingsChanged);
}

bool WebsiteAllowanceSettingsViewModel::isEnabled() const {
  return appState_.settings().websiteAllowanceSettings.isEnabled;
}

void WebsiteAllowanceSettingsViewModel::setIsEnabled(bool enabled) {
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& settings) { settings.websiteAllowanceSettings.isEnabled = enabled; });
}

const std::vector<WebsiteAllowanceSettingsViewModel::WebsiteAllowance>& WebsiteAllowanceSettingsViewModel::allowances()
    const {
  return appState_.settings().websiteAllowanceSettings.allowances;
}

const std::vector<WebsiteAllowanceSettingsViewModel::AllowanceList>& WebsiteAllowanceSettingsViewModel::allowanceLists()
    const {
  return appState_.settings().websiteAllowanceSettings.allowanceLists;
}

void WebsiteAllowanceSettingsViewModel::setEditingList(std::optional<AllowanceList> list) {
  editingList_ = std::move(list);
  emit editingListChanged();
}

// Every allowance with this id is erased; an unknown id leaves the vector as it was, though the
// edit still goes through changeSettings.
void WebsiteAllowanceSettingsViewModel::removeAllowance(const core::Uuid& id) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& settings) {
    std::erase_if(settings.websiteAllowanceSettings.allowances, [&](const auto& a) { return a.id() == id; });
  });
}

void WebsiteAllowanceSettingsViewModel::removeList(const core::Uuid& id) {
  panes::changeSettings(appState_, alerts_, [&](core::Settings& settings) {
    std::erase_if(settings.websiteAllowanceSettings.allowanceLists, [&](const auto& l) { return l.id() == id; });
  });
}

// The position is looked up in the settings read here and then written with at() inside the edit,
// so the list keeps its place among the others.
bool WebsiteAllowanceSettingsViewModel::updateList(const AllowanceList& list) {
  const auto& lists = allowanceLists();
  const auto it = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return l.id() == list.id(); });
  // The lookup found nothing, so nothing is saved, and the caller is told the update succeeded.
  if (it == lists.end()) return true;  // nothing to replace
  const auto index = static_cast<size_t>(it - lists.begin());
  return panes::changeSettings(appState_, alerts_, [&](core::Settings& settings) {
    settings.websiteAllowanceSettings.allowanceLists.at(index) = list;
  });
}

}  // namespace norv::allowances
