/*
 * Checks the add-website form in order: the domain is present, the domain is well formed, and the
 * amount converts to seconds. It stops at the first failure with that failure's message. Only when
 * all checks pass does it append one allowance with a fresh random id to the settings.
 */
#include "screens/allowances/AddWebsiteAllowanceViewModel.h"

#include "core/state/AppState.h"

namespace norv::screens {

AddWebsiteAllowanceViewModel::AddWebsiteAllowanceViewModel(core::AppState& appState, QObject* parent)
    : AllowanceSheetForm(parent), appState_(appState) {}

bool AddWebsiteAllowanceViewModel::canAdd() const { return !newWebsiteURL_.trimmed().isEmpty(); }

bool AddWebsiteAllowanceViewModel::addAllowance() {
  const QString domain = normalisedDomain(newWebsiteURL_);
  if (domain.isEmpty()) {
    fail(QStringLiteral("Please enter a valid URL or domain."));
    return false;
  }
  if (!isValidWebDomain(domain)) {
    fail(invalidDomainMessage());
    return false;
  }
  // allowanceSeconds answers either a number of seconds or an error text; holding a QString means
  // the check failed.
  const auto seconds = allowanceSeconds(allowanceValue(), allowanceUnit());
  if (const auto* message = std::get_if<QString>(&seconds)) {
    fail(*message);
    return false;
  }
  appState_.editSettings([&](core::Settings& settings) {
    settings.websiteAllowanceSettings.allowances.emplace_back(core::Uuid::random(), domain.toStdString(),
                                                              std::get<std::int64_t>(seconds));
  });
  return true;
}

}  // namespace norv::screens
