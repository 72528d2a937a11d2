#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/FeatureSettings.h"
#endif
#include "screens/allowances/AllowanceInput.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace norv::core {
class AppState;
}

namespace norv::screens {

// The form behind the list sheet, in add mode (no list given) or edit mode.
// A new list is appended to the settings; an edited one is handed to
// `onUpdate` under its own id and the settings are left to the caller.
class AddAllowanceListViewModel : public QObject {
  Q_OBJECT
 public:
  using AllowanceList = core::WebsiteAllowanceSettings::AllowanceList;
  using UpdateAction = std::function<void(const AllowanceList&)>;

  AddAllowanceListViewModel(core::AppState& appState, std::optional<AllowanceList> editingList = std::nullopt,
                            UpdateAction onUpdate = {}, QObject* parent = nullptr);

  bool isEditing() const { return editingList_.has_value(); }
  QString title() const;               // "Add Website List Allowance" / "Edit Website List"
  QString confirmButtonTitle() const;  // "Save" / "Save Changes"

  const QString& listName() const { return listName_; }
  const QStringList& websites() const { return websites_; }
  const QString& newWebsiteURL() const { return newWebsiteURL_; }
  const QString& allowanceValue() const { return allowanceValue_; }
  TimeUnit allowanceUnit() const { return allowanceUnit_; }
  bool showValidationError() const { return showValidationError_; }
  const QString& validationErrorMessage() const { return validationErrorMessage_; }
  bool canAddWebsite() const;
  bool canSave() const;

  // The name and the amount hide the error line when edited; the website
  // field, the unit and removing a website leave it.
  void setListName(const QString& text);
  void setNewWebsiteURL(const QString& text);
  void setAllowanceValue(const QString& text);
  void setAllowanceUnit(TimeUnit unit);
  void removeWebsite(int index);

  // Adds the typed website after checking it; a blank field does nothing.
  void addWebsiteToList();
  // Checks the form and stores the list; true when the sheet may close.
  bool saveAllowanceList();

 signals:
  void changed();

 private:
  void fail(const QString& message);
  core::AppState& appState_;
  std::optional<AllowanceList> editingList_;
  UpdateAction onUpdate_;
  QString listName_;
  QStringList websites_;
  QString newWebsiteURL_;
  QString allowanceValue_ = QStringLiteral("1");
  TimeUnit allowanceUnit_ = TimeUnit::hours;
  bool showValidationError_ = false;
  QString validationErrorMessage_;
};

}  // namespace norv::screens
