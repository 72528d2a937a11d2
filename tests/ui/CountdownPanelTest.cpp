#include "tests/ui/Render.h"
#include "ui/panel/CountdownPanel.h"
#include "ui/panel/CountdownPanelView.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace norv::ui {
namespace {

using norv::test::pixel;
using norv::test::renderWidget;
using norv::test::saveForReview;

// Screens made up for the test; the first is the main one.
struct FakeScreens : IScreenGeometryProvider {
  std::vector<ScreenGeometry> list;
  std::vector<ScreenGeometry> screens() const override { return list; }
};

ScreenGeometry housingScreen(qreal topPanel = 32) {
  ScreenGeometry s;
  s.frame = QRectF(0, 0, 1512, 982);
  s.workArea = QRectF(0, topPanel, 1512, 982 - topPanel);
  s.leftOfHousing = QRectF(0, 0, 655, topPanel);
  s.rightOfHousing = QRectF(857, 0, 655, topPanel);
  s.housingHeight = 32;
  return s;
}

ScreenGeometry plainScreen(qreal topPanel, QPointF origin = {0, 0}) {
  ScreenGeometry s;
  s.frame = QRectF(origin, QSizeF(1512, 982));
  s.workArea = s.frame.adjusted(0, topPanel, 0, 0);
  return s;
}

class FixedContent : public QWidget {
 public:
  explicit FixedContent(QSize hint, QColor color = Qt::white) : hint_(hint), color_(color) {}
  QSize sizeHint() const override { return hint_; }
  void setHint(QSize hint) {
    hint_ = hint;
    updateGeometry();
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

 private:
  QSize hint_;
  QColor color_;
};

TEST(CameraHousingGeometry, HousingAndFallbackFramesOnFakeScreens) {
  struct Case {
    const char* name;
    ScreenGeometry screen;
    bool hasHousing;
    QRectF expected;
    qreal topPanel;
  };
  ScreenGeometry oneSided = housingScreen();
  oneSided.rightOfHousing.reset();
  const Case cases[] = {
      {"housing", housingScreen(), true, QRectF(655, 0, 202, 32), 32},
      {"no housing, 24 top panel", plainScreen(24), false, QRectF(656, 0, 200, 20), 24},
      {"no housing, 37 top panel", plainScreen(37), false, QRectF(656, 0, 200, 33), 37},
      // Nothing reported (Xvfb): the minimum height, never zero or negative.
      {"no housing, no top panel", plainScreen(0), false, QRectF(656, 0, 200, kMinimumFallbackPillHeight), 0},
      {"a housing with one side only", oneSided, false, QRectF(656, 0, 200, 28), 32},
      {"second screen", plainScreen(24, {1512, -100}), false, QRectF(1512 + 656, -100, 200, 20), 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(topPanelHeight(c.screen), c.topPanel);
    EXPECT_EQ(pillSize(c.screen).has_value(), c.hasHousing);
    EXPECT_EQ(housingFrame(c.screen).has_value(), c.hasHousing);
    EXPECT_EQ(pillFrame(c.screen), c.expected);
  }
  EXPECT_EQ(pillSize(housingScreen()), QSizeF(202, 32));
  // The panel: the pill and its margins, centred; below the top panel
  // where there is no panel, over the panel where there is one.
  const QSizeF pill(200, 20);
  EXPECT_EQ(countdownPanelFrame(plainScreen(24), pill), QRectF(756 - 148, 24, 296, 68));
  EXPECT_EQ(countdownPanelFrame(plainScreen(0), pill), QRectF(756 - 148, 0, 296, 68));
  EXPECT_EQ(countdownPanelFrame(plainScreen(24, {1512, -100}), pill), QRectF(1512 + 756 - 148, -76, 296, 68));
  EXPECT_EQ(countdownPanelFrame(housingScreen(), QSizeF(332, 144)), QRectF(756 - 214, 0, 428, 192));
}

// The compact pill grows around its content, clear of its rounded ends, up to what the work
// area leaves beside the panel's margins.
TEST(CameraHousingGeometry, TheCompactPillFitsItsContentUpToTheScreen) {
  struct Case {
    const char* name;
    ScreenGeometry screen;
    QSizeF content;
    QSizeF expected;
  };
  ScreenGeometry narrow = plainScreen(24);
  narrow.frame.setWidth(260);
  narrow.workArea.setWidth(260);
  const qreal pad = 2 * kPillEndPadding;
  const Case cases[] = {
      {"short text: the stand-in's size", plainScreen(24), {120, 14}, {200, 20}},
      {"just fits the stand-in", plainScreen(24), {200 - pad, 14}, {200, 20}},
      {"longer text", plainScreen(24), {240, 14}, {240 + pad, 20}},
      {"taller text", plainScreen(24), {120, 22}, {200, 22 + 2 * kPillContentPadding}},
      {"longer than the screen allows", plainScreen(24), {3000, 14}, {1512 - 2 * kPillPanelMargin, 20}},
      {"a narrow screen keeps the stand-in", narrow, {3000, 14}, {200, 20}},
      {"over a camera housing: never narrower", housingScreen(), {60, 14}, {202, 32}},
      {"wider than the housing", housingScreen(), {300, 14}, {300 + pad, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(compactPillSize(c.screen, c.content), c.expected);
  }
  EXPECT_EQ(maximumPillWidth(plainScreen(24)), 1512 - 2 * kPillPanelMargin);
}

// Where the desktop's banners and title text do not go: GNOME Shell's banners come down at the
// top centre, Plasma centres a maximized window's title at the top.
TEST(PanelEdge, TheBottomUnderGnomeShellAndPlasmaTheTopElsewhere) {
  const std::pair<const char*, PanelEdge> cases[] = {
      {"GNOME", PanelEdge::bottom},
      {"ubuntu:GNOME", PanelEdge::bottom},
      {"GNOME-Classic:GNOME", PanelEdge::bottom},
      {"gnome", PanelEdge::bottom},
      {"KDE", PanelEdge::bottom},
      {"XFCE", PanelEdge::top},
      {"Budgie:GNOME", PanelEdge::top},
      {"X-Cinnamon", PanelEdge::top},
      {"", PanelEdge::top},
      {"GNOME-Flashback", PanelEdge::top},
  };
  for (const auto& [desktop, edge] : cases) EXPECT_EQ(panelEdgeFor(QString::fromLatin1(desktop)), edge) << desktop;
  // On the bottom edge the panel stands on the work area's bottom (above a bottom panel), margins above.
  ScreenGeometry gnome = plainScreen(32);
  gnome.panelEdge = PanelEdge::bottom;
  EXPECT_EQ(countdownPanelFrame(gnome, QSizeF(200, 28)), QRectF(756 - 148, 982 - 76, 296, 76));
  gnome.workArea.setBottom(982 - 44);
  EXPECT_EQ(countdownPanelFrame(gnome, QSizeF(200, 28)).bottom(), 982 - 44);
  // A camera housing keeps it at the top.
  ScreenGeometry housing = housingScreen();
  housing.panelEdge = PanelEdge::bottom;
  EXPECT_EQ(countdownPanelFrame(housing, QSizeF(332, 144)).top(), 0);
}

struct PillFixture : ::testing::Test {
  FakeScreens screens;
  int panelsBuilt = 0;
  std::vector<QPointer<QWidget>> panels;
  std::vector<std::pair<CountdownPanelState, Spring>> changes;
  std::unique_ptr<CountdownPanel> pill;

  void SetUp() override {
    screens.list = {housingScreen()};
    pill = std::make_unique<CountdownPanel>(screens, nullptr, nullptr, [this](CountdownPanel&) {
      ++panelsBuilt;
      auto panel = std::make_unique<QWidget>();
      panels.emplace_back(panel.get());
      return panel;
    });
    QObject::connect(pill.get(), &CountdownPanel::stateChanged, pill.get(),
                     [this](CountdownPanelState s, Spring a) { changes.emplace_back(s, a); });
  }
};

TEST_F(PillFixture, ShowHideAndTheSinglePanel) {
  EXPECT_EQ(pill->state(), CountdownPanelState::compact);
  EXPECT_EQ(pill->pillSize(), QSizeF(0, 0));

  pill->hide();  // nothing shown: nothing happens
  EXPECT_EQ(pill->panel(), nullptr);

  screens.list.clear();
  pill->show();
  EXPECT_EQ(panelsBuilt, 0);
  EXPECT_EQ(pill->panel(), nullptr);

  screens.list = {housingScreen(), plainScreen(24, {1512, 0})};
  pill->show();
  pill->show();
  EXPECT_EQ(panelsBuilt, 2);
  EXPECT_TRUE(panels[0].isNull());  // the first was closed before the second was built
  ASSERT_FALSE(panels[1].isNull());
  EXPECT_EQ(pill->panel(), panels[1].data());
  EXPECT_TRUE(panels[1]->isVisible());
  // Nothing measured yet for the expanded look: room for the compact pill.
  EXPECT_EQ(panels[1]->geometry(), QRect(756 - 149, 0, 298, 80));
  EXPECT_EQ(pill->pillSize(), QSizeF(202, 32));
  EXPECT_EQ(pill->topPanelHeight(), 32);

  pill->hide();
  EXPECT_EQ(pill->panel(), nullptr);
  EXPECT_TRUE(panels[1].isNull());
  EXPECT_TRUE(changes.empty());  // showing and hiding never change the look
}

TEST_F(PillFixture, HoverDrivesCompactAndExpanded) {
  pill->show();
  pill->setExpandedContentSize(QSizeF(332, 136));

  struct Step {
    bool hover;
    bool canExpand;
    CountdownPanelState state;
    size_t changesSoFar;
  };
  const Step steps[] = {
      {true, true, CountdownPanelState::expanded, 1},
      {true, true, CountdownPanelState::expanded, 1},  // repeated event ignored
      {false, true, CountdownPanelState::compact, 2},
      {false, true, CountdownPanelState::compact, 2},
      {true, false, CountdownPanelState::compact, 2},  // may not expand: compacts (already compact)
      {false, false, CountdownPanelState::compact, 2},
      {true, true, CountdownPanelState::expanded, 3},
  };
  for (const Step& s : steps) {
    pill->setCanExpand(s.canExpand);
    pill->handleHover(s.hover);
    EXPECT_EQ(pill->isHovering(), s.hover);
    EXPECT_EQ(pill->state(), s.state);
    EXPECT_EQ(changes.size(), s.changesSoFar);
  }
  EXPECT_EQ(pill->pillSize(), QSizeF(332, 136));
  EXPECT_EQ(changes[0].second.response, CountdownPanelAnimation::expand.response);
  EXPECT_EQ(changes[0].second.damping, 0.7);
  EXPECT_EQ(changes[1].second.response, 0.25);
  EXPECT_EQ(changes[1].second.damping, 1.0);
}

TEST_F(PillFixture, RepeatedExpandOrCompactLeavesPillSizeAlone) {
  pill->show();
  pill->setExpandedContentSize(QSizeF(300, 100));
  pill->compact();
  EXPECT_TRUE(changes.empty());
  pill->expand();
  EXPECT_EQ(pill->pillSize(), QSizeF(300, 100));
  pill->setExpandedContentSize(QSizeF(400, 120));
  pill->expand();
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(pill->pillSize(), QSizeF(300, 100));

  screens.list.clear();
  pill->compact();  // no screen: nothing happens
  EXPECT_EQ(pill->state(), CountdownPanelState::expanded);
}

TEST_F(PillFixture, ShowingAgainAfterHidingWhileExpandedKeepsTheLookButRemeasures) {
  pill->show();
  pill->setExpandedContentSize(QSizeF(332, 136));
  pill->handleHover(true);
  pill->hide();
  pill->show();
  EXPECT_EQ(pill->state(), CountdownPanelState::expanded);
  EXPECT_TRUE(pill->isHovering());
  EXPECT_EQ(pill->pillSize(), QSizeF(202, 32));
  pill->handleHover(true);  // same as before: ignored
  EXPECT_EQ(changes.size(), 1u);
  pill->handleHover(false);
  EXPECT_EQ(pill->state(), CountdownPanelState::compact);
}

// On-curve points of a path: move/line ends and the ends of curves.
std::vector<QPointF> anchors(const QPainterPath& path) {
  std::vector<QPointF> out;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo() || e.isLineTo()) out.emplace_back(e.x, e.y);
    if (e.isCurveTo()) {
      const QPainterPath::Element end = path.elementAt(i + 2);
      out.emplace_back(end.x, end.y);
      i += 2;
    }
  }
  return out;
}

TEST(CountdownPanelShapeTest, OutlineFlaresAtTheTopAndRoundsAtTheBottom) {
  const QPainterPath path = CountdownPanelShape{5.5, 10}.path(QRectF(0, 0, 213, 32));
  const std::vector<QPointF> expected = {{0, 0},      {5.5, 5.5},   {5.5, 22}, {15.5, 32}, {197.5, 32},
                                         {207.5, 22}, {207.5, 5.5}, {213, 0},  {0, 0}};
  EXPECT_EQ(anchors(path), expected);
  // The first curve's control point is (t, 0): its cubic form starts two
  // thirds of the way towards it.
  ASSERT_TRUE(path.elementAt(1).isCurveTo());
  EXPECT_NEAR(path.elementAt(1).x, 5.5 * 2 / 3, 1e-9);
  EXPECT_NEAR(path.elementAt(1).y, 0, 1e-9);

  const QPainterPath plain = CountdownPanelShape{0, 0}.path(QRectF(10, 20, 100, 50));
  EXPECT_EQ(plain.boundingRect(), QRectF(10, 20, 100, 50));
  EXPECT_TRUE(plain.contains(QPointF(10.5, 69.5)));
  EXPECT_TRUE(plain.contains(QPointF(109.5, 20.5)));
}

TEST(CountdownPanelViewTest, CompactPillIsBlackWhereTheOutlineSays) {
  FakeScreens screens;
  screens.list = {housingScreen()};
  CountdownPanel pill(
      screens, [] { return new FixedContent(QSize(60, 14)); }, [] { return new FixedContent(QSize(300, 80)); });
  pill.show(screens.list[0]);
  auto* panel = dynamic_cast<CountdownPanelWindow*>(pill.panel());
  ASSERT_NE(panel, nullptr);
  CountdownPanelView& view = panel->panelView();
  // Room for the pill expanded (332 x 144) and its shadow, centred over the panel.
  EXPECT_EQ(panel->geometry(), QRect(756 - 214, 0, 428, 192));
  EXPECT_EQ(view.size(), QSize(428, 192));
  const int cx = 214;

  EXPECT_EQ(view.pillRect(), QRectF(cx - 106.5, 0, 213, 32));
  EXPECT_EQ(view.displayedGeometry().topRadius, 5.5);
  EXPECT_EQ(view.displayedGeometry().bottomRadius, 10);
  EXPECT_FALSE(view.expandedContent()->isVisible());  // takes no room, not drawn
  EXPECT_EQ(view.compactContent()->geometry(), QRect(cx - 30, 9, 60, 14));

  // The panel takes input only over the pill.
  EXPECT_EQ(panel->mask().boundingRect().top(), 0);
  EXPECT_LE(panel->mask().boundingRect().height(), 33);
  EXPECT_LE(panel->mask().boundingRect().width(), 214);
  EXPECT_TRUE(panel->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(panel->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(panel->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));

  const QImage image = renderWidget(view);
  saveForReview(image, QStringLiteral("countdown-panel-compact"));
  saveForReview(image.copy(200, 0, 356, 120).scaled(712, 240), QStringLiteral("countdown-panel-compact-zoomed"));
  const int left = cx - 106;                                            // first whole pixel column of the outline frame
  EXPECT_EQ(pixel(image, cx, 16), QColor(Qt::white));                   // the content
  EXPECT_EQ(pixel(image, cx, 4), QColor(Qt::black));                    // above it: the body
  EXPECT_EQ(pixel(image, 300, 16), QColor(Qt::black));                  // the body
  EXPECT_EQ(pixel(image, left + 5, 0).rgb(), QColor(Qt::black).rgb());  // the top flare reaches out
  EXPECT_GT(pixel(image, left + 5, 0).alpha(), 200);
  EXPECT_LT(pixel(image, left + 1, 20).alpha(), 200);  // beside the body: only shadow
  EXPECT_GT(pixel(image, left + 1, 20).alpha(), 0);
  EXPECT_LT(pixel(image, left + 7, 31).alpha(), 200);  // rounded bottom corner
  EXPECT_EQ(pixel(image, cx, 80).alpha(), 0);          // well below: nothing
  EXPECT_EQ(pixel(image, 10, 10).alpha(), 0);          // rest of the panel: nothing
}

TEST(CountdownPanelViewTest, OnTheBottomEdgeThePillStandsUpsideDownWithItsContentUpright) {
  FakeScreens screens;
  screens.list = {plainScreen(32)};
  screens.list[0].panelEdge = PanelEdge::bottom;
  CountdownPanel pill(
      screens, [] { return new FixedContent(QSize(60, 14)); }, [] { return new FixedContent(QSize(300, 80)); });
  pill.show();
  auto* panel = dynamic_cast<CountdownPanelWindow*>(pill.panel());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(pill.edge(), PanelEdge::bottom);
  CountdownPanelView& view = panel->panelView();
  // Room for the pill expanded (332 x 112: no top panel to reach behind) above the work area's bottom.
  EXPECT_EQ(pill.expandedContentSize(), QSizeF(332, 112));
  EXPECT_EQ(panel->geometry().bottom() + 1, 982);
  const QRectF outline = view.pillRect();
  EXPECT_EQ(outline.bottom(), view.height());
  EXPECT_EQ(outline.height(), 28);
  const QRect content = view.compactContent()->geometry();
  EXPECT_TRUE(outline.contains(QRectF(content))) << content.y();

  const QImage image = renderWidget(view);
  saveForReview(image, QStringLiteral("countdown-panel-bottom-edge"));
  const int cx = view.width() / 2, bottom = view.height() - 1, left = int(outline.left()) + 1;
  EXPECT_EQ(pixel(image, cx, content.center().y()), QColor(Qt::white));  // the content, inside
  EXPECT_EQ(pixel(image, cx, bottom - 2).rgb(), QColor(Qt::black).rgb());
  EXPECT_GT(pixel(image, left + 5, bottom).alpha(), 200);              // the flare reaches out along the bottom
  EXPECT_LT(pixel(image, left + 7, int(outline.top())).alpha(), 200);  // rounded corner on top
  EXPECT_EQ(pixel(image, 10, bottom).alpha(), 0);                      // the rest: nothing
  // It takes input over the pill only: at the bottom of the window.
  EXPECT_EQ(panel->mask().boundingRect().bottom(), bottom);
  EXPECT_LE(panel->mask().boundingRect().height(), 29);
}

TEST(CountdownPanelViewTest, ExpandedPillGrowsToTheMeasuredContentBelowTheTopPanel) {
  FakeScreens screens;
  screens.list = {housingScreen(24)};
  CountdownPanel pill(
      screens, [] { return new FixedContent(QSize(60, 14)); },
      [] { return new FixedContent(QSize(300, 80), QColor(0x42, 0xa6, 0xff)); });
  pill.show();
  auto* panel = dynamic_cast<CountdownPanelWindow*>(pill.panel());
  CountdownPanelView& view = panel->panelView();
  EXPECT_EQ(pill.expandedContentSize(), QSizeF(332, 136));
  EXPECT_EQ(panel->geometry(), QRect(756 - 214, 0, 428, 184));
  const int cx = 214;

  // The pointer enters the pill.
  QMouseEvent move(QEvent::MouseMove, QPointF(cx, 10), QPointF(cx, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &move);
  EXPECT_TRUE(pill.isHovering());
  EXPECT_EQ(pill.state(), CountdownPanelState::expanded);
  EXPECT_EQ(view.layoutAnimation().state(), QAbstractAnimation::Running);
  EXPECT_EQ(view.layoutAnimation().duration(), springDurationMs(CountdownPanelAnimation::expand));
  view.layoutAnimation().setCurrentTime(view.layoutAnimation().duration());
  view.hoverAnimation().setCurrentTime(view.hoverAnimation().duration());

  EXPECT_EQ(view.pillRect(), QRectF(cx - 174, 0, 348, 136));
  EXPECT_EQ(view.displayedGeometry().topRadius, 8);
  EXPECT_EQ(view.displayedGeometry().bottomRadius, 20);
  EXPECT_EQ(view.expandedContent()->geometry(), QRect(cx - 150, 40, 300, 80));
  EXPECT_FALSE(view.compactContent()->isVisible());
  EXPECT_DOUBLE_EQ(view.shadowOpacity(), 0.8);
  EXPECT_DOUBLE_EQ(view.shadowRadius(), 20);

  const QImage image = renderWidget(view);
  saveForReview(image, QStringLiteral("countdown-panel-expanded"));
  EXPECT_EQ(pixel(image, cx, 60).rgb(), QColor(0x42, 0xa6, 0xff).rgb());  // the content
  EXPECT_EQ(pixel(image, cx, 20), QColor(Qt::black));                     // above it: the body
  EXPECT_EQ(pixel(image, cx - 160, 130), QColor(Qt::black));
  EXPECT_EQ(pixel(image, cx, view.height() - 1).alpha(), 0);

  // Leaving: back to compact with the compact spring; the shadow lightens.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&view, &leave);
  EXPECT_EQ(pill.state(), CountdownPanelState::compact);
  EXPECT_EQ(view.layoutAnimation().duration(), springDurationMs(CountdownPanelAnimation::compact));
  view.layoutAnimation().setCurrentTime(view.layoutAnimation().duration());
  view.hoverAnimation().setCurrentTime(view.hoverAnimation().duration());
  EXPECT_EQ(view.pillRect(), QRectF(cx - 106.5, 0, 213, 32));
  EXPECT_DOUBLE_EQ(view.shadowOpacity(), 0.5);
  EXPECT_DOUBLE_EQ(view.shadowRadius(), 10);
}

TEST(CountdownPanelViewTest, ThePanelIsAlwaysShapedAndGrowsWithItsExpandedContent) {
  FakeScreens screens;
  screens.list = {plainScreen(32)};
  CountdownPanel pill(
      screens, [] { return new FixedContent(QSize(60, 14)); }, [] { return new FixedContent(QSize(300, 80)); },
      [](CountdownPanel& i) { return std::make_unique<CountdownPanelWindow>(i, true); });
  pill.show();
  auto* panel = dynamic_cast<CountdownPanelWindow*>(pill.panel());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isComposited());
  // Below the 32-pixel top panel; the expanded pill is 332 x 144.
  EXPECT_EQ(panel->geometry(), QRect(756 - 214, 32, 428, 192));

  // Translucent, and still cut to the pill and its shadow: a compositor that
  // fails to blend shows no dark block past them.
  const QRegion mask = panel->mask();
  ASSERT_FALSE(mask.isEmpty());
  const QRectF outline = panel->panelView().pillRect();  // the compact pill, 28 high
  EXPECT_TRUE(mask.contains(QPoint(214, 10)));
  EXPECT_TRUE(mask.contains(QPoint(214, int(outline.bottom()) + 12))) << "the shadow below";
  EXPECT_FALSE(mask.contains(QPoint(214, int(outline.bottom()) + 50))) << "further down";
  EXPECT_FALSE(mask.contains(QPoint(2, 2))) << "the window's corners";
  EXPECT_FALSE(mask.contains(QPoint(425, 2)));

  // Wider expanded content: the window grows with it, still centred.
  pill.setExpandedContent([] { return new FixedContent(QSize(500, 100)); });
  EXPECT_EQ(pill.expandedContentSize(), QSizeF(532, 164));
  EXPECT_EQ(panel->geometry(), QRect(756 - 314, 32, 628, 212));
}

TEST(CountdownPanelViewTest, UnderThePointerThePanelStepsAsideUntilThePointerHasLeftItsPlace) {
  FakeScreens screens;
  screens.list = {plainScreen(32)};
  CountdownPanel pill(
      screens, [] { return new FixedContent(QSize(60, 14)); }, {},
      [](CountdownPanel& i) { return std::make_unique<CountdownPanelWindow>(i, true); });
  pill.setCanExpand(false);
  pill.show();
  auto* panel = dynamic_cast<CountdownPanelWindow*>(pill.panel());
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  const QRect place = panel->panelView().pillRect().toAlignedRect().translated(panel->geometry().topLeft());

  // The pointer comes over the pill: the panel goes, and what is under it can be read and clicked.
  QCursor::setPos(place.center());
  pill.handleHover(true);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(panel->isSteppedAside());
  EXPECT_EQ(pill.state(), CountdownPanelState::compact) << "no growing over the content";
  EXPECT_TRUE(panel->isWatchingThePointer());
  // While the pointer stays about its place, it stays away.
  QCursor::setPos(place.bottomRight() + QPoint(CountdownPanelWindow::kComeBackDistance - 4, 0));
  panel->comeBackOncePointerLeft();
  EXPECT_FALSE(panel->isVisible());
  // Once the pointer has moved away, it is back where it was, and nothing watches the pointer.
  QCursor::setPos(place.center() + QPoint(0, 300));
  panel->comeBackOncePointerLeft();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(panel->isWatchingThePointer());
  EXPECT_FALSE(panel->isSteppedAside());
  EXPECT_EQ(panel->panelView().pillRect().toAlignedRect().translated(panel->geometry().topLeft()), place);
}

TEST(CountdownPanelViewTest, ACompactContentWidthChangeAnimatesWithTheResizeSpring) {
  FakeScreens screens;
  screens.list = {plainScreen(0)};
  FixedContent* content = nullptr;
  CountdownPanel pill(screens, [&] { return content = new FixedContent(QSize(40, 12)); });
  pill.show();
  CountdownPanelView& view = dynamic_cast<CountdownPanelWindow*>(pill.panel())->panelView();
  EXPECT_EQ(view.pillRect().size(), QSizeF(211, kMinimumFallbackPillHeight));
  EXPECT_EQ(view.compactContentWidth(), 40);
  EXPECT_NE(view.layoutAnimation().state(), QAbstractAnimation::Running);

  content->setHint(QSize(52, 12));  // the countdown gained a digit
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(view.compactContentWidth(), 52);
  EXPECT_EQ(view.layoutAnimation().state(), QAbstractAnimation::Running);
  EXPECT_EQ(view.layoutAnimation().duration(), springDurationMs(Springs::kPillResize));
  EXPECT_EQ(content->geometry().width(), 52);

  // New content replaces the old one in place.
  pill.setCompactContent([&] { return content = new FixedContent(QSize(70, 12)); });
  EXPECT_EQ(view.compactContent(), content);
  EXPECT_EQ(view.compactContentWidth(), 70);
}

// Whether all of `content` lies inside the pill's outline, where the panel shows it.
bool insideThePill(const CountdownPanelView& view, const QWidget& content) {
  const QRegion outline(view.pillPath().toFillPolygon().toPolygon());
  return (QRegion(content.geometry()) - outline).isEmpty() && (QRegion(content.rect()) - content.mask()).isEmpty();
}

// Larger text or a longer language makes the compact content wider than the pill a screen
// without a camera housing starts from: the pill and its panel grow around it, and only
// content wider than the screen allows is narrowed (its text cut short), still inside the ends.
TEST(CountdownPanelViewTest, TheCompactPillGrowsAroundItsContentUpToTheScreen) {
  FakeScreens screens;
  screens.list = {plainScreen(24)};
  FixedContent* content = nullptr;
  CountdownPanel pill(screens, [&] { return content = new FixedContent(QSize(260, 22)); });
  pill.show();
  auto* panel = dynamic_cast<CountdownPanelWindow*>(pill.panel());
  ASSERT_NE(panel, nullptr);
  CountdownPanelView& view = panel->panelView();
  const qreal flares = 2 * CountdownPanelView::kCompactTopRadius;
  // Built at its size: no animation from the stand-in's size.
  EXPECT_NE(view.layoutAnimation().state(), QAbstractAnimation::Running);
  EXPECT_EQ(view.pillRect().size(), QSizeF(260 + 2 * kPillEndPadding + flares, 22 + 2 * kPillContentPadding));
  EXPECT_EQ(content->size(), QSize(260, 22));
  EXPECT_TRUE(insideThePill(view, *content));
  EXPECT_EQ(panel->geometry(), pill.panelFrame(screens.list.front()));
  EXPECT_EQ(panel->width(), 260 + 2 * kPillEndPadding + 2 * kPillPanelMargin);

  const auto settle = [&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    view.layoutAnimation().setCurrentTime(view.layoutAnimation().duration());
  };
  content->setHint(QSize(5000, 22));
  settle();
  const qreal widest = maximumPillWidth(screens.list.front());
  EXPECT_EQ(view.pillRect().width(), widest + flares);
  EXPECT_EQ(content->width(), widest - 2 * kPillEndPadding);
  EXPECT_TRUE(insideThePill(view, *content));
  EXPECT_TRUE(screens.list.front().frame.contains(QRectF(panel->geometry()))) << "the panel stays on the screen";

  // Back to a short text: back to the stand-in's width, the text centred.
  content->setHint(QSize(90, 14));
  settle();
  EXPECT_EQ(view.pillRect().size(), QSizeF(kFallbackPillWidth + flares, 20));
  EXPECT_EQ(content->size(), QSize(90, 14));
  EXPECT_NEAR(content->geometry().center().x(), view.pillRect().center().x(), 1);
  EXPECT_EQ(panel->width(), int(kFallbackPillWidth + 2 * kPillPanelMargin));
}

TEST(SpringTest, SettlesAtTheTargetAndOnlyUnderdampedSpringsOvershoot) {
  for (Spring s : {Springs::kPillExpand, Springs::kPillCompact, Springs::kPillHover, Springs::kPillResize}) {
    const double settle = springSettleSeconds(s.response, s.damping);
    EXPECT_NEAR(springPosition(s.response, s.damping, settle), 1.0, 2e-3);
    EXPECT_DOUBLE_EQ(springCurve(s).valueForProgress(1.0), 1.0);
    EXPECT_DOUBLE_EQ(springCurve(s).valueForProgress(0.0), 0.0);
    double peak = 0;
    for (double t = 0; t < settle; t += settle / 200) peak = std::max(peak, springPosition(s.response, s.damping, t));
    if (s.damping >= 1.0)
      EXPECT_LE(peak, 1.0 + 1e-9);
    else
      EXPECT_GT(peak, 1.0);
  }
  EXPECT_GT(springDurationMs(Springs::kPillExpand), springDurationMs(Springs::kPillCompact));
}

}  // namespace
}  // namespace norv::ui

namespace norv::ui {
namespace {

// Content enters and leaves the pill by fading, growing out of an edge and
// coming into focus, not by a plain cross-fade.
TEST(PillTransitionTest, ContentsGrowFromTheirEdgeAndComeIntoFocus) {
  FakeScreens screens;
  screens.list = {housingScreen(24)};
  CountdownPanel pill(
      screens, [] { return new FixedContent(QSize(60, 14)); },
      [] { return new FixedContent(QSize(300, 80), QColor(0x42, 0xa6, 0xff)); });
  pill.show();
  CountdownPanelView& view = dynamic_cast<CountdownPanelWindow*>(pill.panel())->panelView();
  PillTransition* compact = view.compactTransition();
  PillTransition* expanded = view.expandedTransition();
  EXPECT_EQ(compact->kind(), PillTransition::Kind::compact);
  EXPECT_DOUBLE_EQ(compact->progress(), 1);
  EXPECT_DOUBLE_EQ(expanded->progress(), 0);

  pill.handleHover(true);
  view.layoutAnimation().setCurrentTime(view.layoutAnimation().duration() / 4);
  const qreal p = expanded->progress();
  ASSERT_GT(p, 0);
  ASSERT_LT(p, 1);
  // The expanded content unfolds from the top, starting at 60 % height.
  EXPECT_EQ(expanded->anchor(), QPointF(0.5, 0));
  EXPECT_DOUBLE_EQ(expanded->xScale(), 1);
  EXPECT_NEAR(expanded->yScale(), 0.6 + 0.4 * p, 1e-9);
  EXPECT_NEAR(expanded->blurRadius(), 10 * (1 - p), 1e-9);
  EXPECT_NEAR(expanded->opacity(), p, 1e-9);
  // The compact content shrinks towards its leading edge as it leaves.
  EXPECT_EQ(compact->anchor(), QPointF(0, 0.5));
  EXPECT_LT(compact->xScale(), 1);
  EXPECT_DOUBLE_EQ(compact->yScale(), 1);
  view.layoutAnimation().setCurrentTime(view.layoutAnimation().duration());
  EXPECT_DOUBLE_EQ(expanded->progress(), 1);
  EXPECT_DOUBLE_EQ(expanded->blurRadius(), 0);
}

TEST(PillTransitionTest, HalfWayTheContentIsNarrowerAnchoredLeftFadedAndSoft) {
  QWidget stage;
  stage.resize(120, 40);
  auto* swatch = new FixedContent(QSize(80, 20), Qt::white);
  swatch->setParent(&stage);
  swatch->setGeometry(20, 10, 80, 20);
  auto* effect = new PillTransition(PillTransition::Kind::compact, swatch);
  swatch->setGraphicsEffect(effect);
  effect->setProgress(0.5);
  QImage image(stage.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  stage.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  saveForReview(image, QStringLiteral("countdown-panel-transition-half"));
  int left = image.width(), right = -1, brightest = 0;
  for (int x = 0; x < image.width(); ++x) {
    const int v = qGray(image.pixel(x, 20));
    brightest = std::max(brightest, v);
    if (v > 20) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_LE(std::abs(left - 20), 8) << "grows out of the leading edge";
  EXPECT_LT(right, 20 + 80 * 0.5 + 10) << "half as wide, give or take the blur";
  EXPECT_LT(brightest, 200) << "faded and blurred, not solid white";
  EXPECT_GT(brightest, 40);
}

}  // namespace
}  // namespace norv::ui
