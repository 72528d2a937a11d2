#include "screens/allowances/AddWebsiteAllowanceViewModel.h"

#include "core/state/AppState.h"

namespace norv::screens {

AddWebsiteAllowanceViewModel::AddWebsiteAllowanceViewModel(core::AppState& appState, QObject* parent)
    : QObject(parent), appState_(appState) {}

bool AddWebsiteAllowanceViewModel::canAdd() const { return !newWebsiteURL_.trimmed().isEmpty(); }

void AddWebsiteAllowanceViewModel::setNewWebsiteURL(const QString& text) {
  if (text == newWebsiteURL_) return;
  newWebsiteURL_ = text;
  emit changed();
}

void AddWebsiteAllowanceViewModel::setAllowanceValue(const QString& text) {
  if (text == allowanceValue_) return;
  allowanceValue_ = text;
  showValidationError_ = false;
  emit changed();
}

void AddWebsiteAllowanceViewModel::setAllowanceUnit(TimeUnit unit) {
  if (unit == allowanceUnit_) return;
  allowanceUnit_ = unit;
  emit changed();
}

void AddWebsiteAllowanceViewModel::fail(const QString& message) {
  showValidationError_ = true;
  validationErrorMessage_ = message;
  emit changed();
}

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
  const auto seconds = allowanceSeconds(allowanceValue_, allowanceUnit_);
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
