/*
 * Builds the website-blocker pane: a scroll area with both bars off holding the switches, the
 * custom shield page controls, two DomainListViews for the blocked list and the whitelist, and the
 * category picker, with an apply strip below. Widgets only forward user actions to the model.
 * Switches use bind, list edits and removals carry the list kind and the entry id, and buttons
 * call the model's add, browse and apply methods. Both settingsChanged and
 * showSaveSettingsButtonChanged drive refresh. Refresh re-reads the settings into every widget and
 * shows the strip only when the model asks for it.
 */
#include "screens/blocking/WebsitesBlockerSettingsView.h"

#include "screens/blocking/DomainListView.h"
#include "screens/blocking/WebsiteCategoriesView.h"
#include "screens/blocking/WebsitesBlockerSettingsViewModel.h"
#include "screens/common/PaneWidgets.h"
#include "ui/AppKitControls.h"
#include "ui/Buttons.h"
#include "ui/Containers.h"
#include "ui/DesignTokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norv::screens {
namespace {
using List = WebsitesBlockerSettingsViewModel::DomainList;
// Used in both the blocked list's placeholder and its section description.
const QString kExampleDomain = QStringLiteral("youtube.com");
const QString kExampleAddress = QStringLiteral("https://youtube.com/shorts");
}  // namespace

WebsitesBlockerSettingsView::WebsitesBlockerSettingsView(WebsitesBlockerSettingsViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* layers = new QVBoxLayout(this);
  layers->setContentsMargins(0, 0, 0, 0);
  layers->setSpacing(0);

  scroll_ = new QScrollArea;
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  // buildContent creates every member widget that refresh reads, so it must run before the
  // connections and the first refresh.
  scroll_->setWidget(buildContent());
  scroll_->widget()->setAutoFillBackground(false);
  layers->addWidget(scroll_, 1);

  // The strip under the scroll area that holds the button while it shows.
  applyStrip_ = new QWidget;
  // A fixed height keeps the strip the same size whenever it shows.
  applyStrip_->setFixedHeight(kApplyStripHeight);
  auto* strip = new QHBoxLayout(applyStrip_);
  strip->setContentsMargins(0, 0, 0, 0);
  // The apply button only calls the model. Whether the strip stays visible afterwards depends on
  // showSaveSettingsButton in refresh.
  apply_ = new ui::SecondaryButton(QStringLiteral("Apply configuration"), [this] { model_.applyConfiguration(); });
  strip->addWidget(apply_, 0, Qt::AlignCenter);
  layers->addWidget(applyStrip_);

  connect(&model_, &WebsitesBlockerSettingsViewModel::settingsChanged, this, &WebsitesBlockerSettingsView::refresh);
  connect(&model_, &WebsitesBlockerSettingsViewModel::showSaveSettingsButtonChanged, this,
          &WebsitesBlockerSettingsView::refresh);
  refresh();
}

QWidget* WebsitesBlockerSettingsView::domainSection(const QString& title, const QString& description,
                                                    DomainListView* list, QAbstractButton* add) {
  auto* section = new QWidget;
  auto* stack = new QVBoxLayout(section);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::s));
  stack->addWidget(textLabel(title, 12, QFont::Medium));
  stack->addWidget(descriptionLabel(description));
  stack->addWidget(list);
  stack->addWidget(new ui::CenteredContent(ui::Axis::horizontally, add));
  return section;
}

QWidget* WebsitesBlockerSettingsView::buildContent() {
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, int(ui::Padding::l));
  stack->setSpacing(int(ui::Padding::l));

  enable_ = new SwitchRow(QStringLiteral("togglepower"), QStringLiteral("Enable website blocking"),
                          QStringLiteral("Norv will start monitoring and blocking access to those websites."));
  enable_->bind([this] { return model_.isEnabled(); }, [this](bool on) { model_.setIsEnabled(on); });
  systemLevel_ =
      new SwitchRow(QStringLiteral("shield.lefthalf.filled"), QStringLiteral("Block websites at system level"),
                    QStringLiteral("When enabled, Norv will block access to websites at the system level, "
                                   "even when the application is closed."));
  systemLevel_->bind([this] { return model_.blockAtSystemLevel(); },
                     [this](bool on) { model_.setBlockAtSystemLevel(on); });

  // The custom shield page: its switch, and the chosen file while it is on.
  auto* page = new QWidget;
  auto* pageStack = new QVBoxLayout(page);
  pageStack->setContentsMargins(0, 0, 0, 0);
  pageStack->setSpacing(int(ui::Padding::s));
  customPage_ = new SwitchRow({}, QStringLiteral("Use custom shield page"),
                              QStringLiteral("Choose a custom HTML file to redirect to when websites are blocked."));
  // The switch reads its state from the model's settings and writes through
  // setUseCustomWebsiteShieldPage.
  customPage_->bind([this] { return model_.settings().useCustomWebsiteShieldPage; },
                    [this](bool on) { model_.setUseCustomWebsiteShieldPage(on); });
  pageStack->addWidget(customPage_);
  fileRow_ = new QWidget;
  auto* fileLine = new QHBoxLayout(fileRow_);
  fileLine->setContentsMargins(0, 0, 0, 0);
  // Left empty here. refresh fills in the chosen path, or "Select a file" when none is set.
  fileLabel_ = textLabel({}, 13);
  // Selectable so the path can be copied from the label.
  fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fileLabel_->setWordWrap(true);
  fileLine->addWidget(fileLabel_, 1);
  browse_ = new ui::SecondaryButton(QStringLiteral("Browse"), [this] { model_.selectCustomRedirectFile(); });
  fileLine->addWidget(browse_);
  pageStack->addWidget(fileRow_);

  blocked_ = new DomainListView(
      QStringLiteral("Enter a domain (e.g., %1) or URL (e.g., %2)").arg(kExampleDomain, kExampleAddress));
  whitelist_ = new DomainListView(QStringLiteral("Enter a domain or URL to whitelist"));
  // One loop wires both lists. The captured list tag tells the model which of its two lists the id
  // belongs to.
  for (auto [view, list] : {std::pair{blocked_, List::toBlock}, std::pair{whitelist_, List::whitelist}}) {
    // The model is the connection's context object, so the connection is dropped if the model is
    // destroyed.
    connect(view, &DomainListView::valueEdited, &model_, [this, list](const core::Uuid& id, const QString& text) {
      model_.setDomainValue(list, id, text.toStdString());
    });
    connect(view, &DomainListView::removeRequested, &model_,
            [this, list](const core::Uuid& id) { model_.removeDomain(list, id); });
  }
  addBlocked_ =
      new ui::SecondaryButton(QStringLiteral("Add a domain or URL to block"), [this] { model_.addDomainToBlock(); });
  addWhitelist_ = new ui::SecondaryButton(QStringLiteral("Add a domain or URL to whitelist"),
                                          [this] { model_.addWhitelistDomain(); });

  categories_ = new WebsiteCategoriesView(core::PredefinedCategories::categories());
  connect(categories_, &WebsiteCategoriesView::blockAllWebsitesTapped, &model_,
          [this] { model_.setBlockAllWebsites(!model_.settings().blockAllWebsites); });
  // A category tap goes straight to the model's toggleCategory.
  connect(categories_, &WebsiteCategoriesView::categoryTapped, &model_,
          &WebsitesBlockerSettingsViewModel::toggleCategory);
  auto* categoriesSection = new QWidget;
  auto* categoriesStack = new QVBoxLayout(categoriesSection);
  categoriesStack->setContentsMargins(0, 0, 0, 0);
  categoriesStack->setSpacing(int(ui::Padding::xs));
  categoriesStack->addWidget(textLabel(QStringLiteral("Website Categories"), 13));
  categoriesStack->addWidget(descriptionLabel(QStringLiteral("Select categories of websites to block automatically.")));
  categoriesStack->addSpacing(int(ui::Padding::xs));
  categoriesStack->addWidget(categories_);

  const QList<QWidget*> groups = {
      enable_,
      systemLevel_,
      page,
      domainSection(QStringLiteral("Blocked Domains & URLs"),
                    QStringLiteral("Block entire domains (e.g., %1) or specific URLs (e.g., %2).")
                        .arg(kExampleDomain, kExampleAddress),
                    blocked_, addBlocked_),
      domainSection(QStringLiteral("Whitelisted Domains & URLs"),
                    QStringLiteral("Domains or URLs in this list will never be blocked, even if they appear in the "
                                   "blocked list above or in selected categories."),
                    whitelist_, addWhitelist_),
      categoriesSection,
  };
  for (QWidget* group : groups) {
    // A divider goes between groups and never before the first, so the six groups get five
    // dividers.
    if (group != groups.first()) stack->addWidget(divider());
    stack->addWidget(group);
  }
  // The trailing stretch keeps the groups at the top when the content is shorter than the
  // viewport.
  stack->addStretch();
  return content;
}

void WebsitesBlockerSettingsView::refresh() {
  const auto& s = model_.settings();
  enable_->setChecked(s.isEnabled);
  systemLevel_->setChecked(s.blockAtSystemLevel);
  customPage_->setChecked(s.useCustomWebsiteShieldPage);
  fileRow_->setVisible(s.useCustomWebsiteShieldPage);
  // An empty path shows "Select a file" in place of a file name.
  const QString file =
      s.customRedirectURL.empty() ? QStringLiteral("Select a file") : QString::fromStdString(s.customRedirectURL);
  // Set only when the text differs, so a refresh that leaves the path alone does not update the
  // label.
  if (fileLabel_->text() != file) fileLabel_->setText(file);
  // setDomains reconciles by entry id, so a field the user is typing in keeps its text and cursor
  // across a refresh.
  blocked_->setDomains(s.domainsToBlock);
  whitelist_->setDomains(s.domainsWhitelist);
  categories_->setSelection(s.blockAllWebsites, s.selectedCategories);
  // A hidden widget takes no space in its layout, so the scroll area gets the strip's height
  // whenever the button is not needed.
  applyStrip_->setVisible(model_.showSaveSettingsButton());
}

}  // namespace norv::screens
