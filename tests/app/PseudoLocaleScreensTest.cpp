// The settings window and the onboarding in the pseudo-language (NORV_PSEUDO_LOCALE=1), light and
// dark, written for review: a text that stays English was not put through the translation system, and
// a text the longer pseudo-language cuts shows where a translation will not fit.
#include "app/root/Translations.h"
#include "onboarding/OnboardingViewModel.h"
#include "onboarding/views/OnboardingView.h"
#include "settings/views/SettingsView.h"
#include "tests/onboarding/support/OnboardingFakes.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace norv::app {
namespace {

using namespace std::chrono_literals;
using settings::TabType;

// Texts that are the person's data or names, never translated (the fakes' cameras among them).
bool isData(const QString& text) {
  static const QStringList names{QStringLiteral("Norv"), QStringLiteral("Logitech Webcam C920"),
                                 QStringLiteral("Integrated Camera")};
  // A text with no Latin letter, such as digits or punctuation, counts as data, as does an exact
  // match of one of the listed names.
  return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) || names.contains(text);
}

// Every text a person sees or hears on `root`'s visible widgets that is not in the pseudo-language.
QStringList untranslatedTexts(QWidget& root) {
  QStringList texts;
  const auto note = [&texts](const QString& text) {
    // A text holding both '[' and '~' is taken as already put through the pseudo-language; empty
    // texts and data are skipped too.
    if (text.isEmpty() || isData(text) || (text.contains(u'[') && text.contains(u'~'))) return;
    texts << text;
  };
  // findChildren searches the whole tree but leaves out the root itself, so the root is appended
  // to be checked as well.
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets << &root;
  for (QWidget* widget : widgets) {
    // Widgets hidden under the root, such as panes not selected, are skipped so only what is on
    // screen is judged.
    if (!widget->isVisibleTo(&root)) continue;
    note(widget->accessibleName());
    note(widget->toolTip());
    // A label showing a pixmap is skipped; only labels without one have their text read.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) note(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) note(button->text());
    if (auto* field = qobject_cast<QLineEdit*>(widget)) note(field->placeholderText());
    // Every item of a combo box is checked, not only the one shown.
    if (auto* box = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < box->count(); ++i) note(box->itemText(i));
  }
  return texts;
}

struct PseudoLocaleScreens : ::testing::TestWithParam<ui::Appearance> {
  // Static so it can initialise the member below, which is declared before the kit, so the pseudo
  // catalogue is installed before the appearance is set and before any test builds widgets.
  static std::unique_ptr<Translations> makeTranslations() {
    TranslationSources sources;
    sources.pseudo = true;
    return Translations::install(QLocale(), sources);
  }
  std::unique_ptr<Translations> translations = makeTranslations();
  test::KitAppearance kit{GetParam()};
  // Suffix that keeps the light and dark images apart.
  std::string look() const { return GetParam() == ui::Appearance::Dark ? "_dark" : "_light"; }
};

TEST_P(PseudoLocaleScreens, SettingsPanes) {
  // Stops early if the pseudo catalogue was not the one installed.
  ASSERT_EQ(translations->language(), QStringLiteral("pseudo"));
  test::PaneFakes fakes;
  settings::SettingsPanes panes{fakes.services()};
  settings::SettingsView view([&panes](TabType tab) { return panes.make(tab); }, test::PaneFakes::accountPicture());
  // Lets show() lay the window out without putting it on screen.
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.resize(1024, 720);
  view.show();
  for (TabType tab : settings::kAllTabs) {
    SCOPED_TRACE(settings::rawValue(tab).toStdString());
    view.select(tab);
    // Events first, then pending layout requests flushed, then events again for whatever those
    // layouts posted, so the pane is settled before it is drawn and read.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::renderToPng(view, "pseudo_settings_" + settings::rawValue(tab).toStdString() + look(),
                                   view.size(), ui::backgroundColor())
                     .isNull());
    const QStringList left = untranslatedTexts(view);
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(" | ")).toStdString();
  }
}

TEST_P(PseudoLocaleScreens, Onboarding) {
  test::OnboardingStores stores;
  core::ManualClock clock;
  QWidget window;
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.setFixedSize(1024, 768);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  onboarding::OnboardingViewModel model(stores.defaults, stores.tracker);
  // Both clock arguments are the same ManualClock, so one advance moves them together.
  auto* pager = new onboarding::OnboardingView(model, {clock, clock});
  layout->addWidget(pager);
  window.show();
  QCoreApplication::processEvents();
  clock.advance(4s);
  const char* names[] = {"welcome", "sessions", "built_for_focus"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    // The first page is captured as opened; each later one is reached by clicking the next button
    // at its centre.
    if (i > 0) QTest::mouseClick(pager->nextButton(), Qt::LeftButton, {}, pager->nextButton()->rect().center());
    clock.advance(2s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(
        test::renderToPng(window, std::string("pseudo_onboarding_") + names[i] + look(), window.size()).isNull());
    const QStringList left = untranslatedTexts(window);
    EXPECT_TRUE(left.isEmpty()) << left.join(QStringLiteral(" | ")).toStdString();
  }
}

// Each test runs once per appearance.
INSTANTIATE_TEST_SUITE_P(Looks, PseudoLocaleScreens, ::testing::Values(ui::Appearance::Light, ui::Appearance::Dark));

}  // namespace
}  // namespace norv::app
