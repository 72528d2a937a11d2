// Every onboarding slide and the sign-in form (idle, loading, error), light
// and dark, for review. The onboarding window is dark in both.
#include "account/AuthenticationManager.h"
#include "account/LoginViewModel.h"
#include "account/views/LoginView.h"
#include "core/account/AccountErrors.h"
#include "core/time/ManualClock.h"
#include "onboarding/OnboardingViewModel.h"
#include "onboarding/views/OnboardingView.h"
#include "onboarding/views/SessionCells.h"
#include "tests/onboarding/support/OnboardingFakes.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"

#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include "ui/controls/Buttons.h"

#include <gtest/gtest.h>

namespace norv::onboarding {
namespace {

using namespace std::chrono_literals;
using ui::Appearance;

// Parameterised over light and dark; kit applies the parameter's appearance for the test's
// lifetime, and name() turns a shot into a file name, e.g. name("signin_idle") under Dark gives
// "onboarding_signin_idle_dark".
struct OnboardingScreenshots : ::testing::TestWithParam<Appearance> {
  test::KitAppearance kit{GetParam()};
  std::string name(const std::string& what) const {
    return "onboarding_" + what + (GetParam() == Appearance::Dark ? "_dark" : "_light");
  }
};

TEST_P(OnboardingScreenshots, EverySlide) {
  // As designed; as the window opens on a 1366 x 768 screen with a top panel; and its smallest.
  const std::pair<QSize, std::string> sizes[] = {
      {QSize(1024, 768), ""}, {QSize(1024, 696), "_1366x768"}, {QSize(900, 640), "_smallest"}};
  // Each size builds fresh stores, clock, window and view, so nothing from one size's run reaches
  // the next.
  for (const auto& [size, suffix] : sizes) {
    test::OnboardingStores stores;
    core::ManualClock clock;
    QWidget window;
    // Lets show() lay the window out and deliver events without putting it on screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.setFixedSize(size);
    auto* layout = new QVBoxLayout(&window);
    // Zero margins make the pager fill the whole fixed size, so the rendered image and the bounds
    // check below measure the pager itself.
    layout->setContentsMargins(0, 0, 0, 0);
    OnboardingViewModel model(stores.defaults, stores.tracker);
    auto* pager = new onboarding::OnboardingView(model, {clock, clock});
    layout->addWidget(pager);
    window.show();
    QCoreApplication::processEvents();
    // The view takes its time from the manual clock, so advancing it moves timed behaviour forward
    // without real waiting and gives the same picture on each run.
    clock.advance(4s);
    const char* names[] = {"welcome", "sessions", "built_for_focus"};
    for (int i = 0; i < 3; ++i) {
      // The first slide is already showing; slides two and three are reached by clicking next once
      // each, at the button's centre.
      if (i > 0) QTest::mouseClick(pager->nextButton(), Qt::LeftButton, {}, pager->nextButton()->rect().center());
      clock.advance(2s);  // strip, entrance animations and the breaks card settle
      QCoreApplication::processEvents();
      // Gives names such as "onboarding_slide_sessions_1366x768_light"; the designed size has an
      // empty suffix.
      const QImage image = test::renderToPng(window, name(std::string("slide_") + names[i] + suffix), size);
      ASSERT_FALSE(image.isNull());
      // The buttons stay inside the window.
      const QRect next(pager->nextButton()->mapTo(&window, QPoint(0, 0)), pager->nextButton()->size());
      // Maps the button's top-left into window coordinates and requires the whole rectangle, not
      // just a point, to lie inside.
      EXPECT_TRUE(window.rect().contains(next)) << names[i] << suffix;
    }
    // The sessions slide's feature texts: whole where they fit, else not shown, never cut mid-sentence.
    for (auto* features : window.findChildren<onboarding::SessionFeaturesCell*>())
      for (auto* row : features->rows()) {
        // A hidden description is allowed; only shown ones must fit.
        if (!row->isDescriptionShown()) continue;
        // The row must be at least as tall as it would need with its text at its current width.
        EXPECT_LE(row->heightWithDescription(row->width()), row->height()) << suffix;
        // The label itself must not be shorter than its wrapped text needs, which would cut off
        // the last lines.
        EXPECT_GE(row->descriptionLabel()->height(),
                  row->descriptionLabel()->heightForWidth(row->descriptionLabel()->width()))
            << suffix << ": " << row->descriptionLabel()->text().toStdString();
      }
    // Only the 1366 x 768 size requires every description to be shown.
    if (size == QSize(1024, 696)) {
      for (auto* features : window.findChildren<onboarding::SessionFeaturesCell*>())
        for (auto* row : features->rows()) EXPECT_TRUE(row->isDescriptionShown()) << "1366 x 768 shows every text";
    }
  }
}

class StalledAuthentication final : public account::IAuthenticationManager {
  Q_OBJECT
 public:
  bool isSignedIn() override { return false; }
  // Suspends until the test emits answer, so the form stays in its loading state for as long as
  // the test needs, then always fails with userNotFound.
  QCoro::Task<> signIn(std::string, std::string) override {
    co_await qCoro(this, &StalledAuthentication::answer);
    throw core::AuthenticationError(core::AuthenticationError::Case::userNotFound);
  }
  QCoro::Task<bool> signInWithAuthToken() override { co_return false; }
  void signOut() override {}
 signals:
  void answer();
};

TEST_P(OnboardingScreenshots, SignInForm) {
  StalledAuthentication auth;
  account::LoginView form(new account::LoginViewModel(auth));
  const QSize size(460, 620);
  test::renderToPng(form, name("signin_idle"), size, ui::backgroundColor());
  QTest::keyClicks(form.emailField(), QStringLiteral("me@example.com"));
  QTest::keyClicks(form.passwordField(), QStringLiteral("hunter22"));
  // The click starts signIn, which suspends at once, leaving the view model loading.
  QTest::mouseClick(form.signInButton(), Qt::LeftButton);
  EXPECT_TRUE(form.viewModel().isLoading());
  test::renderToPng(form, name("signin_loading"), size, ui::backgroundColor());
  emit auth.answer();
  // Lets the resumed coroutine's failure reach the view model and the form before the error line
  // is checked.
  QCoreApplication::processEvents();
  ASSERT_TRUE(form.errorLine()->isVisible());
  // The userNotFound case thrown above is shown with this text.
  EXPECT_EQ(form.errorText()->text(), QStringLiteral("This account does not exist."));
  test::renderToPng(form, name("signin_error"), size, ui::backgroundColor());
}

// Test names end with the appearance name rather than an index.
INSTANTIATE_TEST_SUITE_P(Appearances, OnboardingScreenshots, ::testing::Values(Appearance::Light, Appearance::Dark),
                         [](const auto& shot) { return std::string(test::appearanceName(shot.param)); });

}  // namespace
}  // namespace norv::onboarding

#include "OnboardingScreenshotsTest.moc"
