// Every break screen drawn for review, light and dark: the four overlay contents,
// the panel countdown and the reminder card; with the checks a user would make.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "breaks/BreakOverlayViewModel.h"
#include "breaks/views/BreakOverlayContents.h"
#include "breaks/views/BreakOverlayView.h"
#include "breaks/views/BreakReminderView.h"
#include "core/time/ManualClock.h"
#include "shell/SystemStateManager.h"
#include "shell/WindowManager.h"
#include "shell/countdown/RemainingTimeCountdownPanelView.h"
#include "tests/support/EnglishPlurals.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeBreakScheduler.h"
#include "tests/support/FakeCameraRig.h"
#include "tests/support/FakeExerciseChain.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/KitTesting.h"
#include "tests/ui/Render.h"
#include "ui/DesignTokens.h"
#include "vision/MatFrames.h"
#include "vision/camera/CameraClient.h"
#include "vision/views/WorkoutDemoView.h"

namespace norv::breaks {
namespace {

using core::BreakMode;
using ui::Appearance;
using namespace std::chrono_literals;

// Every case checks formattedBreakTime twice, once against the literal text and once against
// shell::formatRemainingTime for the same seconds left, so a change to either formatter alone
// fails here; 3600 left gives the hour form "01:00:00" while 3599 of the same 3600 gives "59:59".
TEST(BreakTimeFormats, AsTheCountdownsShowThem) {
  struct Case {
    qint64 left, length;
    const char* text;
  } cases[] = {{1200, 1200, "20:00"},
               {3599, 3599, "59:59"},
               {0, 300, "00:00"},
               {3600, 3600, "01:00:00"},
               {3599, 3600, "59:59"}};  // one form from what is left, as every countdown
  for (const Case& c : cases) {
    EXPECT_EQ(formattedBreakTime(c.left, c.length), c.text) << c.left << "/" << c.length;
    EXPECT_EQ(formattedBreakTime(c.left, c.length), shell::formatRemainingTime(c.left)) << "the panel's form";
  }
  // Kept in scope while the instruction HTML is built, since the expected strings need "jack" for
  // a count of 1 and "jacks" for 12, 1234 and 5.
  test::EnglishPlurals english;
  EXPECT_EQ(exerciseInstructionHtml(1, 45), "Do <b>1</b> jumping jack to dismiss the window or wait <b>00:45</b>.");
  EXPECT_EQ(exerciseInstructionHtml(12, 45), "Do <b>12</b> jumping jacks to dismiss the window or wait <b>00:45</b>.");
  // A large count is written as plain digits, and a wait of zero still reads "00:00".
  EXPECT_EQ(exerciseInstructionHtml(1234, 0),
            "Do <b>1234</b> jumping jacks to dismiss the window or wait <b>00:00</b>.");
  EXPECT_EQ(exerciseInstructionHtml(5, 1200), "Do <b>5</b> jumping jacks to dismiss the window or wait <b>20:00</b>.");
}

TEST(WorkoutDemo, PlaysOurClipMutedAndLooping) {
  // WA_DontShowOnScreen lets show() run layout and start the media without putting a window on the
  // desktop.
  vision::WorkoutDemoView demo;
  demo.setAttribute(Qt::WA_DontShowOnScreen);
  demo.show();
  QMediaPlayer* player = demo.player();
  EXPECT_TRUE(player->audioOutput()->isMuted());
  EXPECT_EQ(player->loops(), int(QMediaPlayer::Infinite));
  // The media back end decodes on threads of its own.
  EXPECT_TRUE(test::eventually(
      [&] {
        QCoreApplication::processEvents();
        // Any error also ends the wait, so a clip that fails to load does not use up the ten
        // seconds; the error is checked on its own just after, which prints errorString on
        // failure.
        return player->mediaStatus() == QMediaPlayer::LoadedMedia ||
               player->mediaStatus() == QMediaPlayer::BufferingMedia ||
               player->mediaStatus() == QMediaPlayer::BufferedMedia || player->error() != QMediaPlayer::NoError;
      },
      std::chrono::seconds(10)));
  EXPECT_EQ(player->error(), QMediaPlayer::NoError) << player->errorString().toStdString();
  // duration() is in milliseconds, so this asks for more than one second of clip.
  EXPECT_GT(player->duration(), 1000) << "our two-second clip";
  // The view paints the clip's frames itself.
  EXPECT_TRUE(test::eventually(
      [&] {
        QCoreApplication::processEvents();
        // currentFrame() stays null until the view has received a decoded frame to paint.
        return !demo.currentFrame().isNull();
      },
      std::chrono::seconds(10)));
}

// Nothing to show: the view steps out of the layout instead of leaving a blank slot.
TEST(WorkoutDemo, AClipThatCannotPlayLeavesNoEmptySlot) {
  const auto folder = test::makeTempDir("clip");
  const auto broken = folder / "broken.mp4";
  // The file has a video's suffix but holds plain text, so the player gets a source it cannot
  // decode.
  test::writeFile(broken, "not a video");
  QWidget column;
  auto* stack = new QVBoxLayout(&column);
  auto* demo = new vision::WorkoutDemoView(&column, QUrl::fromLocalFile(QString::fromStdString(broken.string())));
  stack->addWidget(demo);
  auto* text = new QLabel(QStringLiteral("Do 12 jumping jacks"), &column);
  stack->addWidget(text);
  column.setAttribute(Qt::WA_DontShowOnScreen);
  column.show();
  // ASSERT rather than EXPECT: the checks on visibility and size mean nothing while the clip is
  // still loading.
  ASSERT_TRUE(test::eventually(
      [&] {
        QCoreApplication::processEvents();
        return !demo->canPlay();
      },
      std::chrono::seconds(10)));
  EXPECT_FALSE(demo->isVisible());
  // adjustSize recomputes the column after the demo was hidden, so sizeHint reflects only the
  // label.
  column.adjustSize();
  EXPECT_LT(column.sizeHint().height(), 100) << "no 360 px slot above the text";
}

// Each test runs once per Appearance; SetUp forces the theme's look and TearDown clears the
// override so tests outside this suite see the default again.
class BreakScreens : public ::testing::TestWithParam<Appearance> {
 protected:
  test::EnglishPlurals english;
  void SetUp() override { ui::Theme::instance().setAppearanceOverride(GetParam()); }
  void TearDown() override { ui::Theme::instance().setAppearanceOverride(std::nullopt); }
  std::string name(const std::string& base) const {
    // Light and dark renders of the same screen get separate file names, such as
    // "break_overlay_normal_dark".
    return base + (GetParam() == Appearance::Dark ? "_dark" : "_light");
  }
  // Builds a view model from fresh settings; ownership of the exercise chain moves into the model,
  // while fakeChain keeps a raw pointer that is only valid as long as the returned model lives.
  std::unique_ptr<BreakOverlayViewModel> model(BreakMode mode, std::int64_t duration, std::int64_t repetitions = 12,
                                               std::optional<std::string> image = std::nullopt) {
    core::BreakSettings s;
    s.mode = mode;
    s.breakDurationInSeconds = duration;
    s.numberOfRepetitionsNeeded = repetitions;
    s.customImagePath = image;
    auto chain = std::make_unique<test::FakeExerciseChain>();
    fakeChain = chain.get();
    auto m = std::make_unique<BreakOverlayViewModel>(
        s, BreakOverlayViewModel::Services{rig.client, lockState, clock, clock}, std::move(chain));
    return m;
  }
  // The view lives only inside this call, so every check needing live widgets belongs in
  // `prepare`; only the returned image and values copied out by the lambda survive.
  QImage shoot(BreakOverlayViewModel& m, const std::string& base, std::function<void(BreakOverlayView&)> prepare = {},
               QSize size = QSize(1280, 800)) {
    BreakOverlayView view(m, clock, [](QWidget* parent) { return new vision::WorkoutDemoView(parent); });
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.show();
    // Events are processed once before `prepare` so the view has laid out its content before
    // geometry is read.
    QCoreApplication::processEvents();
    if (prepare) prepare(view);
    // The view is rendered over black, matching the overlay's own background.
    return test::renderToPng(view, name(base), size, Qt::black);
  }

  // A picture from the camera, once the preview listens.
  void showCameraPicture() {
    // 360 rows by 480 columns of 8-bit three-channel pixels, 4:3; the first channel rises from 140
    // at the top row to 199 at the bottom (140 + 359 / 6), giving a vertical gradient.
    cv::Mat frame(360, 480, CV_8UC3);
    for (int y = 0; y < frame.rows; ++y) frame.row(y).setTo(cv::Scalar(140 + y / 6, 110, 80));
    rig.source.capture(vision::frameOf(frame));
    // Draining the camera delivers the captured frame to whatever preview is listening.
    rig.camera.drain();
  }

  core::ManualClock clock;
  test::FakeCameraRig rig;
  // Declared after rig because it reads rig.systemState when constructed; members initialise in
  // declaration order.
  ScreenLockState lockState{rig.systemState};
  test::FakeExerciseChain* fakeChain = nullptr;
};

// Whether any pixel in `area` differs clearly from black.
bool drawsIn(const QImage& image, QRect area) {
  // Samples every second pixel in both directions, bottom and right edges included; a gray value
  // above 60 counts as drawn.
  for (int y = area.top(); y <= area.bottom(); y += 2)
    for (int x = area.left(); x <= area.right(); x += 2)
      if (qGray(image.pixel(x, y)) > 60) return true;
  return false;
}

// Maps the widget's origin into root's coordinates and keeps its size, so the rect can be compared
// with a render of root.
QRect areaIn(const QWidget& widget, const QWidget& root) { return {widget.mapTo(&root, QPoint()), widget.size()}; }

// A card on the black overlay is dark in both looks (no light patch) and its
// text reads on it.
void expectDarkCardWithReadableText(const QImage& image, const QRect& card) {
  SCOPED_TRACE(card.x());
  // Sampled 6 px inside the top-left corner so the colour comes from the card's fill rather than
  // its edge.
  const QColor fill = image.pixelColor(card.left() + 6, card.top() + 6);
  EXPECT_LT(fill.lightness(), 60) << fill.name().toStdString();
  EXPECT_EQ(fill.rgb(), overlayCardColors().fill.rgb());
  // The text area, 8 px in from every side, must reach a contrast of at least 4.5 against the
  // fill.
  EXPECT_GE(test::inkContrast(image, card.adjusted(8, 8, -8, -8), fill), 4.5);
}

TEST_P(BreakScreens, NormalContent) {
  auto m = model(BreakMode::normal, 1200);
  m->startBreak();
  QImage image = shoot(*m, "break_overlay_normal", [](BreakOverlayView& v) {
    auto* content = qobject_cast<NormalBreakModeOverlayView*>(v.content());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->countdownText(), "20:00");
  });
  // For the 1280 x 800 render, a 280 x 200 box around the centre must show text and the top-left
  // corner must stay black.
  EXPECT_TRUE(drawsIn(image, QRect(500, 300, 280, 200))) << "white text in the middle";
  EXPECT_FALSE(drawsIn(image, QRect(0, 0, 200, 200))) << "black around it";
}

TEST_P(BreakScreens, AwayContentWithThePausedCard) {
  auto m = model(BreakMode::afk, 3599);
  // The camera client is started before the break so the away content begins with the camera on.
  rig.client.start();
  m->startBreak();
  m->handleFace(true);
  QRect cardArea;
  QImage image = shoot(*m, "break_overlay_afk", [&cardArea](BreakOverlayView& v) {
    auto* content = qobject_cast<AFKBreakModeOverlayView*>(v.content());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->countdownText(), "59:59");
    EXPECT_TRUE(content->shouldShowCameraAlert()) << "shown at once for a user on camera";
    // The alert's animation is jumped to its end so the card sits at its final place and full
    // opacity before geometry is read.
    content->alertAnimation()->setCurrentTime(content->alertAnimation()->duration());
    const QRect card = content->cameraAlert()->geometry();
    // bottom() is top + height - 1, so height - bottom - 1 is the gap below the card; a content
    // 800 high with the card's last row at 767 gives 32.
    EXPECT_EQ(content->height() - card.bottom() - 1, 32) << "32 above the bottom edge";
    EXPECT_EQ(card.right(), content->width() - 1) << "at the trailing edge";
    EXPECT_LE(card.width(), 340);
    EXPECT_TRUE(content->cameraAlert()->isVisible());
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(content->cameraAlert()->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
    // The card's rect is copied out in the overlay's coordinates because the view is gone once
    // shoot returns.
    cardArea = areaIn(*content->cameraAlert(), v);
  });
  EXPECT_TRUE(drawsIn(image, QRect(1000, 640, 250, 100))) << "the card at the bottom right";
  expectDarkCardWithReadableText(image, cardArea);
}

TEST_P(BreakScreens, ExerciseContentWithAndWithoutCamera) {
  auto off = model(BreakMode::exercise, 300);
  off->startBreak();
  QRect notice;
  const QImage noCamera = shoot(*off, "break_overlay_exercise_no_camera", [&notice](BreakOverlayView& v) {
    auto* content = qobject_cast<ExerciseBreakModeOverlayView*>(v.content());
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->values().isCameraOn);
    // Without the camera the exercise instruction is only the wait, here 300 s as "05:00", and no
    // demonstration view is created.
    EXPECT_EQ(content->instructionText(), "05:00");
    EXPECT_TRUE(v.findChildren<vision::WorkoutDemoView*>().isEmpty());
    ASSERT_NE(content->noCameraNotice(), nullptr);
    notice = areaIn(*content->noCameraNotice(), v);
  });
  expectDarkCardWithReadableText(noCamera, notice);

  auto on = model(BreakMode::exercise, 45);
  rig.client.start();
  on->startBreak();
  QRect warning;
  const QImage camera = shoot(*on, "break_overlay_exercise_camera", [this, &warning](BreakOverlayView& v) {
    // The picture is sent from inside `prepare`, once the view and its preview exist to receive
    // it.
    showCameraPicture();
    auto* content = qobject_cast<ExerciseBreakModeOverlayView*>(v.content());
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->values().isCameraOn);
    EXPECT_EQ(content->instructionText(), "Do 12 jumping jacks to dismiss the window or wait 00:45.");
    ASSERT_EQ(v.findChildren<vision::WorkoutDemoView*>().size(), 1);
    auto* demo = v.findChildren<vision::WorkoutDemoView*>().front();
    EXPECT_EQ(demo->size(), QSize(640, 360));
    EXPECT_TRUE(test::eventually(
        [&] {
          QCoreApplication::processEvents();
          return !demo->currentFrame().isNull();
        },
        std::chrono::seconds(10)))
        << "the demonstration shows in the picture";
    // The warning reads whole: its card is as tall as its wrapped text.
    auto* warningText = v.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively);
    for (auto* label : v.findChildren<QLabel*>())
      if (label->text() == ExerciseBreakModeOverlayView::kFullBody) warningText = label;
    ASSERT_NE(warningText, nullptr);
    // A wrapped label at least as tall as heightForWidth at its width shows every line of its
    // text.
    EXPECT_GE(warningText->height(), warningText->heightForWidth(warningText->width()));
    ASSERT_NE(content->fullBodyWarning(), nullptr);
    warning = areaIn(*content->fullBodyWarning(), v);
  });
  expectDarkCardWithReadableText(camera, warning);
}

// The count falls with each repetition; a user whose feet are out of view is asked to step back,
// and the card reads whole with either text.
TEST(ExerciseOverlay, TheCountFallsAndFeetOutOfViewAskToStepBack) {
  test::EnglishPlurals english;
  vision::FramePublisher frames;
  // Per the checks that follow, the fourth flag set hides the warning card and the fifth switches
  // its text from kFullBody to kStepBack.
  ExerciseBreakModeOverlayView view({true, 12, 45, false, false}, frames, {});
  view.resize(1440, 900);
  EXPECT_EQ(view.warningText(), ExerciseBreakModeOverlayView::kFullBody);
  view.setValues({true, 11, 44, false, true});
  EXPECT_EQ(view.instructionText(), "Do 11 jumping jacks to dismiss the window or wait 00:44.");
  EXPECT_EQ(view.warningText(), ExerciseBreakModeOverlayView::kStepBack);
  for (auto* label : view.fullBodyWarning()->findChildren<QLabel*>())
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
  view.setValues({true, 10, 43, true, false});
  EXPECT_TRUE(view.fullBodyWarning()->isHidden());
}

// A laptop's 1366 x 768 screen with GNOME's "Large text" (a scale of 1.25): 1093 x 614 for the overlay.
const QSize kLaptopWithLargeText(1093, 614);

// The camera's picture and the demonstration start on one line, on a laptop's screen as on a larger
// one; the clip shows at its own size, not blown up. On a 1366 x 768 screen with larger text the two
// (1,126 px side by side) shrink alike, keeping their shapes, and the words under them read whole.
TEST_P(BreakScreens, ExerciseCameraBoxBesideTheDemonstration) {
  for (QSize size : {QSize(1440, 900), QSize(1366, 768), kLaptopWithLargeText}) {
    SCOPED_TRACE(size.width());
    // A fresh model for each size, which also rebinds fakeChain to the new chain.
    auto on = model(BreakMode::exercise, 45);
    rig.client.start();
    on->startBreak();
    const std::string base =
        "break_overlay_exercise_camera_" + std::to_string(size.width()) + "x" + std::to_string(size.height());
    shoot(
        *on, base,
        [this, size](BreakOverlayView& v) {
          showCameraPicture();
          auto* content = qobject_cast<ExerciseBreakModeOverlayView*>(v.content());
          ASSERT_NE(content, nullptr);
          ASSERT_NE(content->cameraBox(), nullptr);
          ASSERT_NE(content->demonstration(), nullptr);
          const QRect box = areaIn(*content->cameraBox(), v);
          const QRect demo = areaIn(*content->demonstration(), v);
          EXPECT_EQ(box.top(), demo.top());
          // right() is inclusive, so a value below demo.left() means the two rects do not overlap.
          EXPECT_LT(box.right(), demo.left()) << "side by side";
          EXPECT_GT(box.top(), 20) << "the band is centred, not stuck to the top";
          // Everything fits the screen.
          for (QWidget* w :
               {content->cameraBox(), static_cast<QWidget*>(content->demonstration()), content->fullBodyWarning()})
            EXPECT_TRUE(v.rect().contains(areaIn(*w, v))) << w->metaObject()->className();
          EXPECT_TRUE(test::eventually(
              [&] {
                QCoreApplication::processEvents();
                return !qobject_cast<vision::WorkoutDemoView*>(content->demonstration())->currentFrame().isNull();
              },
              std::chrono::seconds(10)));
          const QSize picture = content->cameraBox()->size(), clip = content->demonstration()->size();
          // Only the smallest screen forces a scale below 1; 4:3 within 0.05 means a 480 x 360 box
          // gives 480 * 3 / 360 = 4.0, and the clip must keep 16:9.
          if (size == kLaptopWithLargeText) {
            EXPECT_EQ(v.size(), size) << "the overlay keeps the screen's size";
            EXPECT_LT(content->scale(), 1.0);
            EXPECT_NEAR(picture.width() * 3.0 / picture.height(), 4.0, 0.05);
            EXPECT_NEAR(clip.width() * 9.0 / clip.height(), 16.0, 0.1);
            for (QLabel* label : v.findChildren<QLabel*>()) {
              if (!label->isVisible()) continue;
              EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
            }
          } else {
            // On the larger screens the clip's widget matches its decoded frame size, so it is
            // shown at its own size.
            EXPECT_EQ(qobject_cast<vision::WorkoutDemoView*>(content->demonstration())->currentFrame().size(), clip);
          }
        },
        size);
  }
}

// A laptop's 1366 x 768 screen, at the usual text size and larger: every overlay fits, nothing cut
// at the edges.
TEST_P(BreakScreens, EveryOverlayOnALaptopScreen) {
  struct Case {
    const char* name;
    BreakMode mode;
    bool camera;
    bool face;
  } cases[] = {{"normal", BreakMode::normal, false, false},
               {"afk", BreakMode::afk, true, true},
               {"exercise_no_camera", BreakMode::exercise, false, false},
               {"eye_relief", BreakMode::eyeReliever, false, false}};
  // Two laptop sizes times four cases give eight renders, each named by mode and size.
  for (const QSize laptop : {QSize(1366, 768), kLaptopWithLargeText})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(laptop.width()));
      auto m = model(c.mode, 1200);
      if (c.camera) rig.client.start();
      m->startBreak();
      if (c.face) m->handleFace(true);
      shoot(
          *m,
          std::string("break_overlay_") + c.name + "_" + std::to_string(laptop.width()) + "x" +
              std::to_string(laptop.height()),
          [laptop](BreakOverlayView& v) {
            EXPECT_EQ(v.size(), laptop);
            // Only the away content has the alert animation; finishing it puts the card's labels
            // at their final place before they are checked.
            if (auto* afk = qobject_cast<AFKBreakModeOverlayView*>(v.content()))
              afk->alertAnimation()->setCurrentTime(afk->alertAnimation()->duration());
            for (QLabel* label : v.findChildren<QLabel*>()) {
              if (!label->isVisible()) continue;
              const QRect area = areaIn(*label, v);
              EXPECT_TRUE(v.rect().contains(area)) << label->text().toStdString();
              // Word-wrapped labels may be narrower than their size hint and grow taller instead,
              // so only single-line labels must reach their hinted width.
              if (!label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << "not squeezed: " << label->text().toStdString();
              }
            }
          },
          laptop);
    }
}

// Whatever the break's mode, its countdown reads as the panel's does.
TEST_P(BreakScreens, OneTimerFormatEverywhere) {
  // Each mode gets its own model and view built without a demonstration factory; the empty QString
  // for an unknown content makes a mismatch fail rather than pass.
  const auto countdownOf = [this](BreakMode mode) {
    auto m = model(mode, 1200);
    m->startBreak();
    BreakOverlayView view(*m, clock);
    if (auto* c = qobject_cast<NormalBreakModeOverlayView*>(view.content())) return c->countdownText();
    if (auto* c = qobject_cast<AFKBreakModeOverlayView*>(view.content())) return c->countdownText();
    if (auto* c = qobject_cast<EyeRelieverBreakModeOverlayView*>(view.content())) return c->countdownText();
    // Without the camera the exercise instruction holds only the wait, so it compares directly
    // with the panel's text.
    if (auto* c = qobject_cast<ExerciseBreakModeOverlayView*>(view.content())) return c->instructionText();
    return QString();
  };
  shell::RemainingTimeCountdownPanelView panel(shell::kBreakEndsIn, 1200, 1200, clock);
  EXPECT_EQ(panel.countdownText(), "20:00");
  for (BreakMode mode : {BreakMode::normal, BreakMode::afk, BreakMode::eyeReliever, BreakMode::exercise})
    EXPECT_EQ(countdownOf(mode), panel.countdownText()) << int(mode);
}

TEST_P(BreakScreens, EyeReliefContentOnItsPictureOrOnBlack) {
  const auto folder = test::makeTempDir("eye");
  const QString path = QString::fromStdString((folder / "sky.png").string());
  QImage sky(800, 500, QImage::Format_RGB32);
  QPainter p(&sky);
  QLinearGradient gradient(0, 0, 0, 500);
  gradient.setColorAt(0, QColor(0x3A, 0x6E, 0xA5));
  gradient.setColorAt(1, QColor(0xF2, 0xB8, 0x8B));
  p.fillRect(sky.rect(), gradient);
  // The painter is ended before saving so every fill is in the image when it is written.
  p.end();
  sky.save(path);

  auto withImage = model(BreakMode::eyeReliever, 1200, 12, path.toStdString());
  withImage->startBreak();
  QImage image = shoot(*withImage, "break_overlay_eye_relief", [](BreakOverlayView& v) {
    auto* content = qobject_cast<EyeRelieverBreakModeOverlayView*>(v.content());
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->hasBackgroundImage());
    EXPECT_EQ(content->countdownText(), "20:00");
    // What the break is and that it ends by itself, above and below the countdown.
    EXPECT_EQ(content->titleLabel()->text(), "Eye relief break");
    EXPECT_EQ(content->hintLabel()->text(), "Look at something far away. This ends by itself.");
    for (QLabel* label : {content->titleLabel(), content->hintLabel()}) EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(content->accessibleName(), content->titleLabel()->text());
    EXPECT_EQ(content->accessibleDescription(), content->hintLabel()->text());
  });
  // The gradient's top colour has a gray value of about 100, above the 60 threshold, so a covered
  // corner counts as drawn.
  EXPECT_TRUE(drawsIn(image, QRect(0, 0, 100, 100))) << "the picture reaches the corners";

  // The model keeps the same path to a file that no longer exists, and the overlay must fall back
  // to plain black.
  std::filesystem::remove(folder / "sky.png");
  auto deleted = model(BreakMode::eyeReliever, 1200, 12, path.toStdString());
  deleted->startBreak();
  QImage black = shoot(*deleted, "break_overlay_eye_relief_missing_image");
  EXPECT_FALSE(drawsIn(black, QRect(0, 0, 100, 100)));
}

TEST_P(BreakScreens, PanelCountdown) {
  QWidget panel;
  panel.setAutoFillBackground(true);
  QPalette palette = panel.palette();
  palette.setColor(QPalette::Window, Qt::black);
  panel.setPalette(palette);
  // Owned by `panel` through its parent, so it is destroyed with the panel.
  auto* view = new shell::RemainingTimeCountdownPanelView(shell::kBreakEndsIn, 1200, 1200, clock, &panel);
  ui::setTextColor(view, Qt::white);
  // White text is set on the view and on each of its labels so the countdown reads on the black
  // panel.
  for (auto* label : view->findChildren<QLabel*>()) ui::setTextColor(label, Qt::white);
  view->setGeometry(16, 8, 260, 22);
  panel.resize(292, 38);
  // Three seconds on the manual clock take the 1200-second countdown from "20:00" to "19:57".
  clock.advance(3s);
  EXPECT_EQ(view->countdownText(), "19:57");
  test::renderToPng(panel, name("break_countdown_panel"), QSize(292, 38), Qt::black);
}

TEST_P(BreakScreens, ReminderCard) {
  test::FakeBreakScheduler schedule;
  shell::WindowManager windows;
  BreakReminderViewModel reminder({windows, schedule, clock});
  BreakReminderView card(reminder);
  card.setAttribute(Qt::WA_TranslucentBackground);
  // The card is hovered before rendering; the check below expects its close button to be visible.
  test::hover(card, true);
  // A translucent card is rendered over a mid blue-gray so its own edges and shadow show in the
  // image.
  const QImage image = test::renderToPng(card, name("break_reminder_card"), {}, QColor(0x8A, 0x9B, 0xB5));
  EXPECT_EQ(card.sentence(), "The break will start in 2 minutes.");
  EXPECT_TRUE(card.closeButton()->isVisible());
  EXPECT_EQ(card.actionButtons().size(), 3);
  EXPECT_GT(image.width(), 300);
}

// Names the two instances "Light" and "Dark" instead of numeric indices.
INSTANTIATE_TEST_SUITE_P(BothLooks, BreakScreens, ::testing::Values(Appearance::Light, Appearance::Dark),
                         [](const auto& shot) { return shot.param == Appearance::Dark ? "Dark" : "Light"; });

}  // namespace
}  // namespace norv::breaks
