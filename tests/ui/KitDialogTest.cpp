// Two review dialogs, light and dark: every kit component and the stock
// controls in kit terms, composed into one settings pane the way the screens
// will use them, rendered at real sizes.

#include <gtest/gtest.h>

#include "tests/ui/KitTesting.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/Form.h"
#include "ui/controls/Input.h"
#include "ui/controls/MessageViews.h"
#include "ui/controls/SegmentedChoice.h"
#include "ui/layout/Containers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace norv::ui {
namespace {

// Builds one settings pane from the kit's sections and stock Qt controls, renders it 1120 px wide
// at the height it needs under each appearance, and saves the image for review. The section
// builders below create their widgets without a parent, and settingsPane gathers them into two
// Containers, so deleting the pane frees the whole tree. Values must outlive the pane, because the
// form fields are bound to its members. The test shows the window active before giving focus, so
// the name field takes Tab focus in the active window and its focus ring can be checked last.
QLabel* header(const QString& text) { return plainTextLabel(text, systemFont(FontSize::regular, QFont::DemiBold)); }

// Small, muted, word-wrapped text. Word wrap makes its height depend on its width, so the label
// check in the test measures it with heightForWidth.
QLabel* caption(const QString& text) {
  QLabel* label = plainTextLabel(text, systemFont(FontSize::small));
  label->setWordWrap(true);
  setTextColor(label, mutedForegroundColor());
  return label;
}

// Stacks the children top to bottom with no margins and Padding::m between them. The Expanding
// horizontal policy lets the column take all the width it is offered.
QWidget* rows(std::initializer_list<QWidget*> children) {
  auto* box = new QWidget;
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(static_cast<int>(Padding::m));
  for (QWidget* child : children) column->addWidget(child);
  return box;
}

// Places the children side by side with Padding::s between them. The trailing stretch keeps each
// child at its natural width, packed to the left, instead of spread across the row.
QWidget* line(std::initializer_list<QWidget*> children) {
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(static_cast<int>(Padding::s));
  for (QWidget* child : children) row->addWidget(child);
  row->addStretch(1);
  return box;
}

// Disables the widget and returns it, so a disabled control can be written inline inside a rows or
// line list.
template <class W>
W* disabled(W* w) {
  w->setEnabled(false);
  return w;
}

// The pane's fields keep their values here while the dialog lives.
struct Values {
  BoundValue<QString> name{QStringLiteral("Morning deep work")};
  // Starts at zero. The error below is set directly on the field and is not computed from this
  // value.
  BoundValue<std::int64_t> minutes{std::int64_t{0}};
  BoundValue<QString> note;
};

// Builds the Session card. Through focusMe it hands back the name field's Input, which the test
// focuses later. focusMe is written without a check, so the caller must pass a valid pointer.
QWidget* sessionSection(Values& v, Input** focusMe) {
  auto* name =
      new FormField(QStringLiteral("Name"), v.name.binding(), QStringLiteral("Shown in the top panel while it runs."));
  *focusMe = name->input();
  auto* minutes =
      new FormField(QStringLiteral("Length in minutes"), v.minutes.binding(), std::nullopt, QStringLiteral("25"));
  // Forces the error state whatever the bound value is, so the render shows it.
  minutes->setError(QStringLiteral("A session lasts at least 5 minutes."));
  auto* duration = new QComboBox;
  duration->addItems({"25 minutes", "50 minutes", "90 minutes"});
  auto* start = new QTimeEdit(QTime(9, 30));
  start->setDisplayFormat(QStringLiteral("HH:mm"));
  auto* repeats = new QSpinBox;
  repeats->setRange(1, 10);
  repeats->setValue(3);
  auto* countdown = new Switch;
  countdown->setChecked(true);
  auto* shutDown = new QCheckBox(QStringLiteral("Shut the computer down when the last session ends"));
  // A tristate box left partially checked, so the render shows the mixed state as well as checked
  // and unchecked.
  auto* mixed = new QCheckBox(QStringLiteral("Block the websites of every category"));
  mixed->setTristate(true);
  mixed->setCheckState(Qt::PartiallyChecked);
  auto* ask = new QCheckBox(QStringLiteral("Ask before ending early"));
  ask->setChecked(true);
  return new FormSection(
      header(QStringLiteral("Session")),
      rows({name, minutes,
            new FormRow(QStringLiteral("Show the countdown"), countdown,
                        QStringLiteral("The pill at the top of the screen counts down.")),
            new FormRow(QStringLiteral("Block websites"), new Switch),
            new FormRow(QStringLiteral("Duration"), duration), new FormRow(QStringLiteral("Starts at"), start),
            new FormRow(QStringLiteral("Repetitions"), repeats),
            new FormRow(QStringLiteral("Break reminder"), new SegmentedChoice({"Off", "Gentle", "Strict"}, 1)),
            shutDown, mixed, ask, disabled(new QCheckBox(QStringLiteral("Unavailable choice")))}));
}

QWidget* blockedSection() {
  auto* list = new QWidget;
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // value_or falls back to a null pixmap when no application icon is returned, so the camera items
  // still get an icon object, which is empty in that case.
  const QPixmap icon = Images::applicationIcon(QSize(24, 24)).value_or(QPixmap());
  for (const char* app : {"Web browser", "Chat", "Video player", "Music", "Mail", "Photos"})
    column->addWidget(new QLabel(QString::fromUtf8(app)));
  auto* scroll = new QScrollArea;
  scroll->setWidget(list);
  // Lets the list widget follow the scroll area's width. The height is held at 110 px.
  scroll->setWidgetResizable(true);
  scroll->setFixedHeight(110);
  auto* cameras = new QListWidget;
  for (const char* name : {"Built-in camera", "External camera", "Virtual camera"})
    cameras->addItem(new QListWidgetItem(QIcon(icon), QString::fromUtf8(name)));
  cameras->setCurrentRow(1);
  // Height for three rows plus the frame at top and bottom, assuming each row is as tall as the
  // first. All three items have the same icon and one line of text.
  cameras->setFixedHeight(3 * cameras->sizeHintForRow(0) + 2 * cameras->frameWidth());
  auto* camera = new QRadioButton(QStringLiteral("Built-in camera"));
  camera->setChecked(true);
  return new FormSection(header(QStringLiteral("Blocked applications")),
                         rows({caption(QStringLiteral("These close while a session runs.")), scroll,
                               line({new SecondaryButton(QStringLiteral("Add application"), {})}),
                               caption(QStringLiteral("Camera for posture")), cameras,
                               line({camera, new QRadioButton(QStringLiteral("External camera"))})}));
}

QWidget* feedbackSection(Values&) {
  auto* text = new QPlainTextEdit(QStringLiteral("The countdown covered my video call."));
  text->setFixedHeight(72);
  auto* send = new NorvButton(QStringLiteral("Send feedback"), {});
  return new FormSection(header(QStringLiteral("Feedback")), rows({text, line({send})}));
}

// Shows each button kind plain, disabled and in other states. The hover state is forced through
// the test helper, so it renders without a real mouse.
QWidget* buttonsSection() {
  auto* hovered = new SecondaryButton(QStringLiteral("Hovered"), {});
  norv::test::hover(hovered, true);
  auto* loading = new NorvButton(QStringLiteral("Signing in"), {}, true);
  auto* on = new Switch;
  on->setChecked(true);
  auto* more = new MoreButton({{QStringLiteral("Rename"), {}}, {QStringLiteral("Delete"), {}}});
  return new FormSection(
      header(QStringLiteral("Buttons")),
      rows({line({new NorvButton(QStringLiteral("Sign in"), {}), loading, disabled(new NorvButton("Disabled", {}))}),
            new NorvButton(QStringLiteral("Full width"), {}, false, true),
            line({new SecondaryButton(QStringLiteral("Add website"), {}), hovered,
                  disabled(new SecondaryButton("Disabled", {}))}),
            line({new TextButton(QStringLiteral("Forgot password?"), {}), disabled(new TextButton("Disabled", {}))}),
            line({more, new Switch, on, disabled(new Switch)})}));
}

// An info view, a warning and a notification with two actions. All callbacks are empty, because
// only the look is rendered.
QWidget* messages() {
  auto* info =
      new InfoView(QStringLiteral("How sessions work"),
                   caption(QStringLiteral("Websites and applications you block stay closed until the session ends.")));
  auto* warning = new WarningView(caption(QStringLiteral("The computer shuts down at 22:00 every day.")));
  auto* note = new NotificationWithActionButtons(
      QStringLiteral("Time to stop"), QStringLiteral("Your computer shuts down in 5 minutes."),
      {{QStringLiteral("Snooze 10 minutes"), {}}, {QStringLiteral("Shut down now"), {}}}, {});
  return rows({info, warning, note});
}

// Two columns with stretch 1 each, so they share the width equally inside Padding::xl margins and
// with Padding::xl between them.
QWidget* settingsPane(Values& values, Input** focusMe) {
  auto* pane = new QWidget;
  pane->setAutoFillBackground(true);
  auto* columns = new QHBoxLayout(pane);
  const int pad = static_cast<int>(Padding::xl);
  columns->setContentsMargins(pad, pad, pad, pad);
  columns->setSpacing(pad);
  // Arguments follow Container(padding, alignment, spacing), as the layout tests use them: no
  // padding, left-aligned, Padding::xl between sections.
  auto* left = new Container(0, Qt::AlignLeft, Padding::xl);
  left->addWidget(new Title(QStringLiteral("Sessions")));
  left->addWidget(sessionSection(values, focusMe));
  left->addWidget(blockedSection());
  // The closing stretch keeps the sections at the top of the column instead of spreading them over
  // any extra height.
  left->stack()->addStretch(1);
  auto* right = new Container(0, Qt::AlignLeft, Padding::xl);
  right->addWidget(buttonsSection());
  right->addWidget(feedbackSection(values));
  right->addWidget(messages());
  right->stack()->addStretch(1);
  columns->addWidget(left, 1);
  columns->addWidget(right, 1);
  return pane;
}

// Parameterised over Appearance, so the same pane renders once light and once dark.
class KitDialog : public ::testing::TestWithParam<Appearance> {};

TEST_P(KitDialog, EveryComponentInOneSettingsPane) {
  // Declared before the pane, so the pane is built and destroyed while this appearance is forced.
  const norv::test::KitAppearance look(GetParam());
  Values values;
  Input* focusMe = nullptr;
  std::unique_ptr<QWidget> pane(settingsPane(values, &focusMe));
  // ASSERT ends the test here if the window never becomes active, so focusMe is not used against
  // an inactive window.
  ASSERT_TRUE(norv::test::showActive(*pane));
  // One field shows keyboard focus, as after a Tab.
  focusMe->field()->setFocus(Qt::TabFocusReason);
  const int width = 1120;
  // realSize activates the layout and returns the height the pane needs at this width, but never
  // less than its minimum height, so no section is clipped.
  const QSize size = norv::test::realSize(*pane, width);
  pane->resize(size);
  // Applies the new geometry now instead of waiting for a posted layout request, so the render and
  // the label checks see final sizes.
  pane->layout()->activate();
  QImage dialog(size, QImage::Format_ARGB32);
  dialog.fill(backgroundColor());
  // Renders only the children and not the window background, so the backdrop is the kit background
  // filled just above.
  pane->render(&dialog, QPoint(), QRegion(), QWidget::DrawChildren);
  norv::test::saveForReview(dialog, QStringLiteral("kit_dialog_%1").arg(norv::test::appearanceName(GetParam())));
  EXPECT_EQ(dialog.width(), width);
  // Nothing is squeezed: every label is at least as tall as its text needs.
  for (QLabel* label : pane->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    // A wrapped label needs the height for its actual width, while any other label needs its
    // size-hint height.
    const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    EXPECT_GE(label->height(), needed) << label->text().toStdString();
  }
  // The ring only becomes visible if the Tab focus given above reached the field.
  EXPECT_TRUE(FocusRing::of(focusMe->field())->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothLooks, KitDialog, ::testing::Values(Appearance::Light, Appearance::Dark),
                         [](const auto& shot) { return std::string(norv::test::appearanceName(shot.param)); });

}  // namespace
}  // namespace norv::ui
