/*
 * A settings row for the break background image: a symbol and label, then either a framed
 * thumbnail with a remove button or a choose button, never both. showPath fetches the thumbnail
 * and decides which of the two shows. Clicks are re-emitted as removeRequested and selectRequested
 * for the owner to act on.
 */
#include "breaks/views/BreakImageSelector.h"

#include "breaks/views/BreakImageThumbnail.h"
#include "panes/PaneWidgets.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace norv::breaks {
namespace {

constexpr int kPadding = 4;
// A 16 px icon plus 6 px on each side gives a 28 px button; paintEvent draws the icon at 6, 6.
constexpr int kRemoveSide = 16 + 2 * 6;

// The thumbnail: clipped to 8 px corners, 4 px inside a 2 px white outline with 12 px corners.
class ThumbnailFrame : public QWidget {
 public:
  ThumbnailFrame() {
    // The thumbnail size plus 4 px on every side.
    setFixedSize(BreakImageThumbnails::kSize + QSize(2 * kPadding, 2 * kPadding));
    setObjectName(QStringLiteral("background-thumbnail"));
  }
  void setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath image;
    const QRectF inner(kPadding, kPadding, BreakImageThumbnails::kSize.width(), BreakImageThumbnails::kSize.height());
    image.addRoundedRect(inner, 8, 8);
    // The image is clipped to the inner rounded rectangle; clipping is turned off before the
    // outline, which lies outside that clip.
    p.setClipPath(image);
    p.drawPixmap(inner.toRect(), pixmap_);
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // The 1 px inset keeps the 2 px pen inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
  }

 private:
  QPixmap pixmap_;
};

// The red "user-trash" symbol on a round, translucent backdrop.
class RemoveButton : public QAbstractButton {
 public:
  explicit RemoveButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(kRemoveSide, kRemoveSide);
    setAccessibleName(QCoreApplication::translate("norv::breaks::BreakImageSelector", "Remove image"));
    setFocusPolicy(Qt::TabFocus);
    ui::pointingHandOnHover(this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // While pressed, the whole button is drawn at 60% opacity.
    if (isDown()) p.setOpacity(0.6);
    QColor material = ui::cardColor();
    material.setAlphaF(0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(material);
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // If the tinted symbol cannot be made, only the round backdrop is drawn.
    if (auto trash = ui::tintedImage(QStringLiteral("user-trash"), QSize(16, 16), panes::systemRed()))
      p.drawPixmap(6, 6, *trash);
    // A 1.5 px ring in the primary colour marks keyboard focus.
    if (hasFocus()) {
      p.setPen(QPen(ui::primaryColor(), 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
  }
};

}  // namespace

BreakImageSelector::BreakImageSelector(BreakImageThumbnails& thumbnails, QWidget* parent)
    : QWidget(parent), thumbnails_(thumbnails) {
  setObjectName(QStringLiteral("background-image"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(int(ui::Padding::s));
  row->addWidget(new panes::SymbolView(QStringLiteral("photo"), 18, [] { return ui::primaryColor(); }));
  row->addWidget(panes::textLabel(tr("Background image"), 13));
  row->addStretch(1);

  // The remove button sits over the thumbnail's top-trailing corner, 6 px in and down.
  auto* frame = new ThumbnailFrame;
  frame_ = frame;
  remove_ = new RemoveButton(frame);
  // visualRect mirrors the rectangle in right-to-left layouts, so the button keeps to the trailing
  // corner; left to right it sits at x = width - 34, y = 6.
  remove_->setGeometry(QStyle::visualRect(layoutDirection(), frame->rect(),
                                          QRect(frame->width() - 6 - kRemoveSide, 6, kRemoveSide, kRemoveSide)));
  connect(remove_, &QAbstractButton::clicked, this, &BreakImageSelector::removeRequested);
  select_ = new ui::SecondaryButton(tr("Choose image…"), [this] { emit selectRequested(); });
  row->addWidget(frame_);
  row->addWidget(select_);
  // Starts with no image, so the frame is hidden and the choose button shows.
  showPath(std::nullopt);
}

void BreakImageSelector::showPath(const std::optional<std::string>& path) {
  std::optional<QPixmap> image;
  // No path, or a path that yields no thumbnail, counts as no image.
  if (path) image = thumbnails_.thumbnail(QString::fromStdString(*path));
  // With no image the old pixmap is kept, and the frame is only hidden.
  if (image) static_cast<ThumbnailFrame*>(frame_)->setPixmap(*image);
  frame_->setVisible(image.has_value());
  select_->setVisible(!image);
}

}  // namespace norv::breaks
