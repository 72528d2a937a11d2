/*
 * Shows a "Block all websites" row, a divider, an optional header, then one row per category, each
 * ending in a selection mark. Every row is a TapRow: a click, the Space key or an accessibility
 * press only emits a signal, and the view never changes a mark by itself. The host answers by
 * calling setSelection, which updates the marks and announces each change to screen readers.
 * Category rows live in three containers indexed alike, names_, rows_ and marks_, and their
 * accessible checked state is read from the marks when asked.
 */
#include "blocking/views/WebsiteCategoriesView.h"

#include "blocking/CategorySelection.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/FocusRing.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace norv::blocking {
namespace {

// A whole row that takes the click, spacer included; a check box to the
// keys (Space) and to a screen reader, checked as its mark shows.
class TapRow : public QWidget {
 public:
  TapRow(const QString& name, const QString& description, std::function<void()> onTap, std::function<bool()> isChecked)
      : onTap_(std::move(onTap)) {
    // To assistive technology the row is a check box. Its checked state is queried through
    // isChecked each time, and its press action runs the same tap as a click.
    ui::setAccessibleTraits(this, {.role = QAccessible::CheckBox,
                                   .state =
                                       [isChecked = std::move(isChecked)](QAccessible::State& state) {
                                         state.checkable = true;
                                         state.checked = isChecked();
                                       },
                                   .press = [this] { onTap_(); }});
    setAccessibleName(name);
    setAccessibleDescription(description);
    setCursor(Qt::PointingHandCursor);
    // Hover events are enabled for the row, and StrongFocus lets both Tab and a click give it
    // focus, with a focus ring of radius 8 drawn around it.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    ui::FocusRing::attach(this, 8);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The tap counts only if the left button is released inside the row, so pressing and dragging
    // out of it cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Only a bare Space taps the row. Any other key, Tab included, goes to the base handler so
    // keyboard navigation still works.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) return onTap_();
    QWidget::keyPressEvent(event);
  }

 private:
  std::function<void()> onTap_;
};

// Tells a screen reader that a row's mark changed.
void markChanged(QWidget* row) {
  // Only the checked flag is set: the event says the checked state changed, and the screen reader
  // then asks the row's state callback for the new value.
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(row, changed);
  QAccessible::updateAccessibility(&event);
}

// The categories' names as shown, for the catalogues: the core's names are the keys stored in the
// settings, so they are translated only here.
[[maybe_unused]] constexpr const char* kCategoryTitles[] = {
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Streaming websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Gaming websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Shopping websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Social networks"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Adult content websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Dating websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Messaging websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Music streaming websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "News websites"),
    QT_TRANSLATE_NOOP("norv::blocking::WebsiteCategoriesView", "Gambling websites"),
};

}  // namespace

WebsiteCategoriesView::WebsiteCategoriesView(const std::vector<core::WebsiteCategory>& categories, QWidget* header,
                                             QWidget* parent)
    : QWidget(parent) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::s));

  const QString allTitle = tr("Block all websites");
  const QString allDescription = tr("Every website except the allowed ones, whatever the categories.");
  blockAllRow_ = new TapRow(
      allTitle, allDescription, [this] { emit blockAllWebsitesTapped(); }, [this] { return isBlockAllMarked(); });
  auto* allLine = new QHBoxLayout(blockAllRow_);
  allLine->setContentsMargins(0, 0, 0, 0);
  auto* allText = new QVBoxLayout;
  allText->setSpacing(int(ui::Padding::xs));
  allText->addWidget(panes::textLabel(allTitle, 13, QFont::Medium));
  allText->addWidget(panes::descriptionLabel(allDescription));
  allLine->addLayout(allText, 1);
  blockAllMark_ = new panes::SelectionMark;
  allLine->addWidget(blockAllMark_);
  stack->addWidget(blockAllRow_);
  // Apart from the categories: it is no category, and it overrides them all.
  stack->addSpacing(int(ui::Padding::xs));
  stack->addWidget(panes::divider());
  stack->addSpacing(int(ui::Padding::xs));
  // The host's header, if given, goes after the divider and above the first category.
  if (header) stack->addWidget(header);

  for (const auto& category : categories) {
    const std::string& name = category.name();
    names_.push_back(name);
    // The index is taken before appending, so category i has names_[i], rows_[i] and marks_[i].
    const int index = int(rows_.size());
    // The stored name is a key. It is looked up through categoryTitle and translated here, in the
    // context under which kCategoryTitles lists the titles.
    const QString title = tr(categoryTitle(name).c_str());
    // %n takes the category's number of websites, and translation picks the matching plural form.
    const QString websites = tr("%n website(s)", nullptr, int(category.websites().size()));
    auto* row = new TapRow(
        title, websites, [this, name] { emit categoryTapped(name); }, [this, index] { return isMarked(index); });
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, int(ui::Padding::xs), 0, int(ui::Padding::xs));
    auto* text = new QVBoxLayout;
    text->setSpacing(int(ui::Padding::xs));
    text->addWidget(panes::textLabel(title, 13, QFont::Medium));
    QLabel* count = panes::textLabel(websites, 12);
    panes::setTextColor(count, panes::secondaryTextColor);
    text->addWidget(count);
    line->addLayout(text);
    // The stretch pushes the mark to the right edge, lining it up with the "Block all websites"
    // mark.
    line->addStretch();
    auto* mark = new panes::SelectionMark;
    line->addWidget(mark);
    stack->addWidget(row);
    rows_ << row;
    marks_ << mark;
  }
}

void WebsiteCategoriesView::setSelection(bool blockAllWebsites, const std::vector<std::string>& selectedCategoryIds) {
  // Marks are set and announced only when they change, so repeated refreshes with the same
  // selection stay silent for screen readers.
  if (blockAllMark_->isSelected() != blockAllWebsites) {
    blockAllMark_->setSelected(blockAllWebsites);
    markChanged(blockAllRow_);
  }
  for (int i = 0; i < marks_.size(); ++i) {
    // Each category's mark is recomputed from the host's list by its stored name; a name missing
    // from that list clears the mark.
    const bool selected = isCategorySelected(selectedCategoryIds, names_[size_t(i)]);
    if (marks_[i]->isSelected() == selected) continue;
    marks_[i]->setSelected(selected);
    markChanged(rows_[i]);
  }
}

// QList::value returns null for an index out of range, so isMarked answers false instead of
// reading past the end.
bool WebsiteCategoriesView::isMarked(int index) const { return marks_.value(index) && marks_[index]->isSelected(); }

bool WebsiteCategoriesView::isBlockAllMarked() const { return blockAllMark_->isSelected(); }

}  // namespace norv::blocking
