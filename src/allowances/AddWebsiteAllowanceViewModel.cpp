/*
 * Backs the add-website dialog. addAllowance normalises the typed domain, requires it to be
 * non-blank and a valid web domain, and turns the amount into seconds. Only then does it append an
 * allowance with a fresh id through changeSettings. Each failure puts one message under its field
 * and returns false.
 */
#include "allowances/AddWebsiteAllowanceViewModel.h"

#include "core/domain/BlockList.h"
#include "core/state/AppState.h"
#include "panes/SettingsChange.h"

namespace norv::allowances {

AddWebsiteAllowanceViewModel::AddWebsiteAllowanceViewModel(core::AppState& appState, shell::IAlertManager& alerts,
                                                           QObject* parent)
    : AllowanceDialogForm(parent), appState_(appState), alerts_(alerts) {}

bool AddWebsiteAllowanceViewModel::canAdd() const { return !newWebsiteURL_.trimmed().isEmpty(); }

bool AddWebsiteAllowanceViewModel::addAllowance() {
  const QString domain = normalisedDomain(newWebsiteURL_);
  // Unlike the list dialog, a blank domain is reported as an error here.
  if (domain.isEmpty()) {
    fail(tr("Please enter a valid URL or domain."), Field::website);
    return false;
  }
  if (!core::isValidWebDomain(domain.toStdString())) {
    fail(invalidDomainMessage(), Field::website);
    return false;
  }
  const auto seconds = allowanceSeconds(allowanceValue(), allowanceUnit());
  if (const auto* message = std::get_if<QString>(&seconds)) {
    fail(*message, Field::amount);
    return false;
  }
  return panes::changeSettings(appState_, alerts_, [&](core::Settings& settings) {
    settings.websiteAllowanceSettings.allowances.emplace_back(core::Uuid::random(), domain.toStdString(),
                                                              std::get<std::int64_t>(seconds));
  });
}

}  // namespace norv::allowances
