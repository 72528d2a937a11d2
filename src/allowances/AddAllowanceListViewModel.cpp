/*
 * Backs the website-list dialog. The constructor fills the draft from a list being edited. The
 * setters and addWebsiteToList change the draft and emit changed. saveAllowanceList checks the
 * name, then the websites, then the amount. A new list is appended to the settings through
 * changeSettings; an edited one keeps its id and goes to the update callback.
 */
#include "allowances/AddAllowanceListViewModel.h"

#include "core/domain/BlockList.h"
#include "core/state/AppState.h"
#include "panes/SettingsChange.h"

namespace norv::allowances {

AddAllowanceListViewModel::AddAllowanceListViewModel(core::AppState& appState, shell::IAlertManager& alerts,
                                                     std::optional<AllowanceList> editingList, UpdateAction onUpdate,
                                                     QObject* parent)
    : AllowanceDialogForm(parent),
      appState_(appState),
      alerts_(alerts),
      editingList_(std::move(editingList)),
      onUpdate_(std::move(onUpdate)) {
  // In add mode the form keeps the base defaults (amount "1", unit hours), an empty name and no
  // websites.
  if (!editingList_) return;
  listName_ = QString::fromStdString(editingList_->name);
  for (const auto& website : editingList_->websites) websites_ << QString::fromStdString(website);
  // Stored seconds are shown as whole hours when they divide evenly, else minutes: 5400 becomes
  // "90" minutes.
  startFrom(editingList_->allowanceInSeconds);
}

QString AddAllowanceListViewModel::title() const {
  return isEditing() ? tr("Edit website list") : tr("Add website list allowance");
}

QString AddAllowanceListViewModel::confirmButtonTitle() const { return isEditing() ? tr("Save changes") : tr("Save"); }

bool AddAllowanceListViewModel::canAddWebsite() const { return !newWebsiteURL_.trimmed().isEmpty(); }

bool AddAllowanceListViewModel::canSave() const { return !listName_.trimmed().isEmpty() && !websites_.isEmpty(); }

void AddAllowanceListViewModel::setListName(const QString& text) {
  // Returning on an unchanged text keeps a shown error visible and avoids a needless changed
  // signal.
  if (text == listName_) return;
  listName_ = text;
  hideError();
  emit changed();
}

void AddAllowanceListViewModel::removeWebsite(int index) {
  if (index < 0 || index >= websites_.size()) return;
  websites_.removeAt(index);
  emit changed();
}

void AddAllowanceListViewModel::addWebsiteToList() {
  // Duplicates are compared after trimming and lower-casing, so " Example.com" matches a listed
  // "example.com".
  const QString domain = normalisedDomain(newWebsiteURL_);
  // A blank field is ignored silently here, while the add-website dialog reports it as an error.
  if (domain.isEmpty()) return;
  if (!core::isValidWebDomain(domain.toStdString())) return fail(invalidDomainMessage(), Field::website);
  if (websites_.contains(domain)) return fail(tr("This website is already in the list."), Field::website);
  websites_ << domain;
  // The field is cleared only on success, so a rejected entry stays in place to be corrected.
  newWebsiteURL_.clear();
  hideError();
  emit changed();
}

bool AddAllowanceListViewModel::saveAllowanceList() {
  const QString name = listName_.trimmed();
  // The order of these checks decides which single error is shown when several fields are wrong.
  if (name.isEmpty()) {
    fail(tr("Please enter a list name."), Field::name);
    return false;
  }
  if (websites_.isEmpty()) {
    fail(tr("Please add at least one website."), Field::website);
    return false;
  }
  const auto seconds = allowanceSeconds(allowanceValue(), allowanceUnit());
  if (const auto* message = std::get_if<QString>(&seconds)) {
    fail(*message, Field::amount);
    return false;
  }
  std::vector<std::string> websites;
  for (const auto& website : websites_) websites.push_back(website.toStdString());
  // Keeping the id of the edited list lets the callback find and replace the stored one.
  const core::Uuid id = editingList_ ? editingList_->id() : core::Uuid::random();
  AllowanceList list(id, name.toStdString(), std::move(websites), std::get<std::int64_t>(seconds));
  if (editingList_) return !onUpdate_ || onUpdate_(list);  // without a callback the edit is dropped
  // The result of changeSettings is what tells the dialog it may close.
  return panes::changeSettings(appState_, alerts_, [&](core::Settings& settings) {
    settings.websiteAllowanceSettings.allowanceLists.push_back(std::move(list));
  });
}

}  // namespace norv::allowances
