// Every kit element, drawn in each appearance on what stands behind it in a
// real pane, must read: text at 4.5:1, edges and glyphs at 3:1. Measured on
// the rendered pixels, not on the colour values.

#include <gtest/gtest.h>

#include "tests/ui/KitTesting.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Form.h"
#include "ui/controls/Input.h"
#include "ui/controls/MessageViews.h"
#include "ui/controls/SegmentedChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVariantAnimation>

#include <functional>
#include <memory>
#include <vector>

namespace norv::ui {
namespace {

using norv::test::inkContrast;

// Minimum contrast for text to read.
constexpr double kText = 4.5;
// Minimum contrast for edges, glyphs and other marks that are not text.
constexpr double kEdge = 3.0;

// One contrast reading: a label for the failure message, the measured ratio and the threshold it
// must reach.
struct Measure {
  std::string what;
  double ratio;
  double minimum;
};

// A widget, what stands behind it, and what to measure on its picture.
struct Element {
  std::string name;
  std::function<QWidget*()> build;
  bool onCard;  // inside a section's card, else on the window
  // Receives the built widget, its rendered image and the backdrop colour it was drawn on, and
  // returns the readings to check.
  std::function<std::vector<Measure>(QWidget&, const QImage&, const QColor& backdrop)> measure;
};

// A child's rectangle in the coordinates of top, so it can index top's rendered image.
QRect rectIn(QWidget* child, QWidget* top) { return QRect(child->mapTo(top, QPoint(0, 0)), child->size()); }
QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
// The fill of a control, a little in from its leading edge, half way down.
QColor fillOf(const QImage& image, int inset = 3) { return at(image, inset, image.height() / 2); }

// A plain label for content slots; the caller owns it once it is placed.
QLabel* text(const char* s) { return new QLabel(QString::fromUtf8(s)); }

// A one-line field with buttons at its trailing end (combo box, spin box,
// time edit): its edge on the card, its text and its arrows on its fill.
std::vector<Measure> fieldMeasures(const QImage& img, const QColor& bg) {
  // The fill is sampled 3 px below the top edge, half way across, inside the frame.
  const QColor fill = at(img, img.width() / 2, 3);
  // The text rectangle stops 30 px short of the right end and the arrows take the last 22 px, so
  // the two readings do not overlap.
  return {{"edge", inkContrast(img, bg), kEdge},
          {"text", inkContrast(img, QRect(4, 4, img.width() - 30, img.height() - 8), fill), kText},
          {"arrows", inkContrast(img, QRect(img.width() - 22, 3, 20, img.height() - 6), fill), kEdge}};
}

// The widgets are built fresh on each call, and each test run owns and deletes them.
std::vector<Element> elements() {
  return {
      {"form card", [] { return new FormSection(nullptr, text("Rows")); }, false,
       [](QWidget&, const QImage& img, const QColor& bg) {
         return std::vector<Measure>{{"card edge", inkContrast(img, QRect(0, 0, 3, img.height()), bg), kEdge}};
       }},
      {"input",
       [] {
         // Static, so the bound value outlives this lambda; the Input keeps reading and writing it
         // after build returns.
         static std::optional<QString> v = QStringLiteral("Deep work");
         return new Input(ValueBinding<QString>::over(v));
       },
       true,
       [](QWidget& w, const QImage& img, const QColor& bg) {
         // Safe only because this entry's build returns an Input.
         auto& input = static_cast<Input&>(w);
         // The fill is sampled near the trailing edge, away from the text.
         const QColor fill = at(img, img.width() - 4, img.height() / 2);
         return std::vector<Measure>{{"field edge", inkContrast(img, bg), kEdge},
                                     {"typed text", inkContrast(img, rectIn(input.field(), &w), fill), kText}};
       }},
      {"input placeholder",
       [] {
         static std::optional<QString> v;
         return new Input(ValueBinding<QString>::over(v), std::nullopt, QStringLiteral("Session name"));
       },
       true,
       [](QWidget& w, const QImage& img, const QColor&) {
         auto& input = static_cast<Input&>(w);
         const QColor fill = at(img, img.width() - 4, img.height() / 2);
         return std::vector<Measure>{{"placeholder", inkContrast(img, rectIn(input.field(), &w), fill), kText}};
       }},
      {"form field",
       [] {
         static std::optional<QString> v;
         auto* field = new FormField(QStringLiteral("Name"), ValueBinding<QString>::over(v), QStringLiteral("Help"));
         // An error is set before rendering so the error label and red edge are present to
         // measure.
         field->setError(QStringLiteral("Enter a name"));
         return field;
       },
       true,
       [](QWidget& w, const QImage& img, const QColor& bg) {
         auto& f = static_cast<FormField&>(w);
         return std::vector<Measure>{{"label", inkContrast(img, rectIn(f.label(), &w), bg), kText},
                                     {"description", inkContrast(img, rectIn(f.description(), &w), bg), kText},
                                     {"error", inkContrast(img, rectIn(f.errorLabel(), &w), bg), kText},
                                     {"error edge", inkContrast(img, rectIn(f.input(), &w), bg), kEdge}};
       }},
      {"primary button", [] { return new NorvButton("Sign in", {}); }, false,
       [](QWidget&, const QImage& img, const QColor& bg) {
         // The fill is measured against the backdrop as an edge, and the label against the fill as
         // text.
         return std::vector<Measure>{{"fill", inkContrast(img, bg), kEdge},
                                     {"label", inkContrast(img, fillOf(img)), kText}};
       }},
      {"primary button loading", [] { return new NorvButton("Sign in", {}, true); }, false,
       [](QWidget&, const QImage& img, const QColor&) {
         return std::vector<Measure>{{"spinner", inkContrast(img, fillOf(img)), kEdge}};
       }},
      {"secondary button", [] { return new SecondaryButton("Add website", {}); }, true,
       [](QWidget&, const QImage& img, const QColor&) {
         return std::vector<Measure>{{"label", inkContrast(img, fillOf(img)), kText}};
       }},
      {"destructive secondary button",
       [] { return new SecondaryButton("Reset Settings", {}, SecondaryButtonStyle::Role::destructive); }, true,
       [](QWidget&, const QImage& img, const QColor&) {
         return std::vector<Measure>{{"label", inkContrast(img, fillOf(img)), kText}};
       }},
      {"secondary button hovered",
       [] {
         auto* b = new SecondaryButton("Add website", {});
         norv::test::hover(b, true);
         // Jumping the hover animation to its end measures the final hovered fill, not a frame in
         // the middle of the fade.
         b->buttonStyleAs<SecondaryButtonStyle>()->hoverAnimation()->setCurrentTime(SecondaryButtonStyle::kHoverMs);
         return b;
       },
       true,
       [](QWidget&, const QImage& img, const QColor&) {
         return std::vector<Measure>{{"label", inkContrast(img, fillOf(img)), kText}};
       }},
      {"text button", [] { return new TextButton("Forgot password?", {}); }, false,
       [](QWidget&, const QImage& img, const QColor& bg) {
         return std::vector<Measure>{{"label", inkContrast(img, bg), kText}};
       }},
      {"more button", [] { return new MoreButton({}); }, true,
       [](QWidget&, const QImage& img, const QColor&) {
         // Inset 4 so the fill sample clears the rounded corner.
         return std::vector<Measure>{{"dots", inkContrast(img, fillOf(img, 4)), kEdge}};
       }},
      {"switch off", [] { return new Switch; }, true,
       [](QWidget&, const QImage& img, const QColor& bg) {
         return std::vector<Measure>{{"track", inkContrast(img, bg), kEdge},
                                     {"knob", inkContrast(img, at(img, img.width() - 6, img.height() / 2)), kEdge}};
       }},
      {"switch on",
       [] {
         auto* s = new Switch;
         s->setChecked(true);
         return s;
       },
       true,
       [](QWidget&, const QImage& img, const QColor& bg) {
         return std::vector<Measure>{{"track", inkContrast(img, bg), kEdge},
                                     {"knob", inkContrast(img, at(img, 6, img.height() / 2)), kEdge}};
       }},
      {"info view", [] { return new InfoView("Why this matters", text("Sessions block the sites you chose.")); }, true,
       [](QWidget& w, const QImage& img, const QColor& bg) {
         auto& info = static_cast<InfoView&>(w);
         const QColor fill = at(img, img.width() - 6, img.height() / 2);
         return std::vector<Measure>{{"edge", inkContrast(img, QRect(0, 0, 2, img.height()), bg), kEdge},
                                     {"title", inkContrast(img, rectIn(info.titleLabel(), &w), fill), kText},
                                     {"symbol", inkContrast(img, QRect(16, 12, 14, 14), fill), kEdge}};
       }},
      {"warning view", [] { return new WarningView(text("The computer shuts down at 22:00.")); }, true,
       [](QWidget&, const QImage& img, const QColor& bg) {
         const QColor fill = at(img, img.width() - 6, img.height() / 2);
         return std::vector<Measure>{{"edge", inkContrast(img, QRect(0, 0, 2, img.height()), bg), kEdge},
                                     {"symbol", inkContrast(img, QRect(16, 12, 14, 14), fill), kEdge},
                                     {"text", inkContrast(img, QRect(40, 8, img.width() - 60, 20), fill), kText}};
       }},
      {"notification",
       [] {
         return new NotificationWithActionButtons("Time to stop", "Shutting down in 5 minutes.", {{"Snooze", {}}}, {});
       },
       false,
       [](QWidget& w, const QImage& img, const QColor& bg) {
         auto& n = static_cast<NotificationWithActionButtons&>(w);
         // The card lies inside the notification's margin, so both the edge and the fill are read
         // within it.
         const QRect card = rectIn(n.card(), &w);
         // The fill is sampled 4 px in from the card's right edge.
         const QColor fill = at(img, card.right() - 4, card.center().y());
         return std::vector<Measure>{
             {"edge", inkContrast(img, QRect(card.left(), card.top(), 2, card.height()), bg), kEdge},
             {"text", inkContrast(img, card.adjusted(80, 10, -10, -10), fill), kText}};
       }},
      {"title", [] { return new Title("Focus"); }, false,
       [](QWidget&, const QImage& img, const QColor& bg) {
         return std::vector<Measure>{{"text", inkContrast(img, bg), kText}};
       }},
      {"segmented choice",
       [] {
         return new SegmentedChoice({"Off", "Gentle", "Strict"}, 1);
       },
       true,
       [](QWidget& w, const QImage& img, const QColor& bg) {
         auto& c = static_cast<SegmentedChoice&>(w);
         // Segment 1 is the chosen one and segment 0 is not. Each label is measured against its
         // own segment fill, sampled just inside its left edge.
         const QRect chosen = c.segmentRect(1), other = c.segmentRect(0);
         return std::vector<Measure>{
             {"edge", inkContrast(img, QRect(0, 0, 2, img.height()), bg), kEdge},
             {"chosen",
              inkContrast(img, chosen.adjusted(4, 3, -4, -3), at(img, chosen.left() + 3, chosen.center().y())), kText},
             {"other", inkContrast(img, other.adjusted(4, 3, -4, -3), at(img, other.left() + 2, other.center().y())),
              kText}};
       }},
      {"check box", [] { return new QCheckBox("Show the countdown"); }, true,
       [](QWidget&, const QImage& img, const QColor& bg) {
         return std::vector<Measure>{
             {"box", inkContrast(img, QRect(0, 0, 18, img.height()), bg), kEdge},
             {"label", inkContrast(img, QRect(24, 0, img.width() - 24, img.height()), bg), kText}};
       }},
      {"check box on",
       [] {
         auto* c = new QCheckBox("Show the countdown");
         c->setChecked(true);
         return c;
       },
       true,
       [](QWidget&, const QImage& img, const QColor&) {
         // A 16×16 box centred vertically. The mark is measured against the box fill, sampled 2 px
         // inside its corner.
         const QRect box(0, (img.height() - 16) / 2, 16, 16);
         return std::vector<Measure>{
             {"mark", inkContrast(img, box.adjusted(3, 3, -3, -3), at(img, box.left() + 2, box.top() + 2)), kEdge}};
       }},
      {"combo box",
       [] {
         auto* c = new QComboBox;
         c->addItems({"25 minutes", "50 minutes"});
         return c;
       },
       true, [](QWidget&, const QImage& img, const QColor& bg) { return fieldMeasures(img, bg); }},
      {"spin box",
       [] {
         auto* s = new QSpinBox;
         s->setValue(25);
         return s;
       },
       true, [](QWidget&, const QImage& img, const QColor& bg) { return fieldMeasures(img, bg); }},
      {"time edit", [] { return new QTimeEdit(QTime(22, 0)); }, true,
       [](QWidget&, const QImage& img, const QColor& bg) { return fieldMeasures(img, bg); }},
      {"list with a selected row",
       [] {
         auto* list = new QListWidget;
         list->addItems({"Built-in camera", "External camera"});
         list->setCurrentRow(1);
         // Exactly two rows plus the frame, so the list shows no empty space below the selected
         // row.
         list->setFixedSize(220, 2 * list->sizeHintForRow(0) + 2 * list->frameWidth());
         return list;
       },
       true,
       [](QWidget& w, const QImage& img, const QColor& bg) {
         auto& list = static_cast<QListWidget&>(w);
         // visualItemRect is in viewport coordinates and is shifted by the viewport's position
         // into the widget's own.
         QRect row = list.visualItemRect(list.item(1)).translated(list.viewport()->pos());
         const QColor fill = at(img, row.right() - 6, row.center().y());
         // The selection highlight must stand out from the card, and its text from the highlight.
         return std::vector<Measure>{{"selection", inkContrast(img, row, bg), kEdge},
                                     {"selected text", inkContrast(img, row.adjusted(4, 2, -8, -2), fill), kText}};
       }},
      {"multi-line text",
       [] {
         auto* t = new QPlainTextEdit("What went wrong?");
         t->setFixedSize(200, 60);
         return t;
       },
       true,
       [](QWidget&, const QImage& img, const QColor& bg) {
         // The fill is sampled near the bottom-right corner, clear of the single line of text.
         const QColor fill = at(img, img.width() - 8, img.height() - 8);
         return std::vector<Measure>{{"edge", inkContrast(img, bg), kEdge},
                                     {"text", inkContrast(img, QRect(4, 4, 150, 20), fill), kText}};
       }},
  };
}

class KitContrast : public ::testing::TestWithParam<Appearance> {};

TEST_P(KitContrast, EveryElementReadsOnWhatIsBehindIt) {
  const norv::test::KitAppearance look(GetParam());
  for (const Element& e : elements()) {
    std::unique_ptr<QWidget> widget(e.build());
    // The backdrop matches where the element sits in a real pane: the card colour or the window
    // colour.
    const QColor backdrop = e.onCard ? cardColor() : backgroundColor();
    std::string file = "contrast_" + e.name + "_" + norv::test::appearanceName(GetParam());
    // Spaces become underscores so the name works as a file name.
    std::replace(file.begin(), file.end(), ' ', '_');
    // What stretches gets the width of a pane's column.
    const bool stretches = widget->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    const QSize size = norv::test::realSize(*widget, stretches ? 320 : -1);
    const QImage image = norv::test::renderToPng(*widget, file, size, backdrop);
    for (const Measure& m : e.measure(*widget, image, backdrop))
      EXPECT_GE(m.ratio, m.minimum) << e.name << ": " << m.what << " in the " << norv::test::appearanceName(GetParam())
                                    << " look";
  }
}

// A disabled menu line (the tray's status line) is drawn once, in the disabled text colour:
// Fusion's etched copy in the light colour doubles every letter on a dark menu.
TEST_P(KitContrast, DisabledMenuTextIsNotEtched) {
  // The menu is rendered on its own window colour so the backdrop matches the menu fill.
  const norv::test::KitAppearance look(GetParam());
  QMenu menu;
  menu.addAction(QStringLiteral("Breaks are off"))->setEnabled(false);
  const QImage image =
      norv::test::renderToPng(menu, std::string("contrast_disabled_menu_") + norv::test::appearanceName(GetParam()),
                              menu.sizeHint(), menu.palette().color(QPalette::Window));
  const QColor fill = menu.palette().color(QPalette::Window);
  const QColor text = menu.palette().color(QPalette::Disabled, QPalette::Text);
  // A pixel is only counted when its lightness is more than 24 above both the fill and the
  // disabled text. The margin allows for anti-aliasing but catches a light etched copy.
  const int lightest = std::max(fill.lightness(), text.lightness());
  int brighter = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) brighter += image.pixelColor(x, y).lightness() > lightest + 24;
  EXPECT_EQ(brighter, 0) << "pixels lighter than both the menu and its disabled text";
}

// Each instance is named by its appearance, so a failure says which look broke.
INSTANTIATE_TEST_SUITE_P(BothLooks, KitContrast, ::testing::Values(Appearance::Light, Appearance::Dark),
                         [](const auto& shot) { return std::string(norv::test::appearanceName(shot.param)); });

}  // namespace
}  // namespace norv::ui
