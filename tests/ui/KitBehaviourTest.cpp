// How the kit behaves for a person at the keyboard and for a machine that
// runs all day: focus shows, keys act, nothing hidden keeps ticking, fields
// follow their model, windows without a frame still move, and the type is
// the application font.

#include <gtest/gtest.h>

#include "core/time/ManualClock.h"
#include "tests/ui/KitTesting.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/Form.h"
#include "ui/controls/Input.h"
#include "ui/controls/SegmentedChoice.h"
#include "ui/effects/WidgetEffects.h"
#include "ui/layout/NorvWindow.h"

#include <QAbstractAnimation>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <functional>
#include <memory>

namespace norv::ui {
namespace {

using norv::test::hover;

// Counts every running animation and every active timer anywhere under root, since findChildren
// searches all descendants. Each true state adds 1, so two running animations and one active timer
// give 3.
int running(QWidget& root) {
  int n = 0;
  for (auto* a : root.findChildren<QAbstractAnimation*>()) n += a->state() == QAbstractAnimation::Running;
  for (auto* t : root.findChildren<QTimer*>()) n += t->isActive();
  return n;
}

// One named case for the hidden-widget test. The name is only used in the failure messages.
struct Animated {
  const char* name;
  // Builds the widget into `host` and sets its animation going.
  std::function<void(QWidget& host, core::ManualClock& clock)> start;
};

// Each case gets a fresh host and ManualClock. It must first show that something really runs, so
// the test cannot pass on an idle widget. Then hiding only the host must stop every descendant
// animation, timer and clock timer.
TEST(HiddenKitWidgets, KeepNoTimerOrAnimationRunning) {
  const std::vector<Animated> cases = {
      {"loading primary button",
       [](QWidget& host, core::ManualClock&) {
         // Hovered first and then set loading, so that both kinds of motion can be running when
         // the host is hidden.
         auto* b = new NorvButton("Sign in", {}, false, false, &host);
         b->show();
         hover(b, true);
         b->setLoading(true);
       }},
      {"hovered secondary button",
       [](QWidget& host, core::ManualClock&) {
         auto* b = new SecondaryButton("Add", {}, &host);
         b->show();
         hover(b, true);
       }},
      {"switch sliding",
       [](QWidget& host, core::ManualClock&) {
         auto* s = new Switch(&host);
         s->show();
         s->setChecked(true);
       }},
      {"fade-in waiting",
       [](QWidget& host, core::ManualClock& clock) {
         (new FadeIn(new QLabel("later"), FadeInAnimation{2.0}, &host, clock))->show();
       }},
      {"fade-in fading",
       [](QWidget& host, core::ManualClock& clock) {
         (new FadeIn(new QLabel("now"), FadeInAnimation{0.5}, &host, clock))->show();
         // Advancing 500 ms moves past the 0.5 given to FadeInAnimation, so this case is checked
         // in the fading phase rather than the waiting one.
         clock.advance(std::chrono::milliseconds(500));
       }},
  };
  for (const Animated& c : cases) {
    // State is built per case, so a timer left by one case cannot count for the next.
    core::ManualClock clock;
    QWidget host;
    new QVBoxLayout(&host);
    // The host is shown before the case runs, so the children it creates are visible and able to
    // start their animations.
    host.show();
    c.start(host, clock);
    // ManualClock timers are not QTimer children and are invisible to running(), so they are added
    // separately.
    EXPECT_GT(running(host) + int(clock.pendingTimers()), 0) << c.name << ": nothing was running to begin with";
    // Only the host is hidden; its children become hidden with it, and each must react to that.
    host.hide();
    EXPECT_EQ(running(host), 0) << c.name;
    EXPECT_EQ(clock.pendingTimers(), 0u) << c.name;
  }
}

// Every focusable control of a small pane, in Tab order.
struct FocusPane {
  // Parent of every control, so the pane's lifetime covers all of them.
  QWidget window;
  // The widget that actually takes focus for each control, in the order it was added, which is
  // also the Tab order.
  std::vector<QWidget*> controls;
  // Storage that the Input's binding reads and writes; it starts empty.
  std::optional<QString> name;

  FocusPane() {
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // Adds the widget to the column and records it for focus checks in one step, so layout order
    // and the expected Tab order cannot drift apart.
    auto add = [&](QWidget* w) {
      column->addWidget(w);
      controls.push_back(w);
    };
    add(new NorvButton("Sign in", {}));
    add(new SecondaryButton("Add website", {}));
    add(new TextButton("Forgot password?", {}));
    add(new MoreButton({}));
    add(new Switch);
    // The Input itself is not recorded, because focus lands on its inner field(); the field is
    // what Tab must reach.
    auto* input = new Input(ValueBinding<QString>::over(name));
    column->addWidget(input);
    controls.push_back(input->field());
    add(new SegmentedChoice({"Off", "On"}));
    add(new QCheckBox("Check box"));
    auto* combo = new QComboBox;
    combo->addItem("25 minutes");
    add(combo);
    add(new QSpinBox);
    add(new QTimeEdit);
    add(new QPlainTextEdit);
    // Tall enough for all twelve controls, so none is squeezed to nothing.
    window.resize(360, 900);
  }
};

TEST(KeyboardFocus, TabReachesEveryControlAndTheRingShowsWhere) {
  const norv::test::KitAppearance look(Appearance::Light);
  FocusPane pane;
  ASSERT_TRUE(norv::test::showActive(pane.window));
  // TabFocusReason makes the first control behave as if reached by keyboard, so its ring is
  // expected to show.
  pane.controls.front()->setFocus(Qt::TabFocusReason);
  std::set<QWidget*> reached;
  // Four presses beyond the number of controls (16 for the 12 here) give slack. The tour can still
  // reach every control if some Tab stops fall on other widgets, and the last presses wrap back to
  // the start.
  for (std::size_t i = 0; i < pane.controls.size() + 4; ++i) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    reached.insert(focused);
    // A null ring only skips the drawing checks here. The loop after the tour fails any listed
    // control that has no ring.
    FocusRing* ring = FocusRing::of(focused);
    if (ring) {
      EXPECT_TRUE(ring->isShown() && ring->isVisible()) << focused->metaObject()->className();
      const QImage image = norv::test::renderWidget(pane.window);
      // The ring's rectangle in window coordinates, matching the pixels of the rendered window
      // image.
      const QRect around(ring->mapTo(&pane.window, QPoint(0, 0)), ring->size());
      // The ring's top edge, left of any rounded corner: primary on the window.
      const QRect strip(around.left() + 12, around.top(), std::max(1, around.width() - 24), 2);
      // 3:1 is the edge threshold against the window's background colour.
      EXPECT_GE(norv::test::inkContrast(image, strip, backgroundColor()), 3.0) << focused->metaObject()->className();
    }
    // The key goes to the focused widget itself, so Qt's own focus chain decides where focus moves
    // next.
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  for (QWidget* control : pane.controls) {
    EXPECT_TRUE(reached.count(control)) << control->metaObject()->className() << " is not reached by Tab";
    EXPECT_NE(FocusRing::of(control), nullptr) << control->metaObject()->className() << " shows no focus";
  }
}

TEST(KeyboardFocus, AClickOnAButtonShowsNoRingButAClickInAFieldDoes) {
  const norv::test::KitAppearance look(Appearance::Light);
  FocusPane pane;
  ASSERT_TRUE(norv::test::showActive(pane.window));
  // Index 1 is the SecondaryButton, a button that is not the first in the chain and so holds no
  // focus from startup.
  QWidget* button = pane.controls[1];
  QTest::mouseClick(button, Qt::LeftButton);
  // Focus from a mouse click on a button must not light the ring.
  EXPECT_FALSE(FocusRing::of(button)->isShown());
  QLineEdit* field = pane.window.findChild<Input*>()->field();
  QTest::mouseClick(field, Qt::LeftButton);
  // A text field shows the ring even on mouse focus, because typing follows.
  EXPECT_TRUE(FocusRing::of(field)->isShown());
}

TEST(KeyboardUse, SpaceAndReturnActOnButtonsAndSwitches) {
  std::vector<QAbstractButton*> buttons = {new NorvButton("Sign in", {}), new SecondaryButton("Add", {}),
                                           new TextButton("More", {}), new Switch};
  for (QAbstractButton* b : buttons) {
    // Each button is deleted at the end of its own iteration, so none outlives the loop.
    std::unique_ptr<QAbstractButton> owned(b);
    // The widgets are never shown. They get a real size, at least 40×20, so they are not left at
    // zero size.
    b->resize(b->sizeHint().expandedTo(QSize(40, 20)));
    QSignalSpy clicks(b, &QAbstractButton::clicked);
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter);
    // Space, Return and Enter each click once, giving 3. Three clicks leave a Switch toggled, so
    // the check below uses a fresh one.
    EXPECT_EQ(clicks.count(), 3) << b->metaObject()->className();
  }
  Switch toggle;
  // Return checks the switch and Space then unchecks it, proving both keys toggle as well as
  // click.
  QTest::keyClick(&toggle, Qt::Key_Return);
  EXPECT_TRUE(toggle.isChecked());
  QTest::keyClick(&toggle, Qt::Key_Space);
  EXPECT_FALSE(toggle.isChecked());
  // A disabled button ignores keys as it ignores clicks.
  NorvButton disabled("Sign in", {});
  disabled.setEnabled(false);
  QSignalSpy none(&disabled, &QAbstractButton::clicked);
  QTest::keyClick(&disabled, Qt::Key_Return);
  EXPECT_EQ(none.count(), 0);
}

TEST(FramelessWindow, DraggingTheTopStripMovesItThroughTheWindowSystem) {
  // A 400×300 window with its content under the title bar, so the top strip is the window's own
  // widget area.
  NorvWindow window("install", QRect(100, 100, 400, 300), WindowStyle::Titled | WindowStyle::ContentUnderTitleBar);
  auto* column = new QVBoxLayout(&window);
  auto* strip = new QLabel("Title");
  auto* button = new QPushButton("Help");
  column->addWidget(strip);
  column->addWidget(button);
  column->addStretch();
  window.show();
  // Moved after show into the top strip, to check that a control there keeps its clicks.
  button->move(300, 2);
  int systemMoves = 0;
  // Stands in for the window system's move. Returning true reports that the system took the drag,
  // so the widget must not move itself. The counter shows how many drags were handed over.
  window.setSystemMove([&](QWindow* w) {
    EXPECT_EQ(w, window.windowHandle());
    ++systemMoves;
    return true;
  });
  // y = 10 lies in the top strip, so one press hands exactly one move to the system.
  QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 10));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(150, 10));
  EXPECT_EQ(systemMoves, 1);
  QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 120));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(150, 120));
  EXPECT_EQ(systemMoves, 1) << "below the strip the content keeps the pointer";
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(systemMoves, 1) << "a control in the strip keeps its clicks";

  // A window system that cannot move windows: the window follows the drag.
  window.setSystemMove([](QWindow*) { return false; });
  const QPoint start = window.pos();
  QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(150, 10));
  // Built by hand so the move event carries the held left button. Going from (150,10) to (180,30)
  // is a shift of (30,20), which the window position must follow.
  QMouseEvent drag(QEvent::MouseMove, QPointF(180, 30), window.mapToGlobal(QPointF(180, 30)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drag);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(180, 30));
  EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}

TEST(InputBinding, AChangeElsewhereShowsExceptWhileTheUserTypes) {
  // BoundValue holds the model. The Input only sees it through binding(), so changes flow both
  // ways without manual wiring.
  BoundValue<QString> name(QStringLiteral("Morning"));
  QWidget window;
  auto* input = new Input(name.binding());
  auto* other = new QLineEdit;
  auto* column = new QVBoxLayout(&window);
  column->addWidget(input);
  column->addWidget(other);
  ASSERT_TRUE(norv::test::showActive(window));
  EXPECT_EQ(input->field()->text(), "Morning");

  name.setValue(QStringLiteral("Evening"));
  EXPECT_EQ(input->field()->text(), "Evening") << "no refresh by hand";

  input->field()->setFocus();
  // The typed text lands after the shown "Evening", and each keystroke writes through to the
  // model.
  QTest::keyClicks(input->field(), " walk");
  EXPECT_EQ(name.value(), "Evening walk");
  // The model changes while the field has focus, and the field must keep the user's text.
  name.setValue(QStringLiteral("Night"));
  EXPECT_EQ(input->field()->text(), "Evening walk") << "what the user types is not pulled from under them";
  // Moving focus away is what pulls the pending model value into the field.
  other->setFocus();
  EXPECT_EQ(input->field()->text(), "Night") << "shown once the user leaves the field";
  // End puts the cursor after "Night", so the typed "s" extends the model's text and not the
  // earlier typing.
  QTest::keyClick(input->field(), Qt::Key_End);
  QTest::keyClicks(input->field(), "s");
  EXPECT_EQ(name.value(), "Nights") << "editing goes on from the model's text";
}

TEST(InputBinding, ABindingToAnObjectThatIsGoneIsNeverCalled) {
  auto* owner = new QObject;
  int reads = 0, writes = 0;
  QSignalSpy dummy(owner, &QObject::destroyed);
  // The binding is tied to owner: the getter and setter count calls, and objectNameChanged is the
  // signal that announces changes.
  Input input(ValueBinding<QString>::of(
      owner,
      [&]() -> std::optional<QString> {
        ++reads;
        return QStringLiteral("x");
      },
      [&](const std::optional<QString>&) { ++writes; }, &QObject::objectNameChanged));
  // Deleting the owner must cut off the binding.
  delete owner;
  // The counters are reset because building the Input may already have read the value once.
  reads = writes = 0;
  // Typing and an explicit refresh are the two paths that would otherwise write and read.
  QTest::keyClicks(input.field(), "abc");
  input.refresh();
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(writes, 0);
}

TEST(ApplicationFont, FollowsTheDesktopsFamilyAndSizeWithTheDesignsRatios) {
  // Desktops give their font in points (GNOME, KDE, larger text) or in pixels.
  struct Case {
    const char* desktop;
    QFont font;
    double body, heading, caption;  // in the desktop's unit: regular, xxl (48) and extraSmall (10)
  };
  // Builds a pixel-sized font, the other unit a desktop may report.
  const auto pixels = [](int size) {
    QFont font("DejaVu Sans");
    font.setPixelSize(size);
    return font;
  };
  QFont bold("DejaVu Sans", 11, QFont::Bold);
  // Worked cases. 11 pt gives a heading of 11·48/14 ≈ 37.7 and a caption of 7.86, raised to 8. A 5
  // pt font is lifted to 8, and the heading is 8·48/14 ≈ 27.4. 21 px gives a 72 heading and a 15
  // caption. 9 px is lifted to 11, giving a heading of ≈ 37.7 (38) and a caption of 11.
  const Case cases[] = {
      {"GNOME's 11 pt", QFont("DejaVu Sans", 11), 11, 11 * 48 / 14.0, 8},  // 7.86 pt is below the minimum
      {"13 pt", QFont("DejaVu Sans", 13), 13, 13 * 48 / 14.0, 13 * 10 / 14.0},
      {"a bold desktop font: regular weight", bold, 11, 11 * 48 / 14.0, 8},
      {"a tiny 5 pt font: the readable minimum, headings from it", QFont("DejaVu Sans", 5), 8, 8 * 48 / 14.0, 8},
      {"21 px", pixels(21), 21, 72, 15},
      {"9 px: the readable minimum, headings from it", pixels(9), 11, 38, 11},
  };
  for (const Case& c : cases) {
    const QFont& desktop = c.font;
    // The expected values assume that heading and caption scale the body by the raw size over 14,
    // the regular size.
    const QFont body = applicationFont(desktop);
    const QFont heading = scaledFont(body, rawValue(FontSize::xxl), QFont::Black);
    const QFont caption = scaledFont(body, rawValue(FontSize::extraSmall), QFont::Normal);
    EXPECT_EQ(body.family(), "DejaVu Sans") << c.desktop;
    EXPECT_EQ(body.weight(), QFont::Normal) << c.desktop;
    EXPECT_EQ(heading.weight(), QFont::Black) << c.desktop;
    // Qt reports pointSizeF as −1 for a pixel-sized font, so sizes are compared in whichever unit
    // the desktop font uses.
    const auto size = [&](const QFont& f) { return desktop.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize(); };
    EXPECT_NEAR(size(body), c.body, 0.01) << c.desktop;
    // A tolerance of 0.51 accepts sizes rounded to a whole unit, such as 38 for 37.71.
    EXPECT_NEAR(size(heading), c.heading, 0.51) << c.desktop;
    EXPECT_NEAR(size(caption), c.caption, 0.51) << c.desktop;
  }
}

TEST(ApplicationFont, TheKitsSizesFollowTheDesktopFont) {
  const QFont before = QApplication::font();
  // Fractional sizes check that nothing is rounded on the way through.
  for (const double points : {10.5, 13.75}) {
    QFont desktop = before;
    desktop.setPointSizeF(points);
    QApplication::setFont(desktop);
    // installKit runs once per size and again at the end. This check shows that a repeated install
    // keeps the desktop size instead of compounding it.
    installKit(*qApp);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), points) << "installing twice keeps the desktop's size";
    EXPECT_DOUBLE_EQ(QLabel("default").font().pointSizeF(), points) << "text that asks for no size";
    EXPECT_DOUBLE_EQ(systemFont(FontSize::regular).pointSizeF(), points);
    // Size l is 32 raw, so 10.5 pt gives 10.5·32/14 = 24 pt.
    EXPECT_DOUBLE_EQ(systemFont(FontSize::l, QFont::Bold).pointSizeF(), points * 32 / 14);
    // A raw 20 gives 10.5·20/14 = 15 pt.
    EXPECT_DOUBLE_EQ(systemFont(20.0).pointSizeF(), points * 20 / 14);
    EXPECT_EQ(QFontInfo(systemFont(FontSize::regular)).family(), QFontInfo(desktop).family());
  }
  // The original font and kit are restored so later tests start from the desktop font.
  QApplication::setFont(before);
  installKit(*qApp);
}

}  // namespace
}  // namespace norv::ui

namespace norv::ui {
namespace {

TEST(FormLayout, FieldsAndRowsTakeTheSectionsWidthAndAnErrorShowsUnderTheField) {
  std::optional<QString> value;
  auto* field = new FormField(QStringLiteral("Minutes"), ValueBinding<QString>::over(value), QStringLiteral("Help"));
  auto* toggle = new Switch;
  auto* row = new FormRow(QStringLiteral("Show the countdown"), toggle);
  auto* rows = new QWidget;
  auto* column = new QVBoxLayout(rows);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(field);
  column->addWidget(row);
  FormSection section(new QLabel("Session"), rows);
  // The height comes from the size hint, so only the width is imposed.
  section.resize(480, section.sizeHint().height());
  section.show();
  // Activating the layout computes the geometry at once, without waiting for an event loop.
  section.layout()->activate();
  // The section pads its card by Padding::l on each side; for example, 480 − 2·l is the width left
  // for its rows.
  const int inner = 480 - 2 * static_cast<int>(Padding::l);
  EXPECT_EQ(field->width(), inner);
  EXPECT_EQ(field->input()->width(), inner);
  EXPECT_EQ(row->width(), inner);
  EXPECT_EQ(toggle->geometry().right(), row->rect().right()) << "the control sits at the trailing edge";

  EXPECT_FALSE(field->error().has_value());
  EXPECT_FALSE(field->errorLabel()->isVisible());
  // Saved so the test can show that an error makes the field taller.
  const int before = field->sizeHint().height();
  field->setError(QStringLiteral("A session lasts at least 5 minutes."));
  // Both layouts are activated so the newly visible error label gets its position before it is
  // measured.
  section.layout()->activate();
  field->layout()->activate();
  EXPECT_EQ(field->error(), QStringLiteral("A session lasts at least 5 minutes."));
  EXPECT_TRUE(field->errorLabel()->isVisible());
  EXPECT_TRUE(field->input()->frame()->hasError());
  // geometry().bottom() is the last row inside the input, so +1 is the first row under it, and
  // Padding::s is the gap.
  EXPECT_EQ(field->errorLabel()->y(), field->input()->geometry().bottom() + 1 + static_cast<int>(Padding::s))
      << "right under the input, above the help text";
  EXPECT_LT(field->errorLabel()->y(), field->description()->y());
  EXPECT_GT(field->sizeHint().height(), before);
  // Plain text keeps markup characters in a message from being read as rich text.
  EXPECT_EQ(field->errorLabel()->textFormat(), Qt::PlainText);
  // nullopt clears the error, hiding the label and dropping the error look from the frame.
  field->setError(std::nullopt);
  EXPECT_FALSE(field->errorLabel()->isVisible());
  EXPECT_FALSE(field->input()->frame()->hasError());
}

}  // namespace
}  // namespace norv::ui
