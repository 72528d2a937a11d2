/*
 * Backs the websites-blocker settings pane. Each switch, category toggle, row addition or removal
 * and file choice is written straight into the app state's settings through panes::changeSettings.
 * Text typed into a row waits in edits_, keyed by row id, and is written only when its edit is
 * finished or the configuration is applied. domains() lays those edits over the stored rows so the
 * pane shows what was typed. The pane's browser status is gathered from the optional browser
 * control and extension check, and is refreshed when a browser reports or connects.
 */
#include "blocking/WebsitesBlockerSettingsViewModel.h"

#include "allowances/AllowanceInput.h"
#include "blocking/BlockingPage.h"
#include "blocking/CategorySelection.h"
#include "blocking/IGlobalWebsiteBlocking.h"
#include "blocking/MissingExtensionNotice.h"
#include "core/domain/BlockListLimits.h"
#include "core/state/AppState.h"
#include "panes/ScreenPorts.h"
#include "panes/SettingsChange.h"
#include "ports/BrowserControl.h"
#include "ports/BrowserExtensionCheck.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <map>

namespace norv::blocking {

QString blockingPagePath(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url));
  return parsed.isLocalFile() ? parsed.toLocalFile() : QString::fromStdString(url);
}

// When the path has no file name, for example text ending in '/', the whole URL is shown instead.
QString blockingPageFileName(const std::string& url) {
  const QString name = QFileInfo(blockingPagePath(url)).fileName();
  return name.isEmpty() ? QString::fromStdString(url) : name;
}

// Refuses C0 control bytes (below 0x20), DEL, and the C1 controls U+0080..U+009F, which UTF-8
// encodes as 0xC2 followed by 0x80..0x9F. For example, "a\tb" is refused because of 0x09. Other
// non-ASCII text passes.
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

// With a browser control present, reports of unapplied entries re-emit browserStatusChanged, and
// each newly connected browser starts a new extension check.
WebsitesBlockerSettingsViewModel::WebsitesBlockerSettingsViewModel(
    core::AppState& appState, blocking::IGlobalWebsiteBlocking& globalBlocking, panes::IHtmlFilePicker& filePicker,
    shell::IAlertManager& alerts, ports::IBrowserControl* browsers, ports::IBrowserExtensionCheck* extensionCheck,
    QObject* parent)
    : QObject(parent),
      appState_(appState),
      globalBlocking_(globalBlocking),
      filePicker_(filePicker),
      alerts_(alerts),
      browsers_(browsers),
      extensionCheck_(extensionCheck) {
  if (browsers_) {
    unapplied_ = browsers_->observeUnapplied([this] { emit browserStatusChanged(); });
    introduced_ = browsers_->observeBrowsers([this](const ports::ConnectedBrowser&) { checkBrowsers(); });
  }
  // Runs once at construction even without a browser control; it returns at once when there is no
  // extension check.
  checkBrowsers();
  // Any change after the pane opened, here or elsewhere, offers to apply it.
  connect(&appState_, &core::AppState::settingsChanged, this, [this] {
    // Stays shown until applyConfiguration hides it.
    setShowSaveSettingsButton(true);
    emit settingsChanged();
  });
}

// The answer arrives through a callback, so the QPointer drops it if the view model is gone by
// then. Names are sorted and deduplicated, so two profiles of one browser give one entry. The
// signal fires only when the resulting set differs from the current one.
void WebsitesBlockerSettingsViewModel::checkBrowsers() {
  if (!extensionCheck_) return;
  extensionCheck_->browsersWithoutExtension(
      [self = QPointer(this)](const std::vector<ports::BrowserWithoutExtension>& browsers) {
        if (!self) return;
        std::vector<std::string> names;
        for (const auto& browser : browsers) names.push_back(browser.name);
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        if (names == self->withoutExtension_) return;
        self->withoutExtension_ = std::move(names);
        emit self->browserStatusChanged();
      });
}

// Extension advice comes first, one line per browser. Then comes one line per browser with
// unapplied entries, in name order because a std::map is used. For example, profiles reporting 3
// and 5 entries for one browser give a single line saying 5.
QString WebsitesBlockerSettingsViewModel::browserStatus() const {
  QStringList lines;
  for (const auto& browser : withoutExtension_) lines << blocking::MissingExtensionNotice::advice(browser);
  if (!browsers_) return lines.join(QLatin1Char('\n'));
  // Two profiles of one browser are one line: the larger count.
  std::map<std::string, std::size_t> byBrowser;
  for (const auto& [browser, entries] : browsers_->unappliedEntries())
    byBrowser[browser] = std::max(byBrowser[browser], entries);
  // The wording that mentions system-level blocking is used only while blocking is both enabled
  // and set to system level.
  const bool systemLevel = settings().isEnabled && settings().blockAtSystemLevel;
  for (const auto& [browser, entries] : byBrowser) {
    // Clamped because tr's %n count is an int.
    const int n = static_cast<int>(std::min<std::size_t>(entries, INT_MAX));
    const QString name = QString::fromStdString(browser);
    lines << (systemLevel ? tr("%n entries could not be blocked in %1. Blocking at system level still blocks their "
                               "sites.",
                               nullptr, n)
                                .arg(name)
                          : tr("%n entries could not be blocked in %1.", nullptr, n).arg(name));
  }
  return lines.join(QLatin1Char('\n'));
}

const core::WebsiteBlockerSettings& WebsitesBlockerSettingsViewModel::settings() const {
  return appState_.settings().websiteBlockerSettings;
}

// Emits only on a real change, so repeated calls with the same value stay silent.
void WebsitesBlockerSettingsViewModel::setShowSaveSettingsButton(bool shown) {
  if (shown == showSaveSettingsButton_) return;
  showSaveSettingsButton_ = shown;
  emit showSaveSettingsButtonChanged(shown);
}

bool WebsitesBlockerSettingsViewModel::isEnabled() const { return settings().isEnabled; }

void WebsitesBlockerSettingsViewModel::setIsEnabled(bool enabled) {
  // Each of these setters writes one field of the website blocker settings through
  // panes::changeSettings.
  panes::changeSettings(appState_, alerts_, [&](core::Settings& s) { s.websiteBlockerSettings.isEnabled = enabled; });
}

bool WebsitesBlockerSettingsViewModel::blockAtSystemLevel() const { return settings().blockAtSystemLevel; }

void WebsitesBlockerSettingsViewModel::setBlockAtSystemLevel(bool enabled) {
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.websiteBlockerSettings.blockAtSystemLevel = enabled; });
}

void WebsitesBlockerSettingsViewModel::setUseCustomWebsiteShieldPage(bool enabled) {
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.websiteBlockerSettings.useCustomWebsiteShieldPage = enabled; });
}

void WebsitesBlockerSettingsViewModel::setBlockAllWebsites(bool enabled) {
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.websiteBlockerSettings.blockAllWebsites = enabled; });
}

void WebsitesBlockerSettingsViewModel::toggleCategory(const std::string& name) {
  // The new selection is computed from the current settings before the change, then moved into it.
  auto selected = toggledCategory(settings().selectedCategories, name);
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.websiteBlockerSettings.selectedCategories = std::move(selected); });
}

namespace {
using Rows = std::vector<core::WebsiteBlockerSettings::Domain>;
using Edits = std::vector<std::pair<core::Uuid, std::string>>;

// DomainList::toBlock maps to domainsToBlock and any other value maps to the whitelist; the three
// overloads keep that mapping identical.
Rows& listOf(core::WebsiteBlockerSettings& s, WebsitesBlockerSettingsViewModel::DomainList list) {
  return list == WebsitesBlockerSettingsViewModel::DomainList::toBlock ? s.domainsToBlock : s.domainsWhitelist;
}
Rows& listOf(core::Settings& s, WebsitesBlockerSettingsViewModel::DomainList list) {
  return listOf(s.websiteBlockerSettings, list);
}
const Rows& listOf(const core::WebsiteBlockerSettings& s, WebsitesBlockerSettingsViewModel::DomainList list) {
  return list == WebsitesBlockerSettingsViewModel::DomainList::toBlock ? s.domainsToBlock : s.domainsWhitelist;
}

template <typename List>
auto findId(List& rows, const core::Uuid& id) {
  return std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.id() == id; });
}
template <typename List>
auto findEdit(List& edits, const core::Uuid& id) {
  return std::find_if(edits.begin(), edits.end(), [&](const auto& edit) { return edit.first == id; });
}
}  // namespace

// Returns a copy of the stored rows. A row with a pending edit shows the edit's text, and edits
// for rows not in this list are ignored.
std::vector<WebsitesBlockerSettingsViewModel::Domain> WebsitesBlockerSettingsViewModel::domains(DomainList list) const {
  Rows rows = listOf(settings(), list);
  if (!edits_.empty())
    for (auto& row : rows)
      if (const auto edit = findEdit(edits_, row.id()); edit != edits_.end()) row.value = edit->second;
  return rows;
}

void WebsitesBlockerSettingsViewModel::addDomain(DomainList list) {
  // A new row gets a random id and empty text. Empty text passes entryError, so a fresh row never
  // blocks Apply.
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { listOf(s, list).emplace_back(core::Uuid::random(), std::string()); });
}

// The row's position is found in the current settings and erased by that index inside the change.
// Its pending edit is dropped first so a later store cannot write it back.
void WebsitesBlockerSettingsViewModel::removeDomain(DomainList list, const core::Uuid& id) {
  const auto& rows = listOf(settings(), list);
  const auto it = findId(rows, id);
  if (it == rows.end()) return;  // nothing to remove, nothing written
  const auto index = it - rows.begin();
  if (const auto edit = findEdit(edits_, id); edit != edits_.end()) edits_.erase(edit);
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { listOf(s, list).erase(listOf(s, list).begin() + index); });
}

bool WebsitesBlockerSettingsViewModel::setDomainValue(DomainList list, const core::Uuid& id, const std::string& value) {
  // Each id appears at most once in edits_: an existing edit is overwritten, otherwise one is
  // appended.
  if (hasControlCharacter(value)) return false;
  const auto& rows = listOf(settings(), list);
  if (findId(rows, id) == rows.end()) return false;
  if (auto edit = findEdit(edits_, id); edit != edits_.end())
    edit->second = value;
  else
    edits_.emplace_back(id, value);
  // Typed, not applied: the pane offers to apply it as for any change.
  setShowSaveSettingsButton(true);
  return true;
}

// An invalid text, or a row that is gone, returns false and leaves the edit in edits_, so the pane
// keeps showing it. A valid edit is taken out of edits_ and stored alone.
bool WebsitesBlockerSettingsViewModel::finishDomainEdit(DomainList list, const core::Uuid& id) {
  const auto edit = findEdit(edits_, id);
  if (edit == edits_.end()) return true;  // nothing typed since the last store
  const auto& rows = listOf(settings(), list);
  if (findId(rows, id) == rows.end()) return false;
  if (!entryError(edit->second).isEmpty()) return false;
  Edits finished{std::move(*edit)};
  edits_.erase(edit);
  return storeEdits(finished);
}

// An edit counts as a change only when its row exists in either list and the stored text differs.
// For example, storing "x.com" over a row already holding "x.com" writes nothing and returns true.
// Otherwise a single changeSettings call writes every edit into whichever list holds its row.
bool WebsitesBlockerSettingsViewModel::storeEdits(const Edits& edits) {
  const auto differs = [this](const auto& edit) {
    for (const DomainList list : {DomainList::toBlock, DomainList::whitelist}) {
      const auto& rows = listOf(settings(), list);
      if (const auto row = findId(rows, edit.first); row != rows.end()) return row->value != edit.second;
    }
    return false;  // its row is gone
  };
  if (std::none_of(edits.begin(), edits.end(), differs)) return true;
  return panes::changeSettings(appState_, alerts_, [&](core::Settings& s) {
    for (const auto& [id, value] : edits)
      for (const DomainList list : {DomainList::toBlock, DomainList::whitelist})
        if (auto row = findId(listOf(s, list), id); row != listOf(s, list).end()) row->value = value;
  });
}

// Length is checked on the raw bytes before trimming. After trimming, empty text or a valid web
// domain gives an empty result, so "  " is accepted. The limit is formatted for the user's locale.
QString WebsitesBlockerSettingsViewModel::entryError(const std::string& value) {
  // The settings file drops a longer entry when it is read: refused here, where the user can shorten it.
  if (value.size() > core::kMaxEntryLength)
    return tr("Please enter a domain or URL of at most %1 characters.")
        .arg(QLocale().toString(qlonglong(core::kMaxEntryLength)));
  const QString typed = QString::fromStdString(value).trimmed();
  if (typed.isEmpty() || allowances::isValidWebDomain(typed)) return {};
  return tr("Please enter a valid domain (e.g., %1) or URL.").arg(QLatin1String(allowances::kExampleDomain));
}

// Checks the typed text through domains(), not only the stored values, going through the block
// list before the whitelist.
std::optional<std::pair<WebsitesBlockerSettingsViewModel::DomainList, core::Uuid>>
WebsitesBlockerSettingsViewModel::firstInvalidEntry() const {
  for (const DomainList list : {DomainList::toBlock, DomainList::whitelist})
    for (const auto& entry : domains(list))
      if (!entryError(entry.value).isEmpty()) return std::pair{list, entry.id()};
  return std::nullopt;
}

// Validation comes first so nothing is stored while an entry is invalid. edits_ is cleared only
// after a successful store, so a failed store keeps the typed text and the shown button. The
// button is hidden after the store, so any settingsChanged the store raises cannot leave it shown.
bool WebsitesBlockerSettingsViewModel::applyConfiguration() {
  if (firstInvalidEntry()) return false;
  if (!storeEdits(edits_)) return false;
  edits_.clear();
  setShowSaveSettingsButton(false);
  // Also while a session runs: the global blocking comes back with these settings at its end.
  globalBlocking_.applyWebsiteSettings();
  return true;
}

// Empty unless the custom page is on, a URL is set and BlockingPage::isTooLong reports it. The
// message names the file rather than its URL.
QString WebsitesBlockerSettingsViewModel::customPageProblem() const {
  const auto& s = settings();
  if (!s.useCustomWebsiteShieldPage || s.customRedirectURL.empty() || !BlockingPage::isTooLong(s.customRedirectURL))
    return {};
  //: %1 is the name of the user's HTML file.
  return tr("%1 is larger than 1 MiB, so browsers show Norv's own blocking page instead.")
      .arg(blockingPageFileName(s.customRedirectURL));
}

void WebsitesBlockerSettingsViewModel::selectCustomRedirectFile() {
  const auto chosen = filePicker_.chooseHtmlFile();
  if (!chosen) return;
  const QFileInfo file(QString::fromStdString(chosen->string()));
  // Accepts only an existing regular file whose suffix is "html" in any case, so ".HTML" passes
  // and ".htm" does not.
  if (!file.isFile() || file.suffix().compare(QLatin1String("html"), Qt::CaseInsensitive) != 0) return;
  const QString address = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
  panes::changeSettings(appState_, alerts_,
                        [&](core::Settings& s) { s.websiteBlockerSettings.customRedirectURL = address.toStdString(); });
}

}  // namespace norv::blocking
