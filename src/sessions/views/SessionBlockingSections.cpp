/*
 * Builds the session form's Websites and Applications sections as widget trees bound to one
 * SessionFormModel. User actions go to the model only, through edit, addDomain, removeDomain,
 * toggleCategory, selectApplication and removeApplication; no handler writes into the widgets
 * itself. A refresh lambda in each section reads model.state() once at build time and again on
 * every changed signal, then pushes every value into the widgets. Each body widget is handed to
 * switchWithRest, which puts the section's on/off switch above it and hides it while that switch
 * reads off.
 */
#include "blocking/WebsitesBlockerSettingsViewModel.h"
#include "blocking/views/BlockedApplicationsSettingsView.h"
#include "blocking/views/DomainListView.h"
#include "blocking/views/WebsiteCategoriesView.h"
#include "panes/BoxedList.h"
#include "panes/PaneWidgets.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/SessionFormSections.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"
#include "ui/layout/Containers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace norv::sessions {
namespace {

// Gives an empty 13-point label whose colour is passed as a function, not a value, so
// panes::setTextColor asks for the secondary text colour itself whenever it applies it.
QLabel* secondaryLabel() {
  auto* label = panes::textLabel({}, 13);
  panes::setTextColor(label, [] { return panes::secondaryTextColor(); });
  return label;
}

// `list` picks which of the two lists every edit and removal goes to. The model is captured by
// reference and is the connections' context, so these handlers stop when the model is destroyed,
// and the model must outlive any use of the view before that.
blocking::DomainListView* domainList(SessionFormModel& model, DomainList list, const QString& placeholder) {
  // Refuses control characters as typed; says what is not a domain once the row is left, as the pane does.
  auto* view = new blocking::DomainListView(placeholder, &blocking::WebsitesBlockerSettingsViewModel::entryError);
  QObject::connect(view, &blocking::DomainListView::valueEdited, &model,
                   [&model, list](const core::Uuid& id, const QString& text) {
                     // The row's Uuid names the entry, so an edit lands on the right item even
                     // after other rows were added or removed; the text is stored in the model as
                     // a std::string.
                     model.setDomainValue(list, id, text.toStdString());
                   });
  QObject::connect(view, &blocking::DomainListView::removeRequested, &model,
                   [&model, list](const core::Uuid& id) { model.removeDomain(list, id); });
  return view;
}

}  // namespace

// Body order is the system-level switch, the categories, the blocked list with its add row, the
// allowed list with its add row, then the summary line. All of it sits in `rest`, which is visible
// only while trafficSettings.isEnabled is on.
QWidget* websiteBlockingSection(SessionFormModel& model) {
  auto* rest = new QWidget;
  auto* stack = sectionColumn(rest, int(ui::Padding::l));

  auto* systemLevel = new panes::SwitchRow(
      {}, QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Block websites at system level"),
      QCoreApplication::translate(
          "norv::sessions::SessionBlockingSections",
          "Websites stay blocked for the whole system, even when the app is closed, until the session "
          "ends."));
  systemLevel->setObjectName(QStringLiteral("system-level"));
  // The writer changes state only through model.edit; the switch's shown value is set again by
  // refresh below from the stored state.
  systemLevel->bind(
      [&model] { return model.state().trafficSettings.blockAtSystemLevel; },
      [&model](bool on) { model.edit([on](SessionFormState& s) { s.trafficSettings.blockAtSystemLevel = on; }); });
  stack->addWidget(systemLevel);

  auto* categories = new blocking::WebsiteCategoriesView(
      core::PredefinedCategories::categories(),
      panes::textLabel(QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Website categories"),
                       13));
  // The tap flips the stored flag from its current value instead of taking a value from the view,
  // so two taps leave it where it started.
  QObject::connect(categories, &blocking::WebsiteCategoriesView::blockAllWebsitesTapped, &model, [&model] {
    model.edit([](SessionFormState& s) { s.trafficSettings.blockAllWebsites = !s.trafficSettings.blockAllWebsites; });
  });
  // The tapped category from the signal is passed straight to SessionFormModel::toggleCategory.
  QObject::connect(categories, &blocking::WebsiteCategoriesView::categoryTapped, &model,
                   &SessionFormModel::toggleCategory);
  stack->addWidget(categories);

  auto* blockedBlock = new QWidget;
  auto* blockedStack = sectionColumn(blockedBlock, int(ui::Padding::s));
  blockedStack->addWidget(panes::textLabel(
      QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Blocked domains and URLs"), 13));
  auto* blocked = domainList(
      model, DomainList::toBlock,
      QCoreApplication::translate("norv::sessions::SessionBlockingSections",
                                  "Enter a domain (e.g., youtube.com) or URL (e.g., https://youtube.com/shorts)"));
  blocked->setObjectName(QStringLiteral("domains-to-block"));
  blocked->setFieldName(
      QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Blocked domain or URL"));
  auto* addBlocked =
      new panes::AddRow(QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Add a domain or URL"));
  // addDomain runs before focusLastField, so the focus is aimed at the list as it stands after the
  // addition.
  QObject::connect(addBlocked, &QAbstractButton::clicked, &model, [&model, blocked] {
    model.addDomain(DomainList::toBlock);
    blocked->focusLastField();
  });
  addBlocked->setObjectName(QStringLiteral("add-domain"));
  blockedStack->addWidget(new panes::BoxedList(blocked, addBlocked));
  stack->addWidget(blockedBlock);

  auto* whitelistBlock = new QWidget;
  auto* whitelistStack = sectionColumn(whitelistBlock, int(ui::Padding::s));
  whitelistStack->addWidget(
      panes::textLabel(QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Allowed domains"), 13));
  whitelistStack->addWidget(panes::descriptionLabel(QCoreApplication::translate(
      "norv::sessions::SessionBlockingSections", "Domains in this list are never blocked during the session.")));
  auto* whitelist =
      domainList(model, DomainList::whitelist,
                 QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Enter a domain to allow"));
  whitelist->setObjectName(QStringLiteral("whitelist"));
  whitelist->setFieldName(QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Allowed domain"));
  auto* addWhitelisted = new panes::AddRow(
      QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Add an allowed domain"));
  QObject::connect(addWhitelisted, &QAbstractButton::clicked, &model, [&model, whitelist] {
    model.addDomain(DomainList::whitelist);
    whitelist->focusLastField();
  });
  addWhitelisted->setObjectName(QStringLiteral("add-whitelist"));
  whitelistStack->addWidget(new panes::BoxedList(whitelist, addWhitelisted));
  stack->addWidget(whitelistBlock);

  auto* summary = secondaryLabel();
  summary->setObjectName(QStringLiteral("websites-summary"));
  stack->addWidget(summary);

  // Pushes every value on each call. An empty list is hidden so its box shows the add row alone,
  // and the summary is hidden while blockAllWebsites is on.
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
  // Run once now so the widgets start filled; the connection then repeats it with `rest` as
  // context, so it stops when the section's body is destroyed.
  refresh();
  QObject::connect(&model, &SessionFormModel::changed, rest, refresh);
  // The reader and writer are captureless lambdas, which convert to the plain function pointers
  // switchWithRest takes; the model reaches them as an argument instead of a capture.
  auto* content = switchWithRest(
      model, QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Block websites"),
      QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Norv blocks the websites chosen below."),
      "website-blocking", [](const SessionFormModel& m) { return m.state().trafficSettings.isEnabled; },
      [](SessionFormModel& m, bool on) { m.edit([on](SessionFormState& s) { s.trafficSettings.isEnabled = on; }); },
      rest);
  return formSection(QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Websites"), content);
}

// Same shape as the websites section: a count line, then a boxed list of blocked applications
// whose add row asks the model to choose one, all hidden while appBlockingSettings.isEnabled is
// off.
QWidget* appBlockingSection(SessionFormModel& model) {
  auto* rest = new QWidget;
  auto* stack = sectionColumn(rest, int(ui::Padding::m));
  auto* count = secondaryLabel();
  count->setObjectName(QStringLiteral("apps-summary"));
  stack->addWidget(count);
  auto* add =
      new panes::AddRow(QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Add an application"));
  add->setObjectName(QStringLiteral("add-app"));
  QObject::connect(add, &QAbstractButton::clicked, &model, [&model] { model.selectApplication(); });

  auto* list = new QWidget;
  list->setObjectName(QStringLiteral("blocked-apps"));
  auto* listStack = sectionColumn(list, int(ui::Padding::s));
  // Held by shared_ptr because the refresh lambda is copied into the connection below. The first
  // call and every later one share this single KeyedRows, so each reconcile sees the rows already
  // built.
  auto rows = std::make_shared<panes::KeyedRows<blocking::BlockedAppRow>>(listStack);
  stack->addWidget(new panes::BoxedList(list, add));

  const auto refresh = [&model, count, list, rows] {
    const auto& apps = model.state().appBlockingSettings.blockedApps;
    count->setText(model.applicationsSummary());
    // The first lambda gives each app's key from its id, and the second builds a row whose remove
    // callback captures the id by value, not the app. The third is handed an existing row and its
    // app and does nothing, so a kept row stays as first built.
    rows->reconcile(
        apps, [](const auto& app) { return panes::idKey(app.id()); },
        [&model](const auto& app) {
          const core::Uuid id = app.id();
          return new blocking::BlockedAppRow(app, [&model, id] { model.removeApplication(id); });
        },
        [](blocking::BlockedAppRow*, const auto&) {});
    // With no blocked applications the list widget is hidden and only the add row shows in the
    // box.
    list->setVisible(!apps.empty());
  };
  refresh();
  QObject::connect(&model, &SessionFormModel::changed, rest, refresh);
  auto* content = switchWithRest(
      model, QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Block applications"),
      QCoreApplication::translate("norv::sessions::SessionBlockingSections",
                                  "Norv ends the applications chosen below."),
      "app-blocking", [](const SessionFormModel& m) { return m.state().appBlockingSettings.isEnabled; },
      [](SessionFormModel& m, bool on) { m.edit([on](SessionFormState& s) { s.appBlockingSettings.isEnabled = on; }); },
      rest);
  return formSection(QCoreApplication::translate("norv::sessions::SessionBlockingSections", "Applications"), content);
}

}  // namespace norv::sessions
