/*
 * Builds the screen shown when poor posture is detected. A bold 28-pixel title sits over a
 * 22-pixel message, both white. They share a column that is centred both ways. Each paint fills
 * the whole widget with black.
 */
#include "posture/views/PostureMonitoringBlockingView.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/DesignTokens.h"
#include "ui/layout/Containers.h"

namespace norv::posture {

namespace {

QLabel* whiteLabel(const QString& text, int pixelSize, QFont::Weight weight) {
  auto* label = ui::plainTextLabel(text, ui::systemFont(pixelSize, weight));
  label->setAlignment(Qt::AlignCenter);
  // One line where it fits; wrapped only on a screen narrower than the text.
  label->setWordWrap(true);
  // The minimum width is the text's own width plus 8 pixels, capped at 960. A short line therefore
  // stays on one line, and only text wider than 960 pixels can wrap. For example, a 500-pixel
  // title asks for 508.
  label->setMinimumWidth(std::min(label->fontMetrics().horizontalAdvance(text) + 8, 960));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);  // always on black, in light and dark
  label->setPalette(palette);
  return label;
}

}  // namespace

PostureMonitoringBlockingView::PostureMonitoringBlockingView(QWidget* parent) : QWidget(parent) {
  auto* column = new QWidget(this);
  auto* stack = new QVBoxLayout(column);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(static_cast<int>(ui::Padding::xl));
  stack->addWidget(whiteLabel(tr(kTitle), 28, QFont::Bold));
  stack->addWidget(whiteLabel(tr(kMessage), 22, QFont::Normal));

  auto* container = new ui::Container(0, Qt::AlignCenter, 12, this);
  container->addWidget(new ui::CenteredContent(ui::Axis::both, column));
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(container);
}

void PostureMonitoringBlockingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
}

}  // namespace norv::posture
