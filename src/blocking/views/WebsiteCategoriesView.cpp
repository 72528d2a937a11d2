#include "blocking/views/WebsiteCategoriesView.h"

#include "blocking/CategorySelection.h"
#include "settings/panes/PaneWidgets.h"
#include "ui/DesignTokens.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace norv::screens {
namespace {

// A whole row that takes the click, spacer included.
class TapRow : public QWidget {
 public:
  explicit TapRow(std::function<void()> onTap) : onTap_(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
  }

 private:
  std::function<void()> onTap_;
};

}  // namespace

WebsiteCategoriesView::WebsiteCategoriesView(const std::vector<core::WebsiteCategory>& categories, QWidget* header,
                                             QWidget* parent)
    : QWidget(parent) {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::s));

  blockAllRow_ = new TapRow([this] { emit blockAllWebsitesTapped(); });
  auto* allLine = new QHBoxLayout(blockAllRow_);
  allLine->setContentsMargins(0, 0, 0, 0);
  auto* allText = new QVBoxLayout;
  allText->setSpacing(int(ui::Padding::xs));
  allText->addWidget(textLabel(QStringLiteral("Block all websites"), 13, QFont::Medium));
  allText->addWidget(
      descriptionLabel(QStringLiteral("Every website except the allowed ones, whatever the categories.")));
  allLine->addLayout(allText, 1);
  blockAllMark_ = new SelectionMark;
  allLine->addWidget(blockAllMark_);
  stack->addWidget(blockAllRow_);
  // Apart from the categories: it is no category, and it overrides them all.
  stack->addSpacing(int(ui::Padding::xs));
  stack->addWidget(divider());
  stack->addSpacing(int(ui::Padding::xs));
  if (header) stack->addWidget(header);

  for (const auto& category : categories) {
    const std::string& name = category.name();
    names_.push_back(name);
    auto* row = new TapRow([this, name] { emit categoryTapped(name); });
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, int(ui::Padding::xs), 0, int(ui::Padding::xs));
    auto* text = new QVBoxLayout;
    text->setSpacing(int(ui::Padding::xs));
    text->addWidget(textLabel(QString::fromStdString(categoryTitle(name)), 13, QFont::Medium));
    QLabel* count = textLabel(QStringLiteral("%1 websites").arg(category.websites().size()), 12);
    setTextColor(count, secondaryTextColor);
    text->addWidget(count);
    line->addLayout(text);
    line->addStretch();
    auto* mark = new SelectionMark;
    line->addWidget(mark);
    stack->addWidget(row);
    rows_ << row;
    marks_ << mark;
  }
}

void WebsiteCategoriesView::setSelection(bool blockAllWebsites, const std::vector<std::string>& selectedCategoryIds) {
  blockAllMark_->setSelected(blockAllWebsites);
  for (int i = 0; i < marks_.size(); ++i)
    marks_[i]->setSelected(isCategorySelected(selectedCategoryIds, names_[size_t(i)]));
}

bool WebsiteCategoriesView::isMarked(int index) const { return marks_.value(index) && marks_[index]->isSelected(); }

bool WebsiteCategoriesView::isBlockAllMarked() const { return blockAllMark_->isSelected(); }

}  // namespace norv::screens
