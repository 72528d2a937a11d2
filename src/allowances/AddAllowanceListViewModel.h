#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/FeatureSettings.h"
#endif
#include "allowances/AllowanceDialogForm.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}

namespace norv::allowances {

// The form behind the list dialog, in add mode (no list given) or edit mode.
// A new list is appended to the settings; an edited one is handed to
// `onUpdate` under its own id and the settings are left to the caller.
class AddAllowanceListViewModel : public AllowanceDialogForm {
  Q_OBJECT
 public:
  using AllowanceList = core::WebsiteAllowanceSettings::AllowanceList;
  // Answers whether the changed list was stored.
  using UpdateAction = std::function<bool(const AllowanceList&)>;

  AddAllowanceListViewModel(core::AppState& appState, shell::IAlertManager& alerts,
                            std::optional<AllowanceList> editingList = std::nullopt, UpdateAction onUpdate = {},
                            QObject* parent = nullptr);

  bool isEditing() const { return editingList_.has_value(); }
  QString title() const;               // "Add Website List Allowance" / "Edit Website List"
  QString confirmButtonTitle() const;  // "Save" / "Save Changes"

  const QString& listName() const { return listName_; }
  const QStringList& websites() const { return websites_; }
  bool canAddWebsite() const;
  bool canSave() const;

  // The name hides the error line when edited, as the amount does; removing
  // a website leaves it.
  void setListName(const QString& text);
  void removeWebsite(int index);

  // Adds the typed website after checking it; a blank field does nothing.
  void addWebsiteToList();
  // Checks the form and stores the list; true when the dialog may close.
  bool saveAllowanceList();

 private:
  core::AppState& appState_;
  shell::IAlertManager& alerts_;
  std::optional<AllowanceList> editingList_;
  UpdateAction onUpdate_;
  QString listName_;
  QStringList websites_;
};

}  // namespace norv::allowances
