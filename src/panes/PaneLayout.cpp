/*
 * Builds the common pieces of a pane: a boxed group of rows with dividers, a scroll area without
 * indicators, a labelled control row and a combo box, plus a way to select a combo item silently.
 * paneBox puts a divider above each row after the first. A RowLine helper keeps each divider's
 * visibility tied to the row below it.
 */
#include "panes/PaneLayout.h"

#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/controls/Form.h"

#include <QEvent>
#include <QScrollArea>
#include <QSignalBlocker>

namespace norv::panes {

namespace {
// A hairline shown only while the row under it is.
class RowLine : public QObject {
 public:
  // Parented to the line, so it is deleted with it. The initial visibility copies the row's,
  // because only later show and hide events reach the filter.
  RowLine(QWidget* line, QWidget* row) : QObject(line), line_(line) {
    row->installEventFilter(this);
    line_->setVisible(!row->isHidden());
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) line_->show();
    if (event->type() == QEvent::HideToParent) line_->hide();
    return false;
  }

 private:
  QWidget* line_;
};
}  // namespace

QWidget* paneBox(const QList<QWidget*>& rows, const QString& header) {
  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(int(ui::Padding::m));
  for (QWidget* row : rows) {
    // The first row gets no divider above it. A row hidden later also hides the divider above it.
    if (row != rows.first()) {
      QWidget* line = divider();
      new RowLine(line, row);
      stack->addWidget(line);
    }
    stack->addWidget(row);
  }
  // An empty header gives the section no header widget at all.
  return new ui::FormSection(header.isEmpty() ? nullptr : textLabel(header, 13, QFont::DemiBold), content);
}

QScrollArea* paneScroll(QWidget* content, QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setFocusPolicy(Qt::NoFocus);  // the controls in it take Tab, not the area
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // indicators hidden; the wheel still scrolls
  scroll->setWidget(content);
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  return scroll;
}

QWidget* controlRow(const QString& symbol, const QString& title, QWidget* control) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(int(ui::Padding::s));
  if (!symbol.isEmpty())
    layout->addWidget(new SymbolView(
        symbol, 18, [] { return ui::primaryColor(); }, row));
  layout->addWidget(textLabel(title, 13));
  layout->addStretch(1);
  if (control) layout->addWidget(control);
  ui::nameAfterLabel(control, title);
  return row;
}

QComboBox* popUp() {
  auto* box = new QComboBox;
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setCursor(Qt::PointingHandCursor);
  return box;
}

void showItem(QComboBox* box, const QVariant& value) {
  // The blocker keeps currentIndexChanged quiet. findData gives -1 when no item has the value,
  // which clears the shown item.
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(box->findData(value));
}

}  // namespace norv::panes
