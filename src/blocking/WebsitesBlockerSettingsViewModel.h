#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include "core/utils/Observers.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}
namespace norv::blocking {
class IGlobalWebsiteBlocking;
class WebsitesDraft;
}  // namespace norv::blocking
namespace norv::ports {
class IBrowserExtensionCheck;
class IBrowserControl;
}  // namespace norv::ports

namespace norv::panes {
class IHtmlFilePicker;
}  // namespace norv::panes

namespace norv::blocking {

// The websites-blocker pane's view of the settings. Switches and rows go to the app's draft of
// the website blocking (WebsitesDraft), never to the settings: the settings, which the app
// blocks and the daemon reads, keep what was last applied. A row's text is kept here as typed
// and goes to the draft when its edit is finished, never per keystroke, and only when it is a
// domain or web address. "Apply changes" writes the draft into the settings, and blocks with
// them; "Cancel" drops it. Both show while anything is not applied.
class WebsitesBlockerSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  using Domain = core::WebsiteBlockerSettings::Domain;
  enum class DomainList { toBlock, whitelist };

  // `globalBlocking` is the blocking in force while no session runs; "Apply" hands it the settings.
  // `draft`: the changes not applied yet, the app's (they outlive the pane).
  // `browsers`: where the browsers say what of the blocked set they could not block.
  // `extensionCheck`: which browsers run without Norv's extension, looked at as the pane opens.
  WebsitesBlockerSettingsViewModel(core::AppState& appState, blocking::IGlobalWebsiteBlocking& globalBlocking,
                                   blocking::WebsitesDraft& draft, panes::IHtmlFilePicker& filePicker,
                                   shell::IAlertManager& alerts, ports::IBrowserControl* browsers = nullptr,
                                   ports::IBrowserExtensionCheck* extensionCheck = nullptr, QObject* parent = nullptr);

  core::AppState& appState() const { return appState_; }
  // The settings as the pane shows them: with the changes not applied yet.
  const core::WebsiteBlockerSettings& settings() const;

  // Something is not applied: a change in the draft, or text typed in a row.
  bool showSaveSettingsButton() const { return showSaveSettingsButton_; }
  // How many entries are longer than the pane takes (from the file: an older version, a hand edit).
  std::size_t entriesOverLength() const;
  // Says so, for the pane; empty when there are none.
  QString entriesOverLengthNotice() const;
  // What the browsers could not block, a line for each browser, and each browser that runs without
  // Norv's extension; empty when they block it all.
  QString browserStatus() const;
  // Looks again for browsers without the extension (the pane is shown, a browser connected).
  void checkBrowsers();

  bool isEnabled() const;
  void setIsEnabled(bool enabled);
  bool blockAtSystemLevel() const;
  void setBlockAtSystemLevel(bool enabled);
  void setUseCustomWebsiteShieldPage(bool enabled);
  void setBlockAllWebsites(bool enabled);
  void toggleCategory(const std::string& name);

  // The rows as the pane shows them: the stored ones, with the text still being edited.
  std::vector<Domain> domains(DomainList list) const;
  void addDomainToBlock() { addDomain(DomainList::toBlock); }
  void removeDomainToBlock(const core::Uuid& id) { removeDomain(DomainList::toBlock, id); }
  void addWhitelistDomain() { addDomain(DomainList::whitelist); }
  void removeWhitelistDomain(const core::Uuid& id) { removeDomain(DomainList::whitelist, id); }
  void addDomain(DomainList list);
  void removeDomain(DomainList list, const core::Uuid& id);
  // Keeps the text as typed, not stored yet; false (and nothing kept) for text with
  // control characters or a row that is gone.
  bool setDomainValue(DomainList list, const core::Uuid& id, const std::string& value);
  // The row's edit is finished: its text is stored unless entryError() refuses it (false; the
  // text stays in the pane for the user to correct, the settings keep the last good one).
  bool finishDomainEdit(DomainList list, const core::Uuid& id);

  // Writes the draft, with the rows' edits, into the settings and applies them to the blocking;
  // refused (false, nothing stored or applied) while an entry is neither a domain nor a web
  // address, or when the settings could not be saved (the user was told).
  bool applyConfiguration();
  // Drops every change not applied: the pane shows the settings in force again.
  void cancelConfiguration();

  // What is wrong with an entry of either list, as the allowance dialog says it; empty when it is
  // a domain or web address no longer than the settings file keeps, or still empty.
  static QString entryError(const std::string& value);
  // The first entry of the lists, blocked first, that entryError() refuses.
  std::optional<std::pair<DomainList, core::Uuid>> firstInvalidEntry() const;
  // What keeps the chosen blocking page from showing (it is too long for the browsers); empty
  // when nothing does, or no page of the user's is in use.
  QString customPageProblem() const;
  // Asks for an HTML file and keeps its file: address; a cancelled choice
  // or anything but an existing .html file keeps the previous one.
  void selectCustomRedirectFile();

 signals:
  void settingsChanged();
  void showSaveSettingsButtonChanged(bool shown);
  void browserStatusChanged();

 private:
  void updateSaveSettingsButton();
  // Keeps `change` of the pane's settings in the draft; false when it could not be kept (the
  // user was told).
  bool changeDraft(const std::function<void(core::WebsiteBlockerSettings&)>& change);
  // Writes the given edits into the draft, in one change when any differs; false when the
  // change was refused (the user was told).
  bool storeEdits(const std::vector<std::pair<core::Uuid, std::string>>& edits);
  core::AppState& appState_;
  blocking::IGlobalWebsiteBlocking& globalBlocking_;
  blocking::WebsitesDraft& draft_;
  // Text typed into rows and not stored yet, by row id.
  std::vector<std::pair<core::Uuid, std::string>> edits_;
  panes::IHtmlFilePicker& filePicker_;
  shell::IAlertManager& alerts_;
  bool showSaveSettingsButton_ = false;
  ports::IBrowserControl* browsers_ = nullptr;
  core::Subscription unapplied_;
  ports::IBrowserExtensionCheck* extensionCheck_ = nullptr;
  // The browsers without the extension as the user knows them, each once, in order.
  std::vector<std::string> withoutExtension_;
  core::Subscription introduced_;
};

// The stored blocking page (a file: URL) as the user knows it: the file's own
// name, decoded ("Back to work.html"), and its local path. Text that is no
// file URL comes back as it is.
QString blockingPageFileName(const std::string& url);
QString blockingPagePath(const std::string& url);

}  // namespace norv::blocking
