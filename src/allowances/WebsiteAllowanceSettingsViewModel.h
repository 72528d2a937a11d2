#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/FeatureSettings.h"
#endif

#include <QObject>

#include <optional>
#include <vector>

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::allowances {

// The website-allowances pane's view of the settings: reads and writes go
// straight to the shared state; only the list being edited is its own.
class WebsiteAllowanceSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  using WebsiteAllowance = core::WebsiteAllowanceSettings::WebsiteAllowance;
  using AllowanceList = core::WebsiteAllowanceSettings::AllowanceList;

  WebsiteAllowanceSettingsViewModel(core::AppState& appState, shell::IAlertManager& alerts, QObject* parent = nullptr);

  core::AppState& appState() const { return appState_; }
  shell::IAlertManager& alerts() const { return alerts_; }

  bool isEnabled() const;
  void setIsEnabled(bool enabled);
  const std::vector<WebsiteAllowance>& allowances() const;
  const std::vector<AllowanceList>& allowanceLists() const;

  const std::optional<AllowanceList>& editingList() const { return editingList_; }
  void setEditingList(std::optional<AllowanceList> list);

  void removeAllowance(const core::Uuid& id);
  void removeList(const core::Uuid& id);
  // Replaces the list with the same id in place; an unknown id changes nothing.
  // False when the change could not be saved.
  bool updateList(const AllowanceList& list);

 signals:
  // Any change of the settings, made here or anywhere else.
  void settingsChanged();
  void editingListChanged();

 private:
  core::AppState& appState_;
  shell::IAlertManager& alerts_;
  std::optional<AllowanceList> editingList_;
};

}  // namespace norv::allowances
