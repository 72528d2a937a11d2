/*
 * Builds the website-blocking pane. A scroll area holds the switches and custom page settings, a
 * browser status line, the blocked and allowed domain lists, and the category checklist. A
 * fixed-height footer below it offers Cancel and Apply. Edits reach the view model as signals from
 * the lists and categories, each tagged with the list it belongs to. The model's settingsChanged,
 * showSaveSettingsButtonChanged and browserStatusChanged all run refresh, which re-reads every
 * shown value. apply asks the model to save and, when it refuses, shows the first invalid entry.
 * Showing the pane asks the model to check the browsers again.
 */
#include "blocking/views/WebsitesBlockerSettingsView.h"

#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "blocking/views/DomainListView.h"
#include "blocking/views/WebsiteCategoriesView.h"
#include "core/domain/BlockList.h"
#include "core/domain/BlockListLimits.h"
#include "panes/BoxedList.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/layout/Containers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace norv::blocking {
namespace {
using List = WebsitesBlockerSettingsViewModel::DomainList;
// Examples quoted in the blocked list's placeholder and section description, each passed as one
// argument to arg.
const QString kExampleDomain = QLatin1String(core::kExampleDomain);
const QString kExampleAddress = QStringLiteral("https://youtube.com/shorts");
}  // namespace

WebsitesBlockerSettingsView::WebsitesBlockerSettingsView(WebsitesBlockerSettingsViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* layers = new QVBoxLayout(this);
  layers->setContentsMargins(0, 0, 0, 0);
  layers->setSpacing(0);

  scroll_ = panes::paneScroll(buildContent(), this);
  // The scroll area takes all spare height; the footer below keeps its fixed size.
  layers->addWidget(scroll_, 1);

  // The footer under the scroll area, set apart by a hairline, while there is something to apply.
  applyStrip_ = new QWidget;
  applyStrip_->setObjectName(QStringLiteral("apply-footer"));
  // A fixed height keeps the footer the same size whatever the window's height.
  applyStrip_->setFixedHeight(kApplyStripHeight);
  auto* footer = new QVBoxLayout(applyStrip_);
  footer->setContentsMargins(0, 0, 0, 0);
  footer->setSpacing(int(ui::Padding::s));
  footer->addWidget(panes::divider());
  auto* strip = new QHBoxLayout;
  strip->addWidget(panes::descriptionLabel(tr("Changes take effect once applied.")), 1);
  // Cancel only asks the model; the restored values come back through its signals and refresh.
  cancel_ = new ui::SecondaryButton(tr("Cancel"), [this] { model_.cancelConfiguration(); });
  cancel_->setAccessibleName(tr("Cancel the changes"));
  strip->addWidget(cancel_);
  // Apply goes through apply() so that a refused save can point at the faulty entry.
  apply_ = new ui::NorvButton(tr("Apply changes"), [this] { apply(); });
  strip->addWidget(apply_);
  footer->addLayout(strip);
  footer->addStretch(1);
  layers->addWidget(applyStrip_);

  // All three model signals lead to the same full refresh, so no part of the pane can fall out of
  // step with another.
  connect(&model_, &WebsitesBlockerSettingsViewModel::settingsChanged, this, &WebsitesBlockerSettingsView::refresh);
  connect(&model_, &WebsitesBlockerSettingsViewModel::showSaveSettingsButtonChanged, this,
          &WebsitesBlockerSettingsView::refresh);
  connect(&model_, &WebsitesBlockerSettingsViewModel::browserStatusChanged, this,
          &WebsitesBlockerSettingsView::refresh);
  refresh();
}

QWidget* WebsitesBlockerSettingsView::domainSection(const QString& title, const QString& description,
                                                    DomainListView* list, panes::AddRow* add) {
  auto* section = new QWidget;
  auto* stack = new QVBoxLayout(section);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::s));
  stack->addWidget(panes::textLabel(title, 13, QFont::DemiBold));
  stack->addWidget(panes::descriptionLabel(description));
  // Each section is a title, a description, then a box holding the list and ending in its add row.
  stack->addWidget(new panes::BoxedList(list, add));
  return section;
}

QWidget* WebsitesBlockerSettingsView::buildContent() {
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, int(ui::Padding::l));
  stack->setSpacing(int(ui::Padding::l));

  // Chromium's "managed" notice comes from the policy that installs the extension: say so here.
  enable_ = new panes::SwitchRow(QStringLiteral("power-toggle"), tr("Block websites"),
                                 tr("Norv watches the browsers and blocks the websites below.") + QLatin1Char(' ') +
                                     tr("Chromium says \"Managed by your organization\" because Norv installs its "
                                        "extension there by policy."));
  enable_->bind([this] { return model_.isEnabled(); }, [this](bool on) { model_.setIsEnabled(on); });
  systemLevel_ = new panes::SwitchRow(QStringLiteral("shield-half"), tr("Block websites at system level"),
                                      tr("Websites are blocked for the whole system, even when the app is closed."));
  systemLevel_->bind([this] { return model_.blockAtSystemLevel(); },
                     [this](bool on) { model_.setBlockAtSystemLevel(on); });

  // The custom shield page: its switch, and the chosen file while it is on.
  auto* page = new QWidget;
  auto* pageStack = new QVBoxLayout(page);
  pageStack->setContentsMargins(0, 0, 0, 0);
  pageStack->setSpacing(int(ui::Padding::s));
  customPage_ =
      new panes::SwitchRow({}, tr("Use a custom blocking page"),
                           tr("Blocked websites show an HTML file of your choice.") + QLatin1Char(' ') +
                               tr("Browsers show it without its scripts, and it loads nothing from the web: its "
                                  "pictures and styles must be inside the file."));
  // The switch reads the stored setting but writes through the model's setter, which keeps any
  // further handling inside the model.
  customPage_->bind([this] { return model_.settings().useCustomWebsiteShieldPage; },
                    [this](bool on) { model_.setUseCustomWebsiteShieldPage(on); });
  pageStack->addWidget(customPage_);
  fileRow_ = new QWidget;
  auto* fileLine = new QHBoxLayout(fileRow_);
  fileLine->setContentsMargins(0, 0, 0, 0);
  fileLabel_ = panes::textLabel({}, 13);
  // Selectable and wrapping, so a long file name can be copied and never widens the pane.
  fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fileLabel_->setWordWrap(true);
  fileLine->addWidget(fileLabel_, 1);
  browse_ = new ui::SecondaryButton(tr("Choose…"), [this] { model_.selectCustomRedirectFile(); });
  fileLine->addWidget(browse_);
  pageStack->addWidget(fileRow_);
  // Empty and hidden until the model reports a problem with the custom page.
  pageProblem_ = panes::descriptionLabel({});
  pageProblem_->setAccessibleName(tr("Custom blocking page"));
  pageStack->addWidget(pageProblem_);

  // Both lists use the same static entryError as their check, so blocked and allowed entries fail
  // for the same reasons.
  blocked_ = new DomainListView(tr("Enter a domain (e.g., %1) or URL (e.g., %2)").arg(kExampleDomain, kExampleAddress),
                                &WebsitesBlockerSettingsViewModel::entryError);
  whitelist_ = new DomainListView(tr("Enter a domain or URL to allow"), &WebsitesBlockerSettingsViewModel::entryError);
  blocked_->setFieldName(tr("Blocked domain or URL"));
  whitelist_->setFieldName(tr("Allowed domain or URL"));
  // Pairing each view with its list tag lets the same three connections serve both lists, each
  // forwarding the tag with the entry id.
  for (auto [view, list] : {std::pair{blocked_, List::toBlock}, std::pair{whitelist_, List::whitelist}}) {
    // By init capture: clang 14 does not capture a structured binding.
    connect(view, &DomainListView::valueEdited, &model_,
            [this, list = list](const core::Uuid& id, const QString& text) {
              model_.setDomainValue(list, id, text.toStdString());
            });
    connect(view, &DomainListView::editFinished, &model_,
            [this, list = list](const core::Uuid& id) { model_.finishDomainEdit(list, id); });
    connect(view, &DomainListView::removeRequested, &model_,
            [this, list = list](const core::Uuid& id) { model_.removeDomain(list, id); });
  }
  addBlocked_ = new panes::AddRow(tr("Add a domain or URL"));
  connect(addBlocked_, &QAbstractButton::clicked, &model_, [this] {
    model_.addDomainToBlock();
    // focusLastField targets whichever row is last when it runs, so the model's refresh must have
    // built the new row by then.
    blocked_->focusLastField();
  });
  addWhitelist_ = new panes::AddRow(tr("Add an allowed domain or URL"));
  connect(addWhitelist_, &QAbstractButton::clicked, &model_, [this] {
    model_.addWhitelistDomain();
    whitelist_->focusLastField();
  });

  auto* categoriesHeader = new QWidget;
  auto* categoriesStack = new QVBoxLayout(categoriesHeader);
  categoriesStack->setContentsMargins(0, 0, 0, 0);
  categoriesStack->setSpacing(int(ui::Padding::xs));
  categoriesStack->addWidget(panes::textLabel(tr("Website categories"), 13, QFont::DemiBold));
  categoriesStack->addWidget(panes::descriptionLabel(tr("Choose any categories of websites to block.")));
  // The header is handed over so it sits between "Block all websites" and the category rows,
  // inside the same box.
  categories_ = new WebsiteCategoriesView(core::PredefinedCategories::categories(), categoriesHeader);
  connect(categories_, &WebsiteCategoriesView::blockAllWebsitesTapped, &model_,
          [this] { model_.setBlockAllWebsites(!model_.settings().blockAllWebsites); });
  connect(categories_, &WebsiteCategoriesView::categoryTapped, &model_,
          &WebsitesBlockerSettingsViewModel::toggleCategory);

  // What the browsers could not block, while there is any.
  browserStatus_ = panes::descriptionLabel({});
  // Plain text and Tab focus let keyboard and screen reader users reach the status; it stays
  // hidden until refresh gives it text.
  browserStatus_->setTextFormat(Qt::PlainText);
  browserStatus_->setAccessibleName(tr("Blocking in the browsers"));
  browserStatus_->setFocusPolicy(Qt::TabFocus);
  browserStatus_->setVisible(false);

  // The order here is the order on screen, top to bottom.
  const QList<QWidget*> groups = {
      panes::paneBox({enable_, systemLevel_, page}),
      browserStatus_,
      domainSection(
          tr("Blocked domains and URLs"),
          tr("Block entire domains (e.g., %1) or specific URLs (e.g., %2).").arg(kExampleDomain, kExampleAddress),
          blocked_, addBlocked_),
      domainSection(tr("Allowed domains and URLs"),
                    tr("Domains or URLs in this list are never blocked, even when the list above or a "
                       "chosen category names them."),
                    whitelist_, addWhitelist_),
      panes::paneBox({categories_}),
  };
  for (QWidget* group : groups) stack->addWidget(group);
  stack->addStretch();
  return content;
}

void WebsitesBlockerSettingsView::showEvent(QShowEvent* event) {
  // A browser may have started or restarted while the window was closed.
  model_.checkBrowsers();
  QWidget::showEvent(event);
}

void WebsitesBlockerSettingsView::apply() {
  // A successful save needs nothing more here; the model's signals update the pane.
  if (model_.applyConfiguration()) return;
  // Refused: the first entry at fault says why, in view, its field ready to correct.
  const auto invalid = model_.firstInvalidEntry();
  if (!invalid) return;
  DomainListView* list = invalid->first == List::toBlock ? blocked_ : whitelist_;
  if (QWidget* row = list->revealError(invalid->second)) {
    // Activating the layout first gives the revealed error line its size, so the scroll lands on
    // the whole row, with an xl margin around it.
    scroll_->widget()->layout()->activate();
    scroll_->ensureWidgetVisible(row, 0, int(ui::Padding::xl));
    list->field(invalid->second)->setFocus(Qt::OtherFocusReason);
  }
}

void WebsitesBlockerSettingsView::refresh() {
  const auto& s = model_.settings();
  enable_->setChecked(s.isEnabled);
  systemLevel_->setChecked(s.blockAtSystemLevel);
  // Turned off, the blocker keeps its choices, dimmed.
  systemLevel_->setEnabled(s.isEnabled);
  // Disables the custom page group as a whole: its switch, the file row and the problem line.
  customPage_->parentWidget()->setEnabled(s.isEnabled);
  customPage_->setChecked(s.useCustomWebsiteShieldPage);
  // The file row shows only while the custom page is switched on.
  fileRow_->setVisible(s.useCustomWebsiteShieldPage);
  // The file's name as the user knows it; its whole path in the tooltip.
  const QString file = s.customRedirectURL.empty() ? tr("No file chosen") : blockingPageFileName(s.customRedirectURL);
  if (fileLabel_->text() != file) fileLabel_->setText(file);
  panes::setPlainToolTip(fileLabel_, s.customRedirectURL.empty() ? QString() : blockingPagePath(s.customRedirectURL));
  const QString problem = model_.customPageProblem();
  // The text and the accessible description change only when the problem does.
  if (pageProblem_->text() != problem) {
    pageProblem_->setText(problem);
    pageProblem_->setAccessibleDescription(problem);
  }
  pageProblem_->setVisible(!problem.isEmpty());
  // With the text still being typed in a row, which is not stored yet.
  for (auto [view, list] : {std::pair{blocked_, List::toBlock}, std::pair{whitelist_, List::whitelist}}) {
    // Each list is refreshed from the model's current rows; setDomains adds, removes or refreshes
    // rows, and hides the list when there are none.
    const auto rows = model_.domains(list);
    view->setDomains(rows);
    // An entry too long for the pane came from the file: it says so at once, not only once left.
    if (model_.entriesOverLength() > 0)
      for (const auto& row : rows)
        if (row.value.size() > core::kMaxEntryLength) view->revealError(row.id());
  }
  // The category marks follow the stored values; the category view announces only those that
  // changed.
  categories_->setSelection(s.blockAllWebsites, s.selectedCategories);
  // The footer shows only while the model says there are changes to apply.
  applyStrip_->setVisible(model_.showSaveSettingsButton());
  const QString status = model_.browserStatus();
  if (browserStatus_->text() != status) {
    browserStatus_->setText(status);
    browserStatus_->setAccessibleDescription(status);
  }
  // The status line takes space only while there is something to report.
  browserStatus_->setVisible(!status.isEmpty());
}

}  // namespace norv::blocking
