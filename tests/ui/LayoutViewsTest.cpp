/*
 * Checks the kit's layout pieces by their geometry after layout: Container padding and spacing,
 * CenteredContent centring and sizing, FlowLayout wrapping, Input typing rules and binding, Title
 * font, and the FormField and FormSection rows and card. Most tests build a widget, give it a size
 * through renderToPng or by resizing, showing and activating the layout, and then compare child
 * positions with sums of the sizes involved. Colours are read from rendered images, with a
 * tolerance where the colour comes from blending.
 */
#include <gtest/gtest.h>

#include "tests/ui/Render.h"
#include "ui/controls/Form.h"
#include "ui/controls/Input.h"
#include "ui/layout/Containers.h"
#include "ui/layout/FlowLayout.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>

using namespace norv::ui;
using norv::test::renderToPng;

namespace {

// A fixed-size block of one colour. autoFillBackground together with the Window palette colour
// makes it paint solid, so its pixels can be tested.
QWidget* box(int w, int h, QColor colour = Qt::gray) {
  auto* widget = new QWidget;
  widget->setFixedSize(w, h);
  widget->setAutoFillBackground(true);
  QPalette p = widget->palette();
  p.setColor(QPalette::Window, colour);
  widget->setPalette(p);
  return widget;
}

TEST(Container, PaddingAndDefaultSpacing) {
  Container plain;
  QWidget* a = box(30, 10);
  QWidget* b = box(30, 10);
  plain.addWidget(a);
  plain.addWidget(b);
  renderToPng(plain, "container", {100, plain.sizeHint().height()});
  EXPECT_EQ(a->pos(), QPoint(0, 0)) << "no padding by default";
  // The gap is b's top minus a's last row minus one, because QRect::bottom is top + height − 1. So
  // 12 is the default spacing.
  EXPECT_EQ(b->y() - a->geometry().bottom() - 1, 12) << "default spacing";

  Container padded(16, Qt::AlignRight, 4);
  QWidget* c = box(30, 10);
  padded.addWidget(c);
  padded.resize(100, padded.sizeHint().height());
  padded.show();
  padded.layout()->activate();
  // Right-aligned with 16 px padding: x = 100 − 16 − 30 = 54, and y is the 16 px top padding.
  EXPECT_EQ(c->geometry(), QRect(100 - 16 - 30, 16, 30, 10));
}

TEST(CenteredContent, CentresAlongTheChosenAxes) {
  struct Case {
    Axis axis;
    QRect expected;  // content geometry in a 200 x 100 frame
  };
  // Centring a 20×10 box in 200×100 gives x = (200 − 20) / 2 = 90 and y = (100 − 10) / 2 = 45. An
  // axis that is not centred keeps 0.
  for (const Case& c : {Case{Axis::both, {90, 45, 20, 10}}, Case{Axis::horizontally, {90, 0, 20, 10}},
                        Case{Axis::vertically, {0, 45, 20, 10}}}) {
    QWidget frame;
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* content = box(20, 10);
    auto* centred = new CenteredContent(c.axis, content);
    // Top-left alignment keeps the frame from stretching the view. For both axes, the view is
    // re-added without alignment so it fills the whole frame.
    layout->addWidget(centred, 0, Qt::AlignLeft | Qt::AlignTop);
    if (c.axis == Axis::both) {
      // takeAt hands back the layout item, which is deleted here. The widget itself stays alive
      // and is re-added next.
      delete layout->takeAt(0);
      layout->addWidget(centred);
    }
    frame.resize(200, 100);
    frame.show();
    layout->activate();
    // Stretches the view only along the centring axis and keeps its hinted size across it, so
    // centring happens over a 200 px or 100 px span.
    if (c.axis == Axis::horizontally) centred->resize(200, centred->sizeHint().height());
    if (c.axis == Axis::vertically) centred->resize(centred->sizeHint().width(), 100);
    centred->layout()->activate();
    EXPECT_EQ(content->geometry(), c.expected) << static_cast<int>(c.axis);
  }
}

TEST(CenteredContent, RendersCentredInBothDirections) {
  CenteredContent centred(Axis::both, box(20, 10, Qt::red));
  const QImage image = renderToPng(centred, "centered_content", {200, 100}, Qt::white);
  // The red box covers x 90..109 and y 45..54. Point (100, 50) is inside it, x 85 is left of it
  // and y 40 is above it.
  EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(85, 50), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(100, 40), QColor(Qt::white));
}

TEST(CenteredContent, IsAsLargeAsItsContentAcrossTheAxis) {
  QWidget* content = box(20, 10);
  CenteredContent horizontal(Axis::horizontally, content);
  // Across the axis it takes the content's 10 px height, and along the axis it expands.
  EXPECT_EQ(horizontal.sizeHint().height(), 10);
  EXPECT_EQ(horizontal.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
  EXPECT_EQ(horizontal.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

TEST(FlowLayout, WrapsChildrenOfAWidget) {
  QWidget frame;
  auto* flow = new FlowLayout(8, 4, &frame);
  QList<QWidget*> children;
  for (int i = 0; i < 3; ++i) {
    children << box(40, 20, QColor::fromHsv(i * 100, 200, 220));
    flow->addWidget(children.back());
  }
  // At width 100, two 40 px boxes plus 8 px spacing take 88 px, so the third wraps. Height is 20 +
  // 4 + 20 = 44.
  EXPECT_EQ(flow->heightForWidth(100), 44);
  // Unwrapped, the layout wants 3×40 + 2×8 = 136 px wide and one 20 px row.
  EXPECT_EQ(flow->sizeHint(), QSize(136, 20));
  renderToPng(frame, "flow_layout", {100, 44});
  EXPECT_EQ(children[0]->pos(), QPoint(0, 0));
  // The second box starts at 40 + 8 = 48.
  EXPECT_EQ(children[1]->pos(), QPoint(48, 0));
  EXPECT_EQ(children[2]->pos(), QPoint(0, 24));

  // A hidden child takes neither room nor spacing: the third moves up beside the first.
  children[1]->hide();
  // With two visible boxes, 40 + 8 + 40 = 88 fits in 100, so one 20 px row is enough.
  EXPECT_EQ(flow->heightForWidth(100), 20);
  EXPECT_EQ(flow->sizeHint(), QSize(88, 20));
  // Runs setGeometry again, so the positions reflect the hidden child.
  flow->activate();
  EXPECT_EQ(children[0]->pos(), QPoint(0, 0));
  EXPECT_EQ(children[2]->pos(), QPoint(48, 0));
}

TEST(InputWidget, TypingFollowsTheRules) {
  std::optional<QString> text;
  // A limit of 5 means the sixth key is dropped from both the field and the bound value.
  Input limited(ValueBinding<QString>::over(text), 5, QString("Name"));
  QTest::keyClicks(limited.field(), "abcdef");
  EXPECT_EQ(limited.field()->text(), "abcde");
  EXPECT_EQ(text, "abcde");

  std::optional<std::int64_t> number = 25;
  Input integer(ValueBinding<std::int64_t>::over(number));
  EXPECT_EQ(integer.field()->text(), "25");
  // A letter is refused for an integer binding, so both the text and the value stay 25.
  QTest::keyClick(integer.field(), Qt::Key_A);
  EXPECT_EQ(integer.field()->text(), "25");
  EXPECT_EQ(number, 25);
  integer.field()->selectAll();
  QTest::keyClick(integer.field(), Qt::Key_Backspace);
  // Clearing the field sets the binding to nullopt, not to 0.
  EXPECT_EQ(number, std::nullopt);
  EXPECT_EQ(integer.field()->text(), "");

  // The caller changes the value: the field shows it once refreshed.
  number = 7;
  // The field does not follow outside changes by itself. refresh reads the binding again.
  integer.refresh();
  EXPECT_EQ(integer.field()->text(), "7");
}

TEST(InputWidget, DefaultStyleLook) {
  std::optional<QString> text = QString("hello");
  Input input(ValueBinding<QString>::over(text));
  // A backdrop unlike the light fill, so the fill and its corners show.
  const QImage image = renderToPng(input, "input_default_style", QSize(200, input.sizeHint().height()), Qt::black);
  QColor fill = backgroundAccentColor();
  // The expected fill is the accent colour, with its alpha scaled by the frame's fill opacity and
  // blended over black. x = 190 lies inside the field, clear of the text.
  fill.setAlphaF(fill.alphaF() * DefaultTextFieldFrame::kFillOpacity);
  EXPECT_TRUE(norv::test::near(image.pixelColor(190, image.height() / 2), norv::test::blend(fill, Qt::black), 12));
  // The corner pixel stays black because the frame is rounded.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << "rounded corner";
  EXPECT_EQ(input.field()->palette().color(QPalette::Text), foregroundColor())
      << "typed text reads as text, not as a link";
  // The text field starts 12 px in from the input's left edge.
  EXPECT_EQ(input.field()->geometry().left(), 12);
}

TEST(Title, HeavyLargeAndTight) {
  Title title("Focus");
  EXPECT_EQ(QFontInfo(title.font()).pixelSize(), 48);
  EXPECT_EQ(title.font().weight(), QFont::Black);
  EXPECT_DOUBLE_EQ(title.font().letterSpacing(), -2.5);
  EXPECT_EQ(title.textFormat(), Qt::PlainText);
  const QImage image = renderToPng(title, "title", {}, Qt::white);
  int ink = 0;
  // Counts the dark pixels (lightness < 100) along the middle row. More than 10 means the strokes
  // are heavy enough to show.
  for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, image.height() / 2).lightness() < 100;
  EXPECT_GT(ink, 10) << "heavy strokes across the middle";
}

TEST(FormField, RowsOnlyWhenGiven) {
  std::optional<QString> value;
  FormField bare(std::nullopt, ValueBinding<QString>::over(value));
  EXPECT_EQ(bare.label(), nullptr);
  EXPECT_EQ(bare.description(), nullptr);
  bare.resize(200, bare.sizeHint().height());
  bare.show();
  // With no label and no description, the input fills the whole field.
  EXPECT_EQ(bare.input()->geometry(), bare.rect()) << "the input alone, no empty rows";

  FormField described(std::nullopt, ValueBinding<QString>::over(value), QString("Shown under the field"));
  renderToPng(described, "form_field_description", {240, described.sizeHint().height()});
  // An 8 px gap between the input's last row and the description.
  EXPECT_EQ(described.description()->y() - described.input()->geometry().bottom() - 1, 8);
  EXPECT_EQ(described.description()->textFormat(), Qt::PlainText);
  EXPECT_EQ(described.description()->palette().color(QPalette::WindowText), mutedForegroundColor());

  // The label contains markup that must show as plain text. The final 3 is a length limit, proved
  // below by typing four characters.
  FormField full(QString("Label <b>not bold</b>"), ValueBinding<QString>::over(value), QString("Help"), QString("Type"),
                 3);
  renderToPng(full, "form_field", {240, full.sizeHint().height()});
  EXPECT_EQ(full.label()->textFormat(), Qt::PlainText);
  QTest::keyClicks(full.input()->field(), "abcd");
  // value is shared with the fields above, and this field writes only the first three letters.
  EXPECT_EQ(value, "abc") << "the limit reaches the input";
}

TEST(FormSection, CardWithPaddingAndRoundedCorners) {
  QWidget* row = box(100, 20, Qt::green);
  FormSection section(new QWidget, row);
  // A backdrop unlike the card, so the card's fill and corners show.
  const QImage image = renderToPng(section, "form_section", {200, section.sizeHint().height()}, Qt::darkGray);
  const QRect card = section.card()->geometry();
  // The row sits 16 px in from its parent's top-left corner.
  EXPECT_EQ(row->geometry().topLeft(), QPoint(16, 16));
  // A point 6 px in and 14 px down is past the rounded corner, so it shows the card colour.
  EXPECT_TRUE(norv::test::near(image.pixelColor(card.left() + 6, card.top() + 14), cardColor(), 2));
  // The card's own top-left pixel keeps the backdrop colour, because the corner is rounded.
  EXPECT_EQ(image.pixelColor(card.topLeft()), QColor(Qt::darkGray)) << "no square corner outside the outline";
}

}  // namespace
