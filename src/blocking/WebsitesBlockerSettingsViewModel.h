#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/BlockingSettings.h"
#endif

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <utility>

namespace norv::core {
class AppState;
}
namespace norv::shell {
class IAlertManager;
}
namespace norv::focus {
class IWebsiteBlocker;
}

namespace norv::screens {

class IHtmlFilePicker;

// The websites-blocker pane's view of the settings. Edits go straight to the
// shared state (saved by the coordinator); blocking itself is re-applied only
// by "Apply changes", which shows after any change once the pane opened.
class WebsitesBlockerSettingsViewModel : public QObject {
  Q_OBJECT
 public:
  using Domain = core::WebsiteBlockerSettings::Domain;
  enum class DomainList { toBlock, whitelist };

  // `globalBlocker` is the blocking that runs while no session does; "Apply" applies the list to it.
  WebsitesBlockerSettingsViewModel(core::AppState& appState, focus::IWebsiteBlocker& globalBlocker,
                                   IHtmlFilePicker& filePicker, shell::IAlertManager& alerts,
                                   QObject* parent = nullptr);

  core::AppState& appState() const { return appState_; }
  const core::WebsiteBlockerSettings& settings() const;

  bool showSaveSettingsButton() const { return showSaveSettingsButton_; }

  bool isEnabled() const;
  void setIsEnabled(bool enabled);
  bool blockAtSystemLevel() const;
  void setBlockAtSystemLevel(bool enabled);
  void setUseCustomWebsiteShieldPage(bool enabled);
  void setBlockAllWebsites(bool enabled);
  void toggleCategory(const std::string& name);

  const std::vector<Domain>& domains(DomainList list) const;
  void addDomainToBlock() { addDomain(DomainList::toBlock); }
  void removeDomainToBlock(const core::Uuid& id) { removeDomain(DomainList::toBlock, id); }
  void addWhitelistDomain() { addDomain(DomainList::whitelist); }
  void removeWhitelistDomain(const core::Uuid& id) { removeDomain(DomainList::whitelist, id); }
  void addDomain(DomainList list);
  void removeDomain(DomainList list, const core::Uuid& id);
  // Stores the text as typed; false (and nothing stored) for text with
  // control characters or a row that is gone.
  bool setDomainValue(DomainList list, const core::Uuid& id, const std::string& value);

  // Applies the lists to the blocking; refused (false, nothing applied) while an entry is
  // neither a domain nor a web address.
  bool applyConfiguration();

  // What is wrong with an entry of either list, as the allowance sheet says it; empty when it is
  // a domain or web address, or still empty.
  static QString entryError(const std::string& value);
  // The first entry of the lists, blocked first, that entryError() refuses.
  std::optional<std::pair<DomainList, core::Uuid>> firstInvalidEntry() const;
  // Asks for an HTML file and keeps its file: address; a cancelled choice
  // or anything but an existing .html file keeps the previous one.
  void selectCustomRedirectFile();

 signals:
  void settingsChanged();
  void showSaveSettingsButtonChanged(bool shown);

 private:
  void setShowSaveSettingsButton(bool shown);
  core::AppState& appState_;
  focus::IWebsiteBlocker& globalBlocker_;
  IHtmlFilePicker& filePicker_;
  shell::IAlertManager& alerts_;
  bool showSaveSettingsButton_ = false;
};

// Whether typed text holds a control character (a fields refuses those).
bool hasControlCharacter(std::string_view text);

// The stored blocking page (a file: URL) as the user knows it: the file's own
// name, decoded ("Back to work.html"), and its local path. Text that is no
// file URL comes back as it is.
QString blockingPageFileName(const std::string& url);
QString blockingPagePath(const std::string& url);

}  // namespace norv::screens
