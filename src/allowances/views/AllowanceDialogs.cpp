/*
 * Builds the two allowance dialogs, one for a single website and one for a list, as thin views
 * over their view models. User edits go into the model: textEdited fires only for typing, not for
 * setText, so writing the model's values back in refresh does not feed them in again. The model's
 * changed signal runs refresh. Refresh fills every field, shows the error line of the form's
 * errorField, and enables the confirming button from canAdd or canSave. The confirming button
 * closes a dialog only when the model's save returns true. The list dialog also rebuilds its
 * website rows and resizes itself to fit its content.
 */
#include "allowances/views/AllowanceDialogs.h"

#include "allowances/AddAllowanceListViewModel.h"
#include "allowances/AddWebsiteAllowanceViewModel.h"
#include "allowances/AllowanceDialogForm.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Input.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace norv::allowances {

QLineEdit* makeAmountField() {
  auto* field = new QLineEdit;
  field->setPlaceholderText(QCoreApplication::translate("norv::allowances::AllowanceDialogs", "Amount"));
  field->setAccessibleName(
      QCoreApplication::translate("norv::allowances::AllowanceDialogs", "Daily allowance, amount"));
  field->setValidator(new panes::NoControlCharacters(field));
  return field;
}

QComboBox* makeUnitPicker() {
  auto* picker = new QComboBox;
  // Each item carries its unit's int value, so findData and itemData map between rows and
  // TimeUnit.
  for (TimeUnit unit : kAllTimeUnits) picker->addItem(timeUnitTitle(unit), int(unit));
  picker->setFixedWidth(120);
  picker->setCursor(Qt::PointingHandCursor);
  ui::nameDropDown(picker, QCoreApplication::translate("norv::allowances::AllowanceDialogs", "Daily allowance, unit"));
  return picker;
}

// Returns early when the unit is already selected. A unit that is not in the picker gives index
// -1, and setting that clears the selection.
void refreshUnit(QComboBox* picker, TimeUnit unit) {
  const int index = picker->findData(int(unit));
  if (picker->currentIndex() == index) return;
  // Keeps currentIndexChanged listeners from seeing a change that came from the model rather than
  // the user.
  const QSignalBlocker blocker(picker);
  picker->setCurrentIndex(index);
}

namespace {

QLabel* dialogTitle(const QString& text) {
  QLabel* label = panes::textLabel(text, 15, QFont::DemiBold);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

// As the session form labels its fields.
QLabel* fieldLabel(const QString& text) { return ui::plainTextLabel(text, ui::systemFont(ui::FontSize::regular)); }

// A field in the session form's look: the kit's frame, 12 px in at the sides.
QWidget* framed(QLineEdit* field, int width = 0) {
  auto* frame = new ui::DefaultTextFieldFrame(field);
  if (width > 0) {
    frame->setFixedWidth(width);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }
  return frame;
}

// Amount and unit side by side, as wide as they need.
QHBoxLayout* amountRow(QLineEdit* amount, QComboBox* unit) {
  auto* row = new QHBoxLayout;
  row->setSpacing(int(ui::Padding::s));
  // The amount field is fixed at 120 px, the same width the unit picker is given.
  QWidget* field = framed(amount, 120);
  row->addWidget(field);
  unit->setFixedHeight(field->sizeHint().height());  // one line with the field beside it
  row->addWidget(unit);
  row->addStretch();
  return row;
}

using Field = AllowanceDialogForm::Field;

// An error line under its field: hidden, it keeps its room, so showing it moves nothing.
QLabel* errorLine() {
  QLabel* label = panes::textLabel({}, 12);
  panes::setTextColor(label, panes::systemRed);
  label->setWordWrap(true);
  QSizePolicy policy = label->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  label->setSizePolicy(policy);
  // Combined with the retained size, this keeps one line of room even while the label is empty and
  // hidden.
  label->setMinimumHeight(label->fontMetrics().height());
  label->setVisible(false);
  return label;
}

// A field's label over its input, 8 px apart, as in the session form.
QWidget* section(std::initializer_list<QWidget*> children, QLayout* row = nullptr, QWidget* after = nullptr) {
  auto* box = new QWidget;
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::s));
  for (QWidget* child : children) stack->addWidget(child);
  // Children first, then the row, then `after`; this puts the amount row between its label and its
  // error line.
  if (row) stack->addLayout(row);
  if (after) stack->addWidget(after);
  return box;
}

// "Cancel", then the confirming button, which closes the dialog only when `save` succeeds.
QHBoxLayout* buttonRow(QDialog* dialog, const QString& confirmTitle, std::function<bool()> save,
                       QAbstractButton*& cancel, QAbstractButton*& confirm) {
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(int(ui::Padding::m));
  buttons->addStretch();
  cancel = new ui::TextButton(QCoreApplication::translate("norv::allowances::AllowanceDialogs", "Cancel"),
                              [dialog] { dialog->reject(); });
  // Not a default button: Return in a field never confirms the dialog.
  confirm = new ui::NorvButton(confirmTitle, [dialog, save = std::move(save)] {
    // A failed save leaves the dialog open so the model can show its error.
    if (save()) dialog->accept();
  });
  buttons->addWidget(cancel);
  buttons->addWidget(confirm);
  return buttons;
}

// The amount field, unit picker and error line, written and refreshed from the form.
void bindAmount(QObject* context, AllowanceDialogForm& form, QLineEdit* amount, QComboBox* unit) {
  // `form` is the dialog's view model, seen through its AllowanceDialogForm base.
  QObject::connect(amount, &QLineEdit::textEdited, &form, &AllowanceDialogForm::setAllowanceValue);
  // The lambda captures the form by reference, so `context` ties the connection to the dialog's
  // lifetime.
  QObject::connect(unit, &QComboBox::activated, context,
                   [&form, unit](int index) { form.setAllowanceUnit(TimeUnit(unit->itemData(index).toInt())); });
}

void refreshAmount(const AllowanceDialogForm& form, QLineEdit* amount, QComboBox* unit,
                   const std::map<Field, QLabel*>& errors) {
  panes::refreshText(amount, form.allowanceValue());
  refreshUnit(unit, form.allowanceUnit());
  for (const auto& [field, error] : errors) {
    // At most one error line shows text at a time. For example, with errorField set to amount and
    // showValidationError true, the amount line shows the message, and the other lines are hidden
    // with their room kept.
    const bool shown = form.showValidationError() && form.errorField() == field;
    const QString text = shown ? form.validationErrorMessage() : QString();
    // The text is set only when it differs, so an unchanged message causes no relayout.
    if (error->text() != text) error->setText(text);
    error->setVisible(shown);
  }
}

// As tall as its content, up to 400 px; it scrolls beyond that.
class FittingScrollArea : public QScrollArea {
 public:
  static constexpr int kMaxHeight = 400;
  FittingScrollArea() { setFocusPolicy(Qt::NoFocus); }  // the rows in it take Tab, not the area
  QSize sizeHint() const override {
    const QSize content = widget() ? widget()->sizeHint() : QSize();
    // Content 650 px tall gives a hint of 400, and the rest scrolls. Without a widget the hint is
    // an empty size.
    return {content.width(), std::min(content.height(), kMaxHeight)};
  }
  // The height matches the hint, so the dialog's layout cannot squeeze the area below its content
  // or below 400 px.
  QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }
};

// A website of the list dialog: outlined, with a remove button.
class WebsiteRow : public QWidget {
 public:
  // Made inside its parent, so layouts count it before the dialog is first shown.
  WebsiteRow(const QString& website, std::function<void()> onRemove, QWidget* parent) : QWidget(parent) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(int(ui::Padding::s), int(ui::Padding::xs), int(ui::Padding::s), int(ui::Padding::xs));
    label = panes::textLabel(website, 14);
    line->addWidget(label, 1);
    remove = new panes::SymbolButton(QStringLiteral("cross-circle"), 14, ui::mutedForegroundColor);
    remove->setAccessibleName(QCoreApplication::translate("norv::allowances::AddAllowanceListView", "Remove"));
    // The remove button is the context, so the callback is dropped together with its row.
    QObject::connect(remove, &QAbstractButton::clicked, remove, [onRemove = std::move(onRemove)] { onRemove(); });
    line->addWidget(remove);
  }
  QLabel* label;
  panes::SymbolButton* remove;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ui::borderColor(), 1));
    // A half-pixel inset puts the 1 px pen on pixel centres, so the whole rounded border lies
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  }
};

}  // namespace

AddWebsiteAllowanceView::AddWebsiteAllowanceView(AddWebsiteAllowanceViewModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(tr("Add website allowance"));
  setFixedWidth(400);
  auto* stack = new QVBoxLayout(this);
  const int l = int(ui::Padding::l);
  const int xl = int(ui::Padding::xl);  // as the session form
  stack->setContentsMargins(xl, xl, xl, xl);
  stack->setSpacing(int(ui::Padding::xl));
  stack->addWidget(dialogTitle(tr("Add website allowance")));

  domain_ = new QLineEdit;
  domain_->setPlaceholderText(domainPlaceholder());
  domain_->setAccessibleName(tr("Website domain"));
  domain_->setValidator(new panes::NoControlCharacters(domain_));
  amount_ = makeAmountField();
  unit_ = makeUnitPicker();
  // Only the website and amount lines exist here. errorLabel uses at(), so asking for any other
  // field throws.
  errors_ = {{Field::website, errorLine()}, {Field::amount, errorLine()}};
  auto* fields = new QVBoxLayout;
  fields->setSpacing(l);
  fields->addWidget(section({fieldLabel(tr("Website domain")), framed(domain_), errors_[Field::website]}));
  fields->addWidget(section({fieldLabel(tr("Daily allowance"))}, amountRow(amount_, unit_), errors_[Field::amount]));
  stack->addLayout(fields);

  // buttonRow fills cancel_ and add_ through its references, and refresh below needs add_ to be
  // set.
  stack->addLayout(buttonRow(
      this, tr("Add"), [this] { return model_.addAllowance(); }, cancel_, add_));

  connect(domain_, &QLineEdit::textEdited, &model_, &AddWebsiteAllowanceViewModel::setNewWebsiteURL);
  bindAmount(this, model_, amount_, unit_);
  connect(&model_, &AddWebsiteAllowanceViewModel::changed, this, &AddWebsiteAllowanceView::refresh);
  // The first refresh shows the model's starting values and sets the Add button's state before the
  // dialog is shown.
  refresh();
}

void AddWebsiteAllowanceView::refresh() {
  panes::refreshText(domain_, model_.newWebsiteURL());
  refreshAmount(model_, amount_, unit_, errors_);
  add_->setEnabled(model_.canAdd());
}

AddAllowanceListView::AddAllowanceListView(AddAllowanceListViewModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(model_.title());
  setFixedWidth(500);
  auto* stack = new QVBoxLayout(this);
  const int l = int(ui::Padding::l);
  const int xl = int(ui::Padding::xl);  // as the session form
  stack->setContentsMargins(xl, xl, xl, xl);
  stack->setSpacing(int(ui::Padding::xl));
  title_ = dialogTitle(model_.title());
  stack->addWidget(title_);

  name_ = new QLineEdit;
  name_->setPlaceholderText(tr("e.g., Social media"));
  name_->setAccessibleName(tr("List name"));
  name_->setValidator(new panes::NoControlCharacters(name_));
  website_ = new QLineEdit;
  website_->setPlaceholderText(domainPlaceholder());
  website_->setAccessibleName(tr("Website to add"));
  website_->setValidator(new panes::NoControlCharacters(website_));
  // Return in the website field, connected below, calls the same model method.
  addWebsite_ = new ui::SecondaryButton(tr("Add"), [this] { model_.addWebsiteToList(); });
  auto* websiteLine = new QHBoxLayout;
  websiteLine->setSpacing(int(ui::Padding::s));
  websiteLine->addWidget(framed(website_), 1);
  websiteLine->addWidget(addWebsite_);
  emptyHint_ = panes::textLabel(tr("No websites added yet"), 12);
  panes::setTextColor(emptyHint_, panes::secondaryTextColor);
  websiteRows_ = new QWidget;
  websiteStack_ = new QVBoxLayout(websiteRows_);
  websiteStack_->setContentsMargins(0, int(ui::Padding::s), 0, 0);
  websiteStack_->setSpacing(int(ui::Padding::s));
  auto* websitesBox = new QVBoxLayout;
  websitesBox->setSpacing(int(ui::Padding::s));
  websitesBox->addLayout(websiteLine);
  // The website error goes under the add line inside the websites box instead of being a section's
  // trailing widget.
  errors_ = {{Field::name, errorLine()}, {Field::website, errorLine()}, {Field::amount, errorLine()}};
  websitesBox->addWidget(errors_[Field::website]);
  websitesBox->addWidget(emptyHint_);
  websitesBox->addWidget(websiteRows_);

  amount_ = makeAmountField();
  unit_ = makeUnitPicker();

  auto* form = new QWidget;
  auto* formStack = new QVBoxLayout(form);
  formStack->setContentsMargins(0, 0, 0, 0);
  formStack->setSpacing(l);
  formStack->addWidget(section({fieldLabel(tr("List name")), framed(name_), errors_[Field::name]}));
  formStack->addWidget(section({fieldLabel(tr("Websites"))}, websitesBox));
  formStack->addWidget(section({fieldLabel(tr("Daily allowance"))}, amountRow(amount_, unit_), errors_[Field::amount]));
  formStack->addStretch();
  // Only the form scrolls; the title and buttons stay in place. The stretch factor 1 gives the
  // area any extra height.
  auto* scroll = new FittingScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(form);
  scroll_ = scroll;
  // Both are transparent, so the dialog's background shows through the scrolling area.
  scroll->viewport()->setAutoFillBackground(false);
  form->setAutoFillBackground(false);
  stack->addWidget(scroll, 1);

  stack->addLayout(buttonRow(
      this, model_.confirmButtonTitle(), [this] { return model_.saveAllowanceList(); }, cancel_, save_));

  connect(name_, &QLineEdit::textEdited, &model_, &AddAllowanceListViewModel::setListName);
  connect(website_, &QLineEdit::textEdited, &model_, &AddAllowanceListViewModel::setNewWebsiteURL);
  connect(website_, &QLineEdit::returnPressed, &model_, &AddAllowanceListViewModel::addWebsiteToList);
  bindAmount(this, model_, amount_, unit_);
  connect(&model_, &AddAllowanceListViewModel::changed, this, &AddAllowanceListView::refresh);
  refresh();
}

// Reads the label texts of the WebsiteRow widgets in layout order; the cast skips any other item.
QStringList AddAllowanceListView::shownWebsites() const {
  QStringList shown;
  for (int i = 0; i < websiteStack_->count(); ++i)
    if (auto* row = dynamic_cast<WebsiteRow*>(websiteStack_->itemAt(i)->widget())) shown << row->label->text();
  return shown;
}

// itemAt returns null for an index out of range, so a bad index gives null instead of failing.
QAbstractButton* AddAllowanceListView::removeButton(int index) const {
  QLayoutItem* item = websiteStack_->itemAt(index);
  auto* row = item ? dynamic_cast<WebsiteRow*>(item->widget()) : nullptr;
  return row ? row->remove : nullptr;
}

void AddAllowanceListView::refreshWebsites() {
  // Rows are positions in the list: rebuilt only when the list itself changed.
  if (shownWebsites() == model_.websites()) return;
  while (QLayoutItem* item = websiteStack_->takeAt(0)) {
    panes::discard(item->widget());  // its remove button may be the one being clicked
    delete item;
  }
  // Rows are made inside websiteRows_, as the WebsiteRow constructor requires.
  for (int i = 0; i < model_.websites().size(); ++i)
    websiteStack_->addWidget(new WebsiteRow(
        model_.websites()[i], [this, i] { model_.removeWebsite(i); }, websiteRows_));
}

void AddAllowanceListView::refresh() {
  panes::refreshText(name_, model_.listName());
  panes::refreshText(website_, model_.newWebsiteURL());
  refreshAmount(model_, amount_, unit_, errors_);
  refreshWebsites();
  // Exactly one of the empty hint and the rows is visible, chosen by whether the model has any
  // websites.
  emptyHint_->setVisible(model_.websites().isEmpty());
  websiteRows_->setVisible(!model_.websites().isEmpty());
  addWebsite_->setEnabled(model_.canAddWebsite());
  save_->setEnabled(model_.canSave());
  // The scrolling area is as tall as its content, up to 400 px.
  // The dialog follows its content once the layouts have settled.
  QTimer::singleShot(0, this, [this] {
    scroll_->updateGeometry();  // its hint follows the content, which the layout does not watch
    adjustSize();
  });
}

}  // namespace norv::allowances
