// The desktop's colour scheme through the settings portal, on a private bus with a fake portal,
// and the kit's theme following it through the real follower.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <optional>
#include <vector>

#include "linux/PortalColorScheme.h"
#include "tests/support/FakeSettingsPortal.h"
#include "tests/support/PrivateDBus.h"
#include "ui/ColorSchemeFollower.h"
#include "ui/DesignTokens.h"

namespace {

using norv::linux::PortalColorScheme;
using norv::ports::ColorSchemePreference;
using norv::ui::Appearance;
using norv::ui::Theme;
using Heard = std::optional<ColorSchemePreference>;

class ColorSchemeTest : public ::testing::Test {
 protected:
  void SetUp() override { Theme::instance().setAppearanceOverride(std::nullopt); }
  void TearDown() override { Theme::instance().setAppearanceOverride(std::nullopt); }

  void setScheme(const QVariant& value) {
    portal.values[{PortalColorScheme::kNamespace, PortalColorScheme::kKey}] = value;
  }
  bool serve() { return portal.serveOn(bus.connect(QStringLiteral("portal"))); }
  // Follows the scheme; what it told lands in `heard`.
  void follow(PortalColorScheme& scheme) {
    scheme.follow([this](Heard preference) { heard.push_back(preference); });
  }
  bool waitForHeard(std::size_t count) {
    return QTest::qWaitFor([&] { return heard.size() >= count; }, 10000);
  }

  norv::test::PrivateDBus bus;
  norv::test::FakeSettingsPortal portal;
  std::vector<Heard> heard;
};

// What the portal answers at the start, what the app hears, and how its windows look.
TEST_F(ColorSchemeTest, TheStartingSchemeSetsTheWindowsLook) {
  struct Case {
    const char* name;
    QVariant portalValue;
    Heard heard;
    Appearance look;
  };
  const Case cases[] = {
      {"dark", QVariant(1u), ColorSchemePreference::dark, Appearance::Dark},
      {"light", QVariant(2u), ColorSchemePreference::light, Appearance::Light},
      {"no preference", QVariant(0u), ColorSchemePreference::noPreference, Appearance::Light},
      {"a value of a later version", QVariant(3u), ColorSchemePreference::noPreference, Appearance::Light},
      {"not a number", QVariant(QStringLiteral("dark")), ColorSchemePreference::noPreference, Appearance::Light},
  };
  ASSERT_TRUE(serve());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setScheme(c.portalValue);
    heard.clear();
    PortalColorScheme told(bus.connect(QStringLiteral("app")));
    follow(told);
    ASSERT_TRUE(waitForHeard(1));
    EXPECT_EQ(heard, std::vector<Heard>{c.heard});

    // The kit started with the other look (the platform's palette): the desktop's wins.
    Theme::instance().setAppearanceOverride(c.look == Appearance::Dark ? Appearance::Light : Appearance::Dark);
    PortalColorScheme scheme(bus.connect(QStringLiteral("app")));
    norv::ui::ColorSchemeFollower follower(scheme, Theme::instance());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Theme::instance().appearance() == c.look; }, 10000));
    const auto background = norv::ui::colorValues(norv::ui::ColorName::Background);
    EXPECT_EQ(norv::ui::backgroundColor(), c.look == Appearance::Dark ? background.dark : background.light);
  }
}

// Without a portal, or with one that does not know the key, the desktop tells nothing and the
// windows keep the look they started with.
TEST_F(ColorSchemeTest, WithoutAPortalTheWindowsKeepTheirLook) {
  for (const bool portalRuns : {false, true}) {
    SCOPED_TRACE(portalRuns ? "a portal without the key" : "no portal");
    if (portalRuns) {
      ASSERT_TRUE(serve());
    }
    heard.clear();
    Theme::instance().setAppearanceOverride(Appearance::Dark);
    PortalColorScheme scheme(bus.connect(QStringLiteral("app")));
    norv::ui::ColorSchemeFollower follower(scheme, Theme::instance());
    // Asked after the follower's read on the same connection, so answered after it.
    PortalColorScheme told(bus.connect(QStringLiteral("app")));
    follow(told);
    ASSERT_TRUE(waitForHeard(1));
    EXPECT_EQ(heard, std::vector<Heard>{std::nullopt});
    QTest::qWait(0);
    EXPECT_EQ(Theme::instance().appearance(), Appearance::Dark);
  }
}

// The user switches the desktop's style while Norv runs: the windows follow at once.
TEST_F(ColorSchemeTest, AChangeWhileRunningIsFollowed) {
  setScheme(1u);
  ASSERT_TRUE(serve());
  PortalColorScheme scheme(bus.connect(QStringLiteral("app")));
  norv::ui::ColorSchemeFollower follower(scheme, Theme::instance());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Theme::instance().appearance() == Appearance::Dark; }, 10000));
  struct Step {
    uint value;
    Appearance look;
  };
  for (const Step step : {Step{2u, Appearance::Light}, Step{1u, Appearance::Dark}, Step{0u, Appearance::Light}}) {
    portal.change(PortalColorScheme::kNamespace, PortalColorScheme::kKey, step.value);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Theme::instance().appearance() == step.look; }, 10000)) << step.value;
  }
}

// The portal tells every setting that changes: only the colour scheme is heard.
TEST_F(ColorSchemeTest, OtherSettingsThePortalTellsAreNotHeard) {
  setScheme(2u);
  ASSERT_TRUE(serve());
  PortalColorScheme scheme(bus.connect(QStringLiteral("app")));
  follow(scheme);
  ASSERT_TRUE(waitForHeard(1));
  portal.change(QStringLiteral("org.gnome.desktop.interface"), PortalColorScheme::kKey, 1u);
  portal.change(PortalColorScheme::kNamespace, QStringLiteral("accent-color"), 1u);
  portal.change(PortalColorScheme::kNamespace, PortalColorScheme::kKey, 1u);
  ASSERT_TRUE(waitForHeard(2));
  QTest::qWait(0);
  EXPECT_EQ(heard, (std::vector<Heard>{ColorSchemePreference::light, ColorSchemePreference::dark}));
}

}  // namespace
