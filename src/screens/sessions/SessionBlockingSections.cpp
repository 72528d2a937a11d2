/*
 * Builds the website-blocking and app-blocking sections of the session form. Each section puts its
 * controls in a rest widget under an enabling switch from switchWithRest and sends every edit to
 * SessionFormModel. It also defines a refresh lambda that redraws those controls from the model's
 * state. Refresh runs once at build time and then on each changed signal, connected with rest as
 * the context, so the connection ends when that widget is destroyed.
 */
#include "screens/blocking/BlockedApplicationsSettingsView.h"
#include "screens/blocking/DomainListView.h"
#include "screens/blocking/WebsiteCategoriesView.h"
#include "screens/common/PaneWidgets.h"
#include "screens/sessions/SessionFormModel.h"
#include "screens/sessions/SessionFormSections.h"
#include "ui/Buttons.h"
#include "ui/Containers.h"
#include "ui/DesignTokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace norv::screens {
namespace {

// Secondary-coloured 13 px text that starts empty and is filled in by each section's refresh.
QLabel* secondaryLabel() {
  auto* label = textLabel({}, 13);
  setTextColor(label, [] { return secondaryTextColor(); });
  return label;
}

// Sends a domain list's edits and removals to the model for the given list; the model is the
// connection context, so these connections end if the model is destroyed first.
DomainListView* domainList(SessionFormModel& model, DomainList list, const QString& placeholder) {
  auto* view = new DomainListView(placeholder);  // refuses control characters as typed
  QObject::connect(view, &DomainListView::valueEdited, &model,
                   [&model, list](const core::Uuid& id, const QString& text) {
                     model.setDomainValue(list, id, text.toStdString());
                   });
  QObject::connect(view, &DomainListView::removeRequested, &model,
                   [&model, list](const core::Uuid& id) { model.removeDomain(list, id); });
  return view;
}

}  // namespace

QWidget* websiteBlockingSection(SessionFormModel& model) {
  auto* rest = new QWidget;
  auto* stack = sectionColumn(rest, int(ui::Padding::l));

  auto* systemLevel = new SwitchRow(
      {}, QStringLiteral("Block websites at system level"),
      QStringLiteral("When enabled, Norv will block access to websites at the system level, even when the "
                     "application is closed, until the end of the session."));
  systemLevel->setObjectName(QStringLiteral("system-level"));
  systemLevel->bind(
      [&model] { return model.state().trafficSettings.blockAtSystemLevel; },
      [&model](bool on) { model.edit([on](SessionFormState& s) { s.trafficSettings.blockAtSystemLevel = on; }); });
  stack->addWidget(systemLevel);

  auto* categories = new WebsiteCategoriesView(core::PredefinedCategories::categories());
  // The all-websites control is a toggle: each tap flips blockAllWebsites in the form state.
  QObject::connect(categories, &WebsiteCategoriesView::blockAllWebsitesTapped, &model, [&model] {
    model.edit([](SessionFormState& s) { s.trafficSettings.blockAllWebsites = !s.trafficSettings.blockAllWebsites; });
  });
  QObject::connect(categories, &WebsiteCategoriesView::categoryTapped, &model, &SessionFormModel::toggleCategory);
  stack->addWidget(categories);

  auto* blocked =
      domainList(model, DomainList::toBlock,
                 QStringLiteral("Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)"));
  blocked->setObjectName(QStringLiteral("domains-to-block"));
  stack->addWidget(blocked);
  auto* addBlocked = new ui::SecondaryButton(QStringLiteral("Add a custom domain"),
                                             [&model] { model.addDomain(DomainList::toBlock); });
  addBlocked->setObjectName(QStringLiteral("add-domain"));
  stack->addWidget(new ui::CenteredContent(ui::Axis::horizontally, addBlocked));

  auto* whitelistBlock = new QWidget;
  auto* whitelistStack = sectionColumn(whitelistBlock, int(ui::Padding::s));
  whitelistStack->addWidget(textLabel(QStringLiteral("Whitelisted Domains"), 12, QFont::Medium));
  auto* whitelistNote =
      textLabel(QStringLiteral("Domains in this list will never be blocked during this session."), 10);
  whitelistNote->setWordWrap(true);
  setTextColor(whitelistNote, [] { return ui::mutedForegroundColor(); });
  whitelistStack->addWidget(whitelistNote);
  auto* whitelist = domainList(model, DomainList::whitelist, QStringLiteral("Enter a domain to whitelist"));
  whitelist->setObjectName(QStringLiteral("whitelist"));
  whitelistStack->addWidget(whitelist);
  auto* addWhitelisted = new ui::SecondaryButton(QStringLiteral("Add a domain to whitelist"),
                                                 [&model] { model.addDomain(DomainList::whitelist); });
  addWhitelisted->setObjectName(QStringLiteral("add-whitelist"));
  whitelistStack->addWidget(new ui::CenteredContent(ui::Axis::horizontally, addWhitelisted));
  stack->addWidget(whitelistBlock);

  auto* summary = secondaryLabel();
  summary->setObjectName(QStringLiteral("websites-summary"));
  stack->addWidget(summary);

  // Empty domain lists are hidden, and the summary shows only while not every website is blocked.
  const auto refresh = [&model, systemLevel, categories, blocked, whitelist, summary] {
    const auto& s = model.state().trafficSettings;
    systemLevel->setChecked(s.blockAtSystemLevel);
    categories->setSelection(s.blockAllWebsites, s.selectedCategories);
    blocked->setDomains(s.domainsToBlock);
    blocked->setVisible(!s.domainsToBlock.empty());
    whitelist->setDomains(s.domainsWhitelist);
    whitelist->setVisible(!s.domainsWhitelist.empty());
    summary->setText(model.websitesSummary());
    summary->setVisible(!s.blockAllWebsites);
  };
  refresh();
  // Using rest as the context drops this connection when the section is destroyed, even if the
  // model lives on.
  QObject::connect(&model, &SessionFormModel::changed, rest, refresh);
  auto* content = switchWithRest(
      model, QStringLiteral("Website Blocking"),
      QStringLiteral("When enabled, Norv will block websites you configured to block."), "website-blocking",
      [](const SessionFormModel& m) { return m.state().trafficSettings.isEnabled; },
      [](SessionFormModel& m, bool on) { m.edit([on](SessionFormState& s) { s.trafficSettings.isEnabled = on; }); },
      rest);
  return formSection(QStringLiteral("Website Blocking"), content);
}

QWidget* appBlockingSection(SessionFormModel& model) {
  auto* rest = new QWidget;
  auto* stack = sectionColumn(rest, int(ui::Padding::m));
  auto* header = new QHBoxLayout;
  auto* count = secondaryLabel();
  count->setObjectName(QStringLiteral("apps-summary"));
  header->addWidget(count);
  header->addStretch(1);
  // Clicking only asks the model to select an application; rows appear through refresh when the
  // model reports a change.
  auto* add = new SymbolButton(QStringLiteral("plus"), 14, [] { return ui::foregroundColor(); });
  add->setObjectName(QStringLiteral("add-app"));
  add->setAccessibleName(QStringLiteral("Add an application"));
  add->setToolTip(plainToolTip(QStringLiteral("Add an application")));
  QObject::connect(add, &QAbstractButton::clicked, &model, [&model] { model.selectApplication(); });
  header->addWidget(add);
  stack->addLayout(header);

  auto* list = new QWidget;
  list->setObjectName(QStringLiteral("blocked-apps"));
  auto* listStack = sectionColumn(list, int(ui::Padding::m));
  // Held in a shared_ptr so the refresh lambda, copied into the connection, keeps the rows alive
  // and reuses them across refreshes.
  auto rows = std::make_shared<KeyedRows<BlockedAppRow>>(listStack);
  stack->addWidget(list);

  const auto refresh = [&model, count, list, rows] {
    const auto& apps = model.state().appBlockingSettings.blockedApps;
    count->setText(model.applicationsSummary());
    // Rows are matched by each app's id. An id with no row gets a new BlockedAppRow, and rows that
    // already exist are left as they are, since the update step does nothing.
    rows->reconcile(
        apps, [](const auto& app) { return idKey(app.id()); },
        [&model](const auto& app) {
          // Copies the id so the remove callback does not keep a reference to the app entry in the
          // state.
          const core::Uuid id = app.id();
          return new BlockedAppRow(app, [&model, id] { model.removeApplication(id); });
        },
        [](BlockedAppRow*, const auto&) {});
    // An empty list is hidden so the section shows only the count and the add button.
    list->setVisible(!apps.empty());
  };
  refresh();
  QObject::connect(&model, &SessionFormModel::changed, rest, refresh);
  auto* content = switchWithRest(
      model, QStringLiteral("App Blocking"),
      QStringLiteral("When enabled, Norv will block access to the applications you configured."), "app-blocking",
      [](const SessionFormModel& m) { return m.state().appBlockingSettings.isEnabled; },
      [](SessionFormModel& m, bool on) { m.edit([on](SessionFormState& s) { s.appBlockingSettings.isEnabled = on; }); },
      rest);
  return formSection(QStringLiteral("App Blocking"), content);
}

}  // namespace norv::screens
