// The settings window: sidebar, pane switch, showing and hiding through the
// window registry, the panes bound to their models, and screenshots.
#include "breaks/BreaksSettingsViewModel.h"
#include "breaks/views/BreakImageSelector.h"
#include "breaks/views/BreakImageThumbnail.h"
#include "breaks/views/BreaksSettingsView.h"
#include "curfew/views/CurfewSettingsView.h"
#include "panes/BoxedList.h"
#include "panes/PaneWidgets.h"
#include "posture/IPostureAvailability.h"
#include "posture/PostureMonitoringSettingsViewModel.h"
#include "posture/PostureMonitoringVideoProcessing.h"
#include "posture/views/PostureMonitoringSettingsView.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/SessionFormView.h"
#include "settings/views/FeedbackView.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/SettingsView.h"
#include "settings/views/SettingsWindowController.h"
#include "settings/views/TroubleshootingView.h"
#include "shell/WindowManager.h"
#include "shell/Windows.h"
#include "tests/settings/support/SettingsWindowFixture.h"
#include "tests/support/FakePostureCalibration.h"
#include "tests/ui/Accessibility.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Form.h"
#include "ui/controls/MessageViews.h"
#include "ui/controls/ProfilePicture.h"
#include "ui/layout/NorvWindow.h"
#include "ui/layout/WindowPlacement.h"
#include "vision/FramePublisher.h"

#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>

#include <sys/stat.h>

#include <algorithm>
#include <climits>

namespace norv::settings {
namespace {

// Lets Qt show what a change showed and lay it out again, as it would before painting: a part
// shown or hidden asks on a later turn, and each layout may post the request of the one around it.
void settleLayout() {
  for (int turn = 0; turn < 4; ++turn) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  QCoreApplication::processEvents();
}

struct SettingsWindow : ::testing::Test {
  test::PaneFakes fakes;
  SettingsPanes panes{fakes.services()};
  SettingsView::PaneFactory factory() {
    return [this](TabType tab) { return panes.make(tab); };
  }
  ui::AccountPictureSource noPicture = test::PaneFakes::accountPicture();
};

TEST_F(SettingsWindow, TabsKeepTheirRawValuesExactly) {
  EXPECT_EQ(tabFromRawValue(QStringLiteral("troubleshooting")), TabType::troubleshooting);
  EXPECT_FALSE(tabFromRawValue(QStringLiteral("Troubleshooting")));
  for (TabType tab : kAllTabs) EXPECT_EQ(tabFromRawValue(rawValue(tab)), tab);
}

TEST_F(SettingsWindow, SidebarSelectsAndEveryTabShowsItsOwnPane) {
  SettingsView view(factory(), noPicture);
  view.resize(900, 700);
  EXPECT_TRUE(view.row(TabType::generalSettings)->isSelected());
  EXPECT_TRUE(qobject_cast<GeneralSettingsView*>(view.pane()));
  // The three bottom rows sit below all the others.
  const int lastTop = view.row(TabType::curfew)->y();
  for (TabType tab : {TabType::troubleshooting, TabType::feedback, TabType::account}) view.row(tab);
  view.show();
  QCoreApplication::processEvents();
  EXPECT_GT(view.row(TabType::troubleshooting)->y(), lastTop + SidebarRow::kHeight);
  EXPECT_GT(view.row(TabType::account)->y(), view.row(TabType::feedback)->y());

  const std::vector<std::pair<TabType, const char*>> expected = {
      {TabType::breaks, "norv::breaks::BreaksSettingsView"},
      {TabType::postureMonitoring, "norv::posture::PostureMonitoringSettingsView"},
      {TabType::trafficMonitoring, "norv::blocking::WebsitesBlockerSettingsView"},
      {TabType::websiteAllowances, "norv::allowances::WebsiteAllowanceSettingsView"},
      {TabType::blockedApplications, "norv::blocking::BlockedApplicationsSettingsView"},
      {TabType::curfew, "norv::curfew::CurfewSettingsView"},
      {TabType::troubleshooting, "norv::settings::TroubleshootingView"},
      {TabType::feedback, "norv::settings::FeedbackView"},
  };
  for (const auto& [tab, className] : expected) {
    QTest::mouseClick(view.row(tab), Qt::LeftButton);
    EXPECT_EQ(view.selectedTab(), tab);
    EXPECT_STREQ(view.pane()->metaObject()->className(), className);
    for (TabType other : kAllTabs) EXPECT_EQ(view.row(other)->isSelected(), other == tab);
  }

  // Unsent feedback is gone after leaving the pane; clicking the selected row keeps it.
  auto* feedback = qobject_cast<FeedbackView*>(view.pane());
  feedback->editor()->setPlainText(QStringLiteral("draft"));
  QTest::mouseClick(view.row(TabType::feedback), Qt::LeftButton);
  EXPECT_EQ(view.pane(), feedback);
  QTest::mouseClick(view.row(TabType::generalSettings), Qt::LeftButton);
  QTest::mouseClick(view.row(TabType::feedback), Qt::LeftButton);
  EXPECT_TRUE(qobject_cast<FeedbackView*>(view.pane())->editor()->toPlainText().isEmpty());
}

TEST_F(SettingsWindow, ClosingHidesTheViewAndReopeningShowsTheSamePane) {
  shell::WindowManager windows;
  SettingsWindowController first(windows, factory(), noPicture);
  SettingsWindowController second(windows, factory(), noPicture);
  first.showSettingsWindow();
  ASSERT_TRUE(first.window());
  // Resizable down to a size that fits 1366 x 768 with a panel; as large as the free area allows.
  EXPECT_EQ(first.window()->minimumSize(), QSize(760, 560));
  EXPECT_GT(first.window()->maximumWidth(), 900);
  const QRect placed =
      ui::placeOnScreen(QSize(900, 700), QSize(760, 560), QGuiApplication::primaryScreen()->availableGeometry());
  EXPECT_EQ(first.window()->size(), placed.size());
  EXPECT_EQ(first.window()->pos(), placed.topLeft());
  // A normal window: the desktop's title bar and controls, no close dot of our own.
  const Qt::WindowFlags flags = first.window()->windowFlags();
  EXPECT_FALSE(flags & Qt::FramelessWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_EQ(first.window()->closeButton(), nullptr);
  EXPECT_FALSE(first.window()->windowTitle().isEmpty());
  // A screen reader meets the window by its title.
  EXPECT_EQ(test::accessibleRole(first.window()), QAccessible::Window);
  EXPECT_EQ(test::accessibleName(first.window()), first.window()->windowTitle());
  first.view().select(TabType::curfew);
  // At most one settings window: the other controller's request does nothing.
  second.showSettingsWindow();
  EXPECT_FALSE(second.window());
  EXPECT_EQ(windows.windows().size(), 1u);

  QWidget* pane = first.view().pane();
  first.window()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first.window());
  EXPECT_FALSE(windows.isOpen(shell::Windows::settings));

  first.showSettingsWindow();
  ASSERT_TRUE(first.window());
  EXPECT_EQ(first.view().selectedTab(), TabType::curfew);
  EXPECT_EQ(first.view().pane(), pane);
  windows.closeAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SettingsWindow, GeneralSwitchesStayPutDuringASession) {
  fakes.state.setIsDeepWorkSessionActive(true);
  SettingsView view(factory(), noPicture);
  auto* general = qobject_cast<GeneralSettingsView*>(view.pane());
  ASSERT_TRUE(general);
  EXPECT_FALSE(general->autoRestartSwitch()->isEnabled());
  EXPECT_FALSE(general->resetButton()->isEnabled());
  EXPECT_TRUE(general->launchAtLoginSwitch()->isEnabled());
  // The default camera was chosen when the pane was shown.
  EXPECT_EQ(fakes.state.settings().cameraSettings.selectedCameraId, "video0");
  EXPECT_EQ(general->cameraPicker()->currentText(), "Integrated Camera");
  fakes.state.setIsDeepWorkSessionActive(false);
  EXPECT_TRUE(general->resetButton()->isEnabled());
  QTest::mouseClick(general->launchAtLoginSwitch(), Qt::LeftButton);
  EXPECT_TRUE(fakes.appItem.registered);
}

// Switching panes never moves the content: every pane sits at the one inset,
// its first row at the pane's leading and top edges (the account form is centred).
TEST_F(SettingsWindow, EveryPaneStartsAtTheSameInset) {
  SettingsView view(factory(), noPicture);
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.resize(900, 700);
  view.show();
  std::optional<QRect> paneArea;
  for (TabType tab : kAllTabs) {
    SCOPED_TRACE(rawValue(tab).toStdString());
    view.select(tab);
    settleLayout();
    QWidget* pane = view.pane();
    const QRect area(pane->mapTo(&view, QPoint(0, 0)), pane->size());
    if (!paneArea) paneArea = area;
    EXPECT_EQ(area, *paneArea);
    EXPECT_EQ(area.left(), SettingsView::kSidebarWidth + 1 + SettingsView::kPaneInset);
    if (tab == TabType::account) continue;
    // What the user sees first: a text, a button or a box (its text sits inside its padding).
    int left = INT_MAX, top = INT_MAX;
    for (QWidget* w : pane->findChildren<QWidget*>()) {
      const bool box =
          qobject_cast<ui::FormCard*>(w) || qobject_cast<panes::BoxedList*>(w) || qobject_cast<ui::TintedBox*>(w);
      if (!w->isVisibleTo(pane) || !(qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || box)) continue;
      const QPoint at = w->mapTo(pane, QPoint(0, 0));
      left = std::min(left, at.x());
      top = std::min(top, at.y());
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
  }
}

TEST_F(SettingsWindow, PostureModesShowTitledAndAChoiceIsStoredAsBefore) {
  fakes.state.editSettings(
      [](core::Settings& s) { s.postureMonitoringSettings.mode = core::PostureMonitoringMode::simple; });
  std::unique_ptr<QWidget> owner(panes.make(TabType::postureMonitoring));
  auto* pane = qobject_cast<posture::PostureMonitoringSettingsView*>(owner.get());
  ASSERT_NE(pane, nullptr);
  QStringList shown;
  for (int i = 0; i < pane->modePicker()->count(); ++i) shown << pane->modePicker()->itemText(i);
  EXPECT_EQ(shown, (QStringList{"Simple", "Medium", "Strict", "Reminder"}));
  EXPECT_EQ(pane->modePicker()->currentText(), "Simple");
  emit pane->modePicker()->activated(3);
  EXPECT_EQ(fakes.state.settings().postureMonitoringSettings.mode, core::PostureMonitoringMode::reminder);
  EXPECT_EQ(core::rawValue(fakes.state.settings().postureMonitoringSettings.mode), "reminder");
  EXPECT_EQ(pane->modePicker()->currentText(), "Reminder");
}

TEST_F(SettingsWindow, EveryPaneHasOneTitleAtOneSize) {
  SettingsView view(factory(), noPicture);
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.resize(900, 700);
  view.show();
  for (TabType tab : kAllTabs) {
    SCOPED_TRACE(rawValue(tab).toStdString());
    view.select(tab);
    QCoreApplication::processEvents();
    ASSERT_NE(view.paneTitle(), nullptr);
    EXPECT_EQ(view.paneTitle()->text(), title(tab));
    EXPECT_TRUE(view.paneTitle()->isVisible());
    EXPECT_EQ(QFontInfo(view.paneTitle()->font()).pixelSize(), 20);
    // Above its pane, and the pane repeats no title of its own.
    EXPECT_LT(view.paneTitle()->mapTo(&view, QPoint(0, 0)).y(), view.pane()->mapTo(&view, QPoint(0, 0)).y());
    for (QLabel* label : view.pane()->findChildren<QLabel*>())
      EXPECT_NE(label->text().compare(title(tab), Qt::CaseInsensitive), 0) << label->text().toStdString();
  }
}

TEST_F(SettingsWindow, WithoutACameraThePickerSaysSoAndKeepsTheStoredChoice) {
  fakes.cameras.list.clear();
  fakes.state.editSettings([](core::Settings& s) { s.cameraSettings.selectedCameraId = "usb-046d"; });
  SettingsView view(factory(), noPicture);
  auto* general = qobject_cast<GeneralSettingsView*>(view.pane());
  ASSERT_TRUE(general);
  EXPECT_EQ(general->cameraPicker()->count(), 1);
  EXPECT_EQ(general->cameraPicker()->currentText(), "No camera found");
  EXPECT_FALSE(general->cameraPicker()->isEnabled());
  EXPECT_EQ(fakes.state.settings().cameraSettings.selectedCameraId, "usb-046d");
  // A camera plugged in shows up the next time the pane refreshes.
  fakes.cameras.list = {{"video0", "Integrated Camera"}};
  fakes.state.editSettings([](core::Settings& s) { s.launchAtLogin = true; });
  EXPECT_TRUE(general->cameraPicker()->isEnabled());
  EXPECT_EQ(general->cameraPicker()->itemText(0), "Integrated Camera");
}

TEST_F(SettingsWindow, BreakImageIsDecodedOnceAndAMissingFileOffersSelectImage) {
  const auto folder = test::makeTempDir("break-image");
  const QString file = QString::fromStdString((folder / "lake.png").string());
  QImage big(1600, 900, QImage::Format_RGB32);
  big.fill(QColor(0x3A7BD5));
  ASSERT_TRUE(big.save(file));

  breaks::BreakImageThumbnails thumbnails;
  auto first = thumbnails.thumbnail(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), breaks::BreakImageThumbnails::kSize);
  thumbnails.thumbnail(file);
  EXPECT_EQ(thumbnails.decodes(), 1);

  // Not an image, then gone: both offer "Choose image…".
  fakes.state.editSettings([&](core::Settings& s) {
    s.breakSettings.mode = core::BreakMode::eyeReliever;
    s.breakSettings.customImagePath = file.toStdString();
  });
  SettingsView view(factory(), noPicture);
  view.select(TabType::breaks);
  auto* breaks = qobject_cast<breaks::BreaksSettingsView*>(view.pane());
  ASSERT_TRUE(breaks);
  EXPECT_TRUE(breaks->imageRow()->selectButton()->isHidden());
  test::writeFile(folder / "lake.png", "not a picture at all");
  std::filesystem::last_write_time(folder / "lake.png",
                                   std::filesystem::last_write_time(folder / "lake.png") + std::chrono::seconds(5));
  fakes.state.editSettings([](core::Settings& s) { s.breakSettings.mode = core::BreakMode::afk; });
  EXPECT_FALSE(breaks->imageRow()->selectButton()->isHidden());
  QFile::remove(file);
  fakes.state.editSettings([](core::Settings& s) { s.breakSettings.mode = core::BreakMode::eyeReliever; });
  EXPECT_FALSE(breaks->imageRow()->selectButton()->isHidden());
  EXPECT_EQ(fakes.state.settings().breakSettings.customImagePath, file.toStdString());
}

// Where the desktop cannot tell a film or slides (no window's full screen under Wayland, no session
// service to ask), the full-screen switch says so and cannot be turned on or off.
TEST_F(SettingsWindow, WhereNothingTellsAFilmTheFullScreenSwitchSaysSo) {
  fakes.state.editSettings([](core::Settings& s) { s.breakSettings.isEnabled = true; });
  for (const bool told : {true, false}) {
    SCOPED_TRACE(told ? "told" : "not told");
    fakes.timer.tellsFilms = told;
    SettingsView view(factory(), noPicture);
    view.select(TabType::breaks);
    auto* breaks = qobject_cast<breaks::BreaksSettingsView*>(view.pane());
    ASSERT_TRUE(breaks);
    ASSERT_NE(breaks->filmsUntold(), nullptr);
    EXPECT_EQ(breaks->filmsUntold()->isVisibleTo(breaks), !told);
    const auto* fullScreen = breaks->waitRows().at(int(breaks::BreaksSettingsViewModel::WaitCause::fullScreen));
    EXPECT_EQ(fullScreen->isEnabled(), told);
    EXPECT_TRUE(breaks->waitRows().at(int(breaks::BreaksSettingsViewModel::WaitCause::call))->isEnabled());
  }
}

// A camera that could not start, as the vision pipeline reports it.
struct NoCamera : posture::IPostureAvailability {
  QString postureUnavailableReason() const override { return QStringLiteral("No camera was found."); }
};

TEST_F(SettingsWindow, PostureRowsFollowTheSwitchAndStayUsableWhenOnlyTheCameraIsMissing) {
  NoCamera noCamera;
  struct Case {
    const char* what;
    bool switchedOn;
    const posture::IPostureAvailability* availability;
    bool rowsUsable;
  };
  const Case cases[] = {
      {"off", false, nullptr, false},
      {"on", true, nullptr, true},
      // The note asks for the reminder mode: its picker must answer.
      {"on without a camera", true, &noCamera, true},
      {"off without a camera", false, &noCamera, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fakes.state.editSettings([&](core::Settings& s) {
      s.postureMonitoringSettings.isEnabled = c.switchedOn;
      s.postureMonitoringSettings.mode = core::PostureMonitoringMode::reminder;
    });
    auto services = fakes.services();
    services.postureAvailability = c.availability;
    SettingsPanes own(services);
    std::unique_ptr<QWidget> owner(own.make(TabType::postureMonitoring));
    auto* pane = qobject_cast<posture::PostureMonitoringSettingsView*>(owner.get());
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->dependentRows().size(), 4);
    for (QWidget* row : pane->dependentRows()) EXPECT_EQ(row->isEnabled(), c.rowsUsable);
    EXPECT_EQ(pane->modePicker()->isEnabled(), c.rowsUsable);
    EXPECT_EQ(pane->frequencyPicker()->isEnabled(), c.rowsUsable);
    EXPECT_TRUE(pane->enableRow()->isEnabled());
    // Switching it on from the pane wakes the rows at once.
    if (!c.switchedOn) {
      pane->enableRow()->control()->click();
      EXPECT_TRUE(pane->modePicker()->isEnabled());
    }
  }
}

// Monitoring runs but the camera never sees the shoulders: the pane says what to change while the
// advice stands, and drops it when it is cleared.
TEST_F(SettingsWindow, PostureFramingAdviceShowsWhileItStands) {
  struct Unframed : posture::IPostureAvailability {
    QString advice =
        QStringLiteral("Tilt the screen towards you or sit further back: your shoulders are out of the camera's view.");
    QString postureUnavailableReason() const override { return {}; }
    QString postureFramingAdvice() const override { return advice; }
  } unframed;
  fakes.state.editSettings([&](core::Settings& s) {
    s.postureMonitoringSettings.isEnabled = true;
    s.postureMonitoringSettings.mode = core::PostureMonitoringMode::simple;
  });
  auto services = fakes.services();
  services.postureAvailability = &unframed;
  SettingsPanes own(services);
  std::unique_ptr<QWidget> owner(own.make(TabType::postureMonitoring));
  auto* pane = qobject_cast<posture::PostureMonitoringSettingsView*>(owner.get());
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(pane->framingNote()->isHidden());
  EXPECT_EQ(pane->framingNote()->text(), unframed.advice);
  EXPECT_TRUE(pane->unavailableNote()->isHidden());
  EXPECT_TRUE(pane->enableRow()->isChecked()) << "monitoring runs: the switch stays on";
  test::renderToPng(*pane, "settings_posture_framing_advice", QSize(560, 520), ui::backgroundColor());
  unframed.advice.clear();
  emit unframed.postureAvailabilityChanged();
  EXPECT_TRUE(pane->framingNote()->isHidden());
}

// Whatever keeps monitoring from scoring is said in the pane: another app on the camera, a dark
// room, a camera at an angle. Shot light and dark at the screen size of a small laptop.
TEST_F(SettingsWindow, EveryReasonMonitoringCannotScoreShowsInThePane) {
  struct Reason : posture::IPostureAvailability {
    QString advice;
    QString postureUnavailableReason() const override { return {}; }
    QString postureFramingAdvice() const override { return advice; }
  } reason;
  fakes.state.editSettings([&](core::Settings& s) {
    s.postureMonitoringSettings.isEnabled = true;
    s.postureMonitoringSettings.mode = core::PostureMonitoringMode::medium;
  });
  auto services = fakes.services();
  services.postureAvailability = &reason;
  for (const auto framing : {vision::PostureFraming::notCalibrated, vision::PostureFraming::offToOneSide,
                             vision::PostureFraming::cameraToTheSide, vision::PostureFraming::tooDark})
    EXPECT_FALSE(posture::PostureMonitoringVideoProcessing::adviceFor(framing).isEmpty());
  for (auto appearance : {ui::Appearance::Light, ui::Appearance::Dark}) {
    test::KitAppearance kit{appearance};
    SettingsPanes own(services);
    std::unique_ptr<QWidget> owner(own.make(TabType::postureMonitoring));
    auto* pane = qobject_cast<posture::PostureMonitoringSettingsView*>(owner.get());
    ASSERT_NE(pane, nullptr);
    const std::string shade = appearance == ui::Appearance::Dark ? "dark" : "light";
    const struct {
      const char* name;
      QString advice;
    } shots[] = {
        {"busy", posture::PostureMonitoringVideoProcessing::cameraBusyAdvice()},
        {"angle", posture::PostureMonitoringVideoProcessing::adviceFor(vision::PostureFraming::cameraToTheSide)},
    };
    for (const auto& shot : shots) {
      reason.advice = shot.advice;
      emit reason.postureAvailabilityChanged();
      EXPECT_FALSE(pane->framingNote()->isHidden());
      EXPECT_EQ(pane->framingNote()->text(), shot.advice);
      test::renderToPng(*pane, std::string("settings_posture_reason_") + shot.name + "_" + shade, QSize(1366, 768),
                        ui::backgroundColor());
    }
  }
}

// A camera picture for the preview: a soft gradient, as a dim room gives.
vision::VideoFrame gradientFrame() {
  auto pixels = std::make_shared<std::vector<std::uint8_t>>(320 * 240 * 3);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      auto* p = pixels->data() + (y * 320 + x) * 3;
      p[0] = static_cast<std::uint8_t>(90 + x / 4), p[1] = static_cast<std::uint8_t>(80 + y / 4), p[2] = 70;
    }
  return vision::VideoFrame(vision::BgrImage{320, 240, 320 * 3, pixels->data(), pixels});
}

// The calibration runs in the posture pane: the camera's picture while measuring, what to do, how
// far it has come; each step answered from the keyboard; each control named for a screen reader.
TEST_F(SettingsWindow, PostureCalibrationRunsInThePaneByKeys) {
  for (auto appearance : {ui::Appearance::Light, ui::Appearance::Dark}) {
    const std::string shade = appearance == ui::Appearance::Dark ? "dark" : "light";
    SCOPED_TRACE(shade);
    test::KitAppearance kit{appearance};
    fakes.state.editSettings([&](core::Settings& s) {
      s.postureMonitoringSettings.isEnabled = true;
      s.postureMonitoringSettings.mode = core::PostureMonitoringMode::simple;
    });
    vision::FramePublisher frames;
    test::FakePostureCalibration calibration;
    calibration.frames = &frames;
    auto services = fakes.services();
    services.postureCalibration = &calibration;
    services.timers = &fakes.clock;
    SettingsPanes own(services);
    std::unique_ptr<QWidget> owner(own.make(TabType::postureMonitoring));
    auto* pane = qobject_cast<posture::PostureMonitoringSettingsView*>(owner.get());
    ASSERT_NE(pane, nullptr);
    pane->resize(560, 760);
    pane->show();
    pane->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pane));
    EXPECT_FALSE(pane->calibrationPanel()->isVisible());

    // Recalibrate by keys: the preview comes, the keyboard is on Cancel.
    pane->recalibrateButton()->setFocus();
    QTest::keyClick(pane->recalibrateButton(), Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(calibration.starts, 1);
    ASSERT_TRUE(pane->calibrationPanel()->isVisible());
    ASSERT_NE(pane->cameraPreview(), nullptr);
    EXPECT_EQ(test::accessibleName(pane->cameraPreview()), "Camera preview");
    EXPECT_EQ(test::accessibleName(pane->calibrationProgress()), "Calibration progress");
    EXPECT_TRUE(pane->cancelCalibrationButton()->hasFocus());
    EXPECT_FALSE(pane->recalibrateButton()->isEnabled());
    frames.publish(gradientFrame());
    calibration.progress = {0.6, vision::PostureCalibrationHold::notStill};
    calibration.set(posture::IPostureCalibration::Step::measuring);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->calibrationProgress()->value(), 60);
    EXPECT_EQ(pane->calibrationStatus()->text(), "Hold still.");
    settleLayout();
    test::renderToPng(*pane, "settings_posture_calibration_measuring_" + shade, QSize(560, 760), ui::backgroundColor());

    // In question: Try again and Keep this pose answer the keyboard.
    calibration.outcome.doubt = vision::PostureCalibrationDoubt::headLow;
    calibration.set(posture::IPostureCalibration::Step::questioned);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->cameraPreview(), nullptr) << "no picture converted once measuring ends";
    EXPECT_TRUE(pane->keepCalibrationButton()->isVisible());
    EXPECT_NE(pane->tryAgainButton()->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_NE(pane->keepCalibrationButton()->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_FALSE(pane->cancelCalibrationButton()->isVisible());
    settleLayout();  // the preview's room goes once the pane is laid out again
    test::renderToPng(*pane, "settings_posture_calibration_questioned_" + shade, QSize(560, 760),
                      ui::backgroundColor());
    QTest::keyClick(pane->keepCalibrationButton(), Qt::Key_Space);
    EXPECT_EQ(calibration.kept, 1);
    EXPECT_EQ(pane->calibrationInstruction()->text(), "Calibrated");
    fakes.clock.advance(posture::PostureMonitoringSettingsViewModel::kDoneShown);
    EXPECT_FALSE(pane->calibrationPanel()->isVisible());

    // Failed: why, and Cancel closes it.
    QTest::keyClick(pane->recalibrateButton(), Qt::Key_Space);
    calibration.outcome = {{}, vision::PostureCalibrationDoubt::none, vision::PostureCalibrationHold::notSeen};
    calibration.set(posture::IPostureCalibration::Step::failed);
    EXPECT_EQ(pane->calibrationStatus()->text(), "Norv couldn't see you. Sit in front of the camera, then try again.");
    settleLayout();  // the preview's room goes once the pane is laid out again
    test::renderToPng(*pane, "settings_posture_calibration_failed_" + shade, QSize(560, 760), ui::backgroundColor());
    pane->cancelCalibrationButton()->click();
    EXPECT_FALSE(pane->calibrationPanel()->isVisible());
    for (auto* button : {pane->recalibrateButton(), pane->tryAgainButton(), pane->keepCalibrationButton(),
                         pane->cancelCalibrationButton()})
      EXPECT_FALSE(test::accessibleName(button).isEmpty()) << test::describeAccessible(button);
  }
}

TEST(PosturePermission, FollowsAnAnswerThatComesLateAndAPaneGoneMeanwhileIsLeftAlone) {
  test::PaneFakes fakes;
  std::vector<posture::NotificationAccess::Answer> asked;  // answers still to come
  int requests = 0;
  auto services = fakes.services();
  services.notificationAccess.status = [&](posture::NotificationAccess::Answer answer) {
    asked.push_back(std::move(answer));
  };
  services.notificationAccess.request = [&](std::function<void()> done) {
    ++requests;
    done();
  };
  services.notificationAccess.openSystemSettings = services.notificationAccess.request;
  SettingsPanes panes(services);

  auto* pane = qobject_cast<posture::PostureMonitoringSettingsView*>(panes.make(TabType::postureMonitoring));
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(asked.size(), 1u);
  // Linux asks no permission: nothing is said before the answer, and nothing is requested.
  EXPECT_FALSE(pane->permissionBlock()->isVisibleTo(pane));
  asked.back()(posture::NotificationPermission::denied);
  EXPECT_TRUE(pane->permissionBlock()->isVisibleTo(pane));
  EXPECT_EQ(pane->permissionButton()->text(), "Check again");
  pane->permissionButton()->click();
  EXPECT_EQ(requests, 0);
  ASSERT_EQ(asked.size(), 2u);  // the answer after the button is asked for
  asked.back()(posture::NotificationPermission::authorized);
  EXPECT_FALSE(pane->permissionBlock()->isVisibleTo(pane));

  // The pane goes before its answer comes: the answer touches nothing.
  delete pane;
  auto* again = panes.make(TabType::postureMonitoring);
  delete again;
  asked.back()(posture::NotificationPermission::authorized);
}

TEST(BreakImage, TheSessionFormReadsItThroughTheBreaksPanesThumbnailsAndAFifoNeverBlocks) {
  const auto folder = test::makeTempDir("break-image-form");
  const std::string picture = (folder / "lake.png").string();
  QImage big(2400, 1600, QImage::Format_RGB32);
  big.fill(QColor(0x3A7BD5));
  ASSERT_TRUE(big.save(QString::fromStdString(picture)));
  const std::string fifo = (folder / "pipe.png").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  // The session form as the sessions pane builds it: over the panes' one set of thumbnails.
  test::PaneFakes fakes;
  auto services = fakes.services();
  sessions::SessionFormView* form = nullptr;
  services.makeSessionsPane = [&](breaks::BreakImageThumbnails& thumbnails) -> QWidget* {
    auto session = core::DeepWorkSession::makeDefault();
    session.breakSettings = {true, core::BreakMode::eyeReliever, 600, 7200, 50, picture};
    form = new sessions::SessionFormView(session, {fakes.picker, fakes.picker, thumbnails, fakes.alerts, {}});
    return form;
  };
  fakes.state.editSettings([&](core::Settings& s) {
    s.breakSettings.mode = core::BreakMode::eyeReliever;
    s.breakSettings.customImagePath = picture;
  });
  SettingsPanes panes(services);
  SettingsView view([&](TabType tab) { return panes.make(tab); }, test::PaneFakes::accountPicture());
  view.select(TabType::deepWorkSessions);
  ASSERT_NE(form, nullptr);
  auto* selector = form->findChild<breaks::BreakImageSelector*>();
  ASSERT_NE(selector, nullptr);
  EXPECT_FALSE(selector->thumbnail()->isHidden());
  // Edits elsewhere in the form and the breaks pane showing the same file decode it no more.
  for (const char* name : {"D", "De", "Dee"}) form->model().edit([&](sessions::SessionFormState& s) { s.name = name; });
  view.select(TabType::breaks);
  EXPECT_FALSE(qobject_cast<breaks::BreaksSettingsView*>(view.pane())->imageRow()->thumbnail()->isHidden());
  EXPECT_EQ(panes.thumbnails().decodes(), 1);

  // A FIFO as the path: refused at once, never read (reading would wait for a writer).
  view.select(TabType::deepWorkSessions);
  selector = form->findChild<breaks::BreakImageSelector*>();
  form->model().edit([&](sessions::SessionFormState& s) { s.breakSettings.customImagePath = fifo; });
  EXPECT_TRUE(selector->thumbnail()->isHidden());
  EXPECT_FALSE(selector->selectButton()->isHidden());
  EXPECT_EQ(form->model().state().breakSettings.customImagePath, fifo);
}

TEST_F(SettingsWindow, TheAccountRowShowsTheAccountsPictureRoundOnceOneIsFound) {
  for (const bool found : {true, false}) {
    SCOPED_TRACE(found ? "picture" : "none");
    SettingsView view(factory(),
                      test::PaneFakes::accountPicture(found ? std::optional(QColor(Qt::red)) : std::nullopt));
    view.setAttribute(Qt::WA_DontShowOnScreen);
    auto* picture = view.row(TabType::account)->findChild<ui::ProfilePicture*>(QStringLiteral("account-picture"));
    ASSERT_NE(picture, nullptr);
    QSignalSpy finished(picture, &ui::ProfilePicture::lookupFinished);
    view.show();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(picture->picture().isNull(), !found);
    EXPECT_EQ(picture->placeholder()->isVisibleTo(picture), !found);
    SidebarRow* row = view.row(TabType::account);
    const QImage image = test::renderWidget(*row);  // as the sidebar paints it
    const QPoint corner = picture->mapTo(row, QPoint(0, 0));
    const QColor centre = image.pixelColor(corner + QPoint(picture->width() / 2, picture->height() / 2));
    EXPECT_EQ(test::near(centre, Qt::red, 8), found);
    EXPECT_FALSE(test::near(image.pixelColor(corner + QPoint(1, 1)), Qt::red, 60)) << "round: the corner stays clear";
  }
}

// The sidebar's icons are symbolic: drawn in the text colour of the look, on
// the sidebar itself, with no coloured tile behind them.
TEST_F(SettingsWindow, SidebarIconsAreSymbolicInBothLooks) {
  for (auto look : {ui::Appearance::Light, ui::Appearance::Dark}) {
    const bool dark = look == ui::Appearance::Dark;
    SCOPED_TRACE(dark ? "dark" : "light");
    test::KitAppearance kit{look};
    SettingsView view(factory(), noPicture);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(900, 700);
    view.show();
    QCoreApplication::processEvents();
    const QImage image = view.grab().toImage();
    test::saveForReview(image.copy(0, 0, SettingsView::kSidebarWidth, image.height()),
                        QString::fromLatin1(dark ? "settings_sidebar_dark" : "settings_sidebar_light"));
    for (TabType tab : kAllTabs) {
      if (tab == TabType::account || tab == TabType::generalSettings) continue;  // the selected row is tinted
      SCOPED_TRACE(title(tab).toStdString());
      SidebarRow* row = view.row(tab);
      // The glyph's 24 x 24 slot, as the sidebar shows it.
      const QRect slot(row->mapTo(&view, QPoint(int(ui::Padding::m), (row->height() - 24) / 2)), QSize(24, 24));
      const QColor behind = image.pixelColor(slot.topLeft());
      int inked = 0;
      for (int y = slot.top(); y <= slot.bottom(); ++y)
        for (int x = slot.left(); x <= slot.right(); ++x) {
          const QColor p = image.pixelColor(x, y);
          const int chroma = std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()});
          EXPECT_LE(chroma, 24) << "grey: no coloured tile";
          inked += ui::contrastRatio(p, behind) >= 3.0;
        }
      EXPECT_GT(inked, 20) << "the glyph stands out";
    }
  }
}

// The colour most of `area` has: what the text there is drawn on.
QColor mostCommon(const QImage& image, const QRect& area) {
  QHash<QRgb, int> counts;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) best = it.key(), most = it.value();
  return QColor::fromRgb(best);
}

struct SettingsScreenshots : ::testing::TestWithParam<std::tuple<ui::Appearance, QSize>> {
  test::KitAppearance kit{std::get<0>(GetParam())};
  test::PaneFakes fakes;
  SettingsPanes panes{fakes.services()};
};

// Every pane as the window shows it, in both looks and at two window sizes (the
// second as on a 1366x768 screen): written for review, and every text on it
// measured on the rendered pixels against what lies behind it.
TEST_P(SettingsScreenshots, EveryPaneInTheWindowReads) {
  const QSize size = std::get<1>(GetParam());
  const auto folder = test::makeTempDir("break-shot");
  const QString image = QString::fromStdString((folder / "forest.png").string());
  QImage picture(640, 360, QImage::Format_RGB32);
  picture.fill(QColor(0x2E8B57));
  ASSERT_TRUE(picture.save(image));
  fakes.daemon.enabled = true;     // the General pane's "Running" status
  fakes.timer.tellsFilms = false;  // the Breaks pane's note where nothing tells a film
  fakes.state.editSettings([&](core::Settings& s) {
    s.breakSettings.isEnabled = true;
    s.breakSettings.mode = core::BreakMode::eyeReliever;
    s.breakSettings.customImagePath = image.toStdString();
    s.curfewSettings.isEnabled = true;
    s.postureMonitoringSettings.mode = core::PostureMonitoringMode::reminder;
    s.launchAtLogin = true;
    s.websiteBlockerSettings.useCustomWebsiteShieldPage = true;
    s.websiteBlockerSettings.customRedirectURL = "file:///home/ada/Pages/Back%20to%20work.html";
    s.websiteBlockerSettings.domainsToBlock = {{core::Uuid::random(), "youtube.com"}};
  });
  auto writing = core::DeepWorkSession::makeDefault();
  writing.name = "Writing & research";
  writing.breakSettings.isEnabled = true;
  writing.websiteBlockerSettings.isEnabled = true;
  fakes.sessions.addSession(writing);
  auto morning = core::DeepWorkSession::makeDefault();
  morning.name = "Morning focus";
  morning.durationInSeconds = 5400;
  morning.isRepeating = true;
  fakes.sessions.addSession(morning);
  // "Morning focus" runs: its card counts down, the other one says why it can't start.
  fakes.sessionsManager.storedId = morning.id().toString();
  fakes.sessionsManager.storedExpiry = core::iso8601String(fakes.clock.wallNow() + std::chrono::minutes(40));
  SettingsView view([this](TabType tab) { return panes.make(tab); },
                    test::PaneFakes::accountPicture(QColor(0x6A, 0x8C, 0xAF)));
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.resize(size);
  auto* account = view.row(TabType::account)->findChild<ui::ProfilePicture*>(QStringLiteral("account-picture"));
  ASSERT_NE(account, nullptr);
  QSignalSpy pictureFound(account, &ui::ProfilePicture::lookupFinished);
  view.show();
  ASSERT_TRUE(pictureFound.wait(5000));
  const std::string suffix = std::string(std::get<0>(GetParam()) == ui::Appearance::Dark ? "_dark" : "_light") +
                             (size == QSize(1366, 768) ? "_1366x768" : "");
  for (TabType tab : kAllTabs) {
    SCOPED_TRACE(rawValue(tab).toStdString());
    view.select(tab);
    if (auto* feedback = qobject_cast<FeedbackView*>(view.pane()))
      feedback->editor()->setPlainText(QStringLiteral("The break reminder came twice after I woke the laptop."));
    if (auto* trouble = qobject_cast<TroubleshootingView*>(view.pane())) {
      trouble->codeField()->setText(QStringLiteral("NORV#0000"));
      emit trouble->codeField()->textEdited(trouble->codeField()->text());
      trouble->executeButton()->click();
    }
    // The pane is shown on the next turn (then it loads its content), and laid out on the one after.
    settleLayout();
    const QImage shot =
        test::renderToPng(view, "settings_" + rawValue(tab).toStdString() + suffix, size, ui::backgroundColor());
    ASSERT_FALSE(shot.isNull());
    for (const QLabel* label : view.findChildren<QLabel*>())
      EXPECT_FALSE(label->text().contains(QStringLiteral("not available"))) << label->text().toStdString();
    // Every text of the pane and its title (labels, and the add rows' painted text) reads at 4.5:1,
    // large text at 3:1, on what lies behind it.
    QList<QWidget*> texts;
    for (QLabel* label : view.findChildren<QLabel*>())
      if (!label->text().isEmpty() && label->pixmap().isNull() &&
          (view.pane()->isAncestorOf(label) || label == view.paneTitle()))
        texts << label;
    for (panes::AddRow* add : view.pane()->findChildren<panes::AddRow*>()) texts << add;
    for (QWidget* text : texts) {
      if (!text->isVisibleTo(&view) || text->width() < 4 || text->height() < 4) continue;
      const QRect area(text->mapTo(&view, QPoint(0, 0)), text->size());
      if (!QRect(QPoint(0, 0), shot.size()).contains(area)) continue;  // scrolled out of the window
      const QFont font = text->font();
      const int pixels = QFontInfo(font).pixelSize();
      const bool large = pixels >= 24 || (pixels >= 19 && font.weight() >= QFont::DemiBold);
      const QColor behind = mostCommon(shot, area);
      const auto* label = qobject_cast<QLabel*>(text);
      EXPECT_GE(test::inkContrast(shot, area, behind), large ? 3.0 : 4.5)
          << (label ? label->text() : static_cast<panes::AddRow*>(text)->text()).toStdString();
    }
  }
  // The window at its smallest (a 1366 x 768 screen with a panel has room for more).
  view.resize(SettingsWindowController::kMinimumWidth, SettingsWindowController::kMinimumHeight);
  for (TabType tab : kAllTabs) {
    view.select(tab);
    settleLayout();
    EXPECT_FALSE(test::renderToPng(view, "settings_" + rawValue(tab).toStdString() + "_smallest" + suffix, view.size(),
                                   ui::backgroundColor())
                     .isNull());
  }
}

INSTANTIATE_TEST_SUITE_P(AppearancesAndScreens, SettingsScreenshots,
                         ::testing::Combine(::testing::Values(ui::Appearance::Light, ui::Appearance::Dark),
                                            ::testing::Values(QSize(900, 700), QSize(1366, 768))));

}  // namespace
}  // namespace norv::settings
