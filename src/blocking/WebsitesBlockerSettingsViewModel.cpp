#include "blocking/WebsitesBlockerSettingsViewModel.h"

#include "allowances/AllowanceInput.h"
#include "blocking/CategorySelection.h"
#include "blocking/GlobalWebsiteBlocking.h"
#include "core/state/AppState.h"
#include "settings/panes/ScreenPorts.h"
#include "settings/panes/SettingsChange.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace norv::screens {

QString blockingPagePath(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url));
  return parsed.isLocalFile() ? parsed.toLocalFile() : QString::fromStdString(url);
}

QString blockingPageFileName(const std::string& url) {
  const QString name = QFileInfo(blockingPagePath(url)).fileName();
  return name.isEmpty() ? QString::fromStdString(url) : name;
}

bool hasControlCharacter(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080..U+009F, the second block of control characters, in UTF-8.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80)
      return true;
  }
  return false;
}

WebsitesBlockerSettingsViewModel::WebsitesBlockerSettingsViewModel(core::AppState& appState,
                                                                   focus::IWebsiteBlocker& globalBlocker,
                                                                   IHtmlFilePicker& filePicker,
                                                                   shell::IAlertManager& alerts, QObject* parent)
    : QObject(parent), appState_(appState), globalBlocker_(globalBlocker), filePicker_(filePicker), alerts_(alerts) {
  // Any change after the pane opened, here or elsewhere, offers to apply it.
  connect(&appState_, &core::AppState::settingsChanged, this, [this] {
    setShowSaveSettingsButton(true);
    emit settingsChanged();
  });
}

const core::WebsiteBlockerSettings& WebsitesBlockerSettingsViewModel::settings() const {
  return appState_.settings().websiteBlockerSettings;
}

void WebsitesBlockerSettingsViewModel::setShowSaveSettingsButton(bool shown) {
  if (shown == showSaveSettingsButton_) return;
  showSaveSettingsButton_ = shown;
  emit showSaveSettingsButtonChanged(shown);
}

bool WebsitesBlockerSettingsViewModel::isEnabled() const { return settings().isEnabled; }

void WebsitesBlockerSettingsViewModel::setIsEnabled(bool enabled) {
  changeSettings(appState_, alerts_, [&](core::Settings& s) { s.websiteBlockerSettings.isEnabled = enabled; });
}

bool WebsitesBlockerSettingsViewModel::blockAtSystemLevel() const { return settings().blockAtSystemLevel; }

void WebsitesBlockerSettingsViewModel::setBlockAtSystemLevel(bool enabled) {
  changeSettings(appState_, alerts_, [&](core::Settings& s) { s.websiteBlockerSettings.blockAtSystemLevel = enabled; });
}

void WebsitesBlockerSettingsViewModel::setUseCustomWebsiteShieldPage(bool enabled) {
  changeSettings(appState_, alerts_,
                 [&](core::Settings& s) { s.websiteBlockerSettings.useCustomWebsiteShieldPage = enabled; });
}

void WebsitesBlockerSettingsViewModel::setBlockAllWebsites(bool enabled) {
  changeSettings(appState_, alerts_, [&](core::Settings& s) { s.websiteBlockerSettings.blockAllWebsites = enabled; });
}

void WebsitesBlockerSettingsViewModel::toggleCategory(const std::string& name) {
  auto selected = toggledCategory(settings().selectedCategories, name);
  changeSettings(appState_, alerts_,
                 [&](core::Settings& s) { s.websiteBlockerSettings.selectedCategories = std::move(selected); });
}

const std::vector<WebsitesBlockerSettingsViewModel::Domain>& WebsitesBlockerSettingsViewModel::domains(
    DomainList list) const {
  return list == DomainList::toBlock ? settings().domainsToBlock : settings().domainsWhitelist;
}

namespace {
std::vector<core::WebsiteBlockerSettings::Domain>& listOf(core::Settings& s,
                                                          WebsitesBlockerSettingsViewModel::DomainList list) {
  return list == WebsitesBlockerSettingsViewModel::DomainList::toBlock ? s.websiteBlockerSettings.domainsToBlock
                                                                       : s.websiteBlockerSettings.domainsWhitelist;
}

template <typename List>
auto findId(List& rows, const core::Uuid& id) {
  return std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.id() == id; });
}
}  // namespace

void WebsitesBlockerSettingsViewModel::addDomain(DomainList list) {
  changeSettings(appState_, alerts_,
                 [&](core::Settings& s) { listOf(s, list).emplace_back(core::Uuid::random(), std::string()); });
}

void WebsitesBlockerSettingsViewModel::removeDomain(DomainList list, const core::Uuid& id) {
  const auto& rows = domains(list);
  const auto it = findId(rows, id);
  if (it == rows.end()) return;  // nothing to remove, nothing written
  const auto index = it - rows.begin();
  changeSettings(appState_, alerts_,
                 [&](core::Settings& s) { listOf(s, list).erase(listOf(s, list).begin() + index); });
}

bool WebsitesBlockerSettingsViewModel::setDomainValue(DomainList list, const core::Uuid& id, const std::string& value) {
  if (hasControlCharacter(value)) return false;
  const auto& rows = domains(list);
  const auto it = findId(rows, id);
  if (it == rows.end()) return false;
  const auto index = static_cast<size_t>(it - rows.begin());
  changeSettings(appState_, alerts_, [&](core::Settings& s) { listOf(s, list).at(index).value = value; });
  return true;
}

QString WebsitesBlockerSettingsViewModel::entryError(const std::string& value) {
  const QString typed = QString::fromStdString(value).trimmed();
  if (typed.isEmpty() || isValidWebDomain(typed)) return {};
  return QStringLiteral("Please enter a valid domain (e.g., %1) or URL.").arg(QLatin1String(kExampleDomain));
}

std::optional<std::pair<WebsitesBlockerSettingsViewModel::DomainList, core::Uuid>>
WebsitesBlockerSettingsViewModel::firstInvalidEntry() const {
  for (const DomainList list : {DomainList::toBlock, DomainList::whitelist})
    for (const auto& entry : domains(list))
      if (!entryError(entry.value).isEmpty()) return std::pair{list, entry.id()};
  return std::nullopt;
}

bool WebsitesBlockerSettingsViewModel::applyConfiguration() {
  if (firstInvalidEntry()) return false;
  setShowSaveSettingsButton(false);
  // Also while a session runs: the global blocking then comes back with these settings.
  [[maybe_unused]] auto t =
      focus::applyGlobalWebsiteBlocking(globalBlocker_, appState_.settings().websiteBlockerSettings);
  return true;
}

void WebsitesBlockerSettingsViewModel::selectCustomRedirectFile() {
  const auto chosen = filePicker_.chooseHtmlFile();
  if (!chosen) return;
  const QFileInfo file(QString::fromStdString(chosen->string()));
  if (!file.isFile() || file.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) != 0) return;
  const QString address = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
  changeSettings(appState_, alerts_,
                 [&](core::Settings& s) { s.websiteBlockerSettings.customRedirectURL = address.toStdString(); });
}

}  // namespace norv::screens
