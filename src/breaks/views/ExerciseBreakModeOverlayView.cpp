#include "breaks/views/ExerciseBreakModeOverlayView.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "breaks/views/BreakOverlayContents.h"
#include "ui/DesignTokens.h"
#include "ui/effects/WidgetEffects.h"
#include "vision/views/CameraPreviewView.h"

namespace norv::breaks {
namespace {

// The design's type sizes, and the gap between the demonstration, the words and the warning.
constexpr double kInstructionSize = 48;
constexpr double kWarningSize = 24;
constexpr double kCountdownSize = 144;
constexpr double kColumnGap = ui::Padding::xxl;
constexpr int kNoticeMaxWidth = 420;
// Below half its size the picture and the words are too small to follow: the content stops there.
constexpr double kSmallestScale = 0.5;
constexpr double kScaleStep = 0.02;

int scaled(double size, double scale) { return int(std::lround(size * scale)); }
QSize scaled(QSize size, double scale) { return {scaled(size.width(), scale), scaled(size.height(), scale)}; }

// A rounded card painted behind its children.
class Card : public QWidget {
 public:
  Card(QColor fill, qreal radius, QWidget* parent = nullptr) : QWidget(parent), fill_(fill), radius_(radius) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(fill_);
    p.drawRoundedRect(QRectF(rect()), radius_, radius_);
  }

 private:
  QColor fill_;
  qreal radius_;
};

// A dark card on the overlay with one wrapped line of text.
Card* overlayNotice(const QString& text, const QFont& font, QColor textColor, int maxWidth, QWidget* parent) {
  const OverlayCardColors colors = overlayCardColors();
  auto* card = new Card(colors.fill, 16, parent);
  auto* stack = new QVBoxLayout(card);
  const int padding = int(ui::Padding::l);
  stack->setContentsMargins(padding, padding, padding, padding);
  auto* label = ui::plainTextLabel(text, font);
  label->setWordWrap(true);
  ui::setTextColor(label, textColor);
  stack->addWidget(label);
  // A size of its own, so the wrapped text keeps the height it needs: one line
  // where it fits, else more.
  const int width = std::min(label->fontMetrics().horizontalAdvance(text) + 8, maxWidth - 2 * padding);
  label->setFixedSize(width, label->heightForWidth(width));
  return card;
}

}  // namespace

ExerciseBreakModeOverlayView::ExerciseBreakModeOverlayView(Values values, vision::FramePublisher& cameraFrames,
                                                           DemonstrationFactory makeDemonstration, QWidget* parent)
    : QWidget(parent),
      cameraFrames_(cameraFrames),
      makeDemonstration_(std::move(makeDemonstration)),
      length_(values.breakTimeLeftInSeconds),
      values_(values) {
  // It takes the room it is given and fits itself to it: its design size never widens the overlay.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  rebuild();
}

void ExerciseBreakModeOverlayView::setValues(Values values) {
  if (values == values_) return;
  values_ = values;
  rebuild();
}

QString ExerciseBreakModeOverlayView::instructionText() const {
  return instruction_ ? QTextDocumentFragment::fromHtml(instruction_->text()).toPlainText() : QString();
}

QString ExerciseBreakModeOverlayView::warningText() const { return warningLabel_ ? warningLabel_->text() : QString(); }

void ExerciseBreakModeOverlayView::rebuild() {
  if (!built_ || builtWithCamera_ != values_.isCameraOn) {
    // The columns change shape with the camera: build them afresh.
    delete band_;
    delete layout();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    band_ = new QWidget(this);
    auto* row = new QHBoxLayout(band_);
    row->setContentsMargins(0, 0, 0, 0);
    built_ = true;
    builtWithCamera_ = values_.isCameraOn;
    preview_ = nullptr;
    cameraBox_ = nullptr;
    demo_ = nullptr;
    noCameraNotice_ = nullptr;
    fullBodyWarning_ = nullptr;
    warningLabel_ = nullptr;
    left_ = new QWidget(band_);
    right_ = new QWidget(band_);
    auto* leftStack = new QVBoxLayout(left_);
    auto* rightStack = new QVBoxLayout(right_);
    leftStack->setContentsMargins(0, 0, 0, 0);
    rightStack->setContentsMargins(0, 0, 0, 0);
    if (values_.isCameraOn) {
      // The camera's picture and the demonstration side by side, their tops on
      // one line; the words below the demonstration.
      preview_ = new vision::CameraPreviewView(cameraFrames_);
      auto* clipped = ui::roundedCorner(preview_, 12);
      ui::roundedBorder(clipped, Qt::black, 4, 12);
      cameraBox_ = clipped;
      leftStack->addWidget(clipped, 0, Qt::AlignHCenter | Qt::AlignTop);

      demo_ = makeDemonstration_ ? makeDemonstration_(right_) : nullptr;
      if (demo_) rightStack->addWidget(demo_, 0, Qt::AlignHCenter | Qt::AlignTop);
      instruction_ = new QLabel(right_);
      instruction_->setTextFormat(Qt::RichText);
      instruction_->setWordWrap(true);
      instruction_->setAlignment(Qt::AlignCenter);
      ui::setTextColor(instruction_, overlayCardColors().text);
      rightStack->addWidget(instruction_);
      fullBodyWarning_ = overlayNotice(tr(kFullBody), ui::systemFont(kWarningSize, QFont::Bold),
                                       overlayCardColors().warningText, kWarningMaxWidth, right_);
      warningLabel_ = fullBodyWarning_->findChild<QLabel*>();
      rightStack->addWidget(fullBodyWarning_, 0, Qt::AlignHCenter);
      // Both columns start at the top of one band, and the band is centred.
      row->addWidget(left_, 1, Qt::AlignTop);
      row->addWidget(right_, 1, Qt::AlignTop);
      outer->addStretch(1);
      outer->addWidget(band_);
      outer->addStretch(1);
    } else {
      noCameraNotice_ =
          overlayNotice(tr(kNoCamera), ui::systemFont(14), overlayCardColors().text, kNoticeMaxWidth, left_);
      leftStack->addStretch(1);
      leftStack->addWidget(noCameraNotice_, 0, Qt::AlignHCenter);
      leftStack->addStretch(1);

      // The countdown as every other overlay shows it.
      instruction_ =
          countdownLabel(formattedBreakTime(values_.breakTimeLeftInSeconds, length_),
                         ui::systemFont(kCountdownSize, QFont::DemiBold), QStringLiteral("00:00:00"), right_);
      rightStack->addStretch(1);
      rightStack->addWidget(instruction_, 0, Qt::AlignCenter);
      rightStack->addStretch(1);
      row->addWidget(left_, 1);
      row->addWidget(right_, 1);
      outer->addWidget(band_, 1);
    }
    scale_ = 0;  // the new columns have no sizes yet
  }
  if (values_.isCameraOn) {
    setTextIfChanged(instruction_,
                     exerciseInstructionHtml(values_.numberOfRepetitionNeeded, values_.breakTimeLeftInSeconds));
    // Its own size fits the longer of the two texts.
    setTextIfChanged(warningLabel_, values_.areFeetOutOfView ? tr(kStepBack) : tr(kFullBody));
    fullBodyWarning_->setVisible(!values_.isBodyFullyVisible);
  } else {
    setTextIfChanged(instruction_, formattedBreakTime(values_.breakTimeLeftInSeconds, length_));
  }
  // Fitted when built and when the room changes, not as the count falls: the sizes hold still.
  if (scale_ == 0) fitToRoom();
}

void ExerciseBreakModeOverlayView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  hasRoom_ = true;
  if (event->size() != event->oldSize()) fitToRoom();
}

void ExerciseBreakModeOverlayView::fitToRoom() {
  // Before the overlay lays it out, the design's own size.
  if (!hasRoom_) return applyScale(1);
  if (values_.isCameraOn) return applyScale(cameraScaleFor(size()));
  // Without a camera: the notice keeps its size, the countdown takes what is left beside it.
  applyScale(1);
  const int across = width() - band_->layout()->spacing() - noCameraNotice_->sizeHint().width();
  // Fonts come in whole pixels: a step down where the rounded size is still a little too wide.
  for (double scale = std::min(1.0, across / double(instruction_->minimumWidth()));; scale -= kScaleStep) {
    applyScale(std::max(scale, kSmallestScale));
    if (scale <= kSmallestScale || instruction_->minimumWidth() <= across) return;
  }
}

double ExerciseBreakModeOverlayView::cameraScaleFor(QSize room) {
  const int across = room.width() - band_->layout()->spacing();
  // The widest scale at which the picture and the demonstration stand side by side.
  double scale = std::min(1.0, double(across) / (kPreviewSize.width() + kDemonstrationSize.width()));
  for (; scale > kSmallestScale; scale -= kScaleStep) {
    applyScale(scale);
    // The right column's width, as the row shares it out: halves, unless one column needs more.
    const int demo = demo_ ? scaled(kDemonstrationSize.width(), scale) : 0;
    const int right = std::max({across / 2, demo, fullBodyWarning_->sizeHint().width()});
    if (right + scaled(kPreviewSize.width(), scale) > across) continue;
    // The words are measured a little narrower than they are shown, so that other digits as the
    // count falls never need one more line.
    const int slack = 2 * instruction_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int gap = scaled(kColumnGap, scale);
    const int tall = (demo_ ? scaled(kDemonstrationSize.height(), scale) + gap : 0) +
                     instruction_->heightForWidth(right - slack) + gap + fullBodyWarning_->sizeHint().height();
    if (tall <= room.height()) return scale;
  }
  return kSmallestScale;
}

void ExerciseBreakModeOverlayView::applyScale(double scale) {
  if (values_.isCameraOn) {
    preview_->setFixedSize(scaled(kPreviewSize, scale));
    if (demo_) demo_->setFixedSize(scaled(kDemonstrationSize, scale));
    instruction_->setFont(ui::systemFont(kInstructionSize * scale));
    right_->layout()->setSpacing(scaled(kColumnGap, scale));
    sizeWarning(scale);
  } else {
    setCountdownFont(instruction_, ui::systemFont(kCountdownSize * scale, QFont::DemiBold), QStringLiteral("00:00:00"));
  }
  scale_ = scale;
}

void ExerciseBreakModeOverlayView::sizeWarning(double scale) {
  // Sized for the longer of its two texts, so either reads whole.
  warningLabel_->setFont(ui::systemFont(kWarningSize * scale, QFont::Bold));
  const QString texts[] = {tr(kFullBody), tr(kStepBack)};
  int width = 0;
  for (const QString& text : texts) width = std::max(width, warningLabel_->fontMetrics().horizontalAdvance(text) + 8);
  width = std::min(width, scaled(kWarningMaxWidth, scale) - 2 * int(ui::Padding::l));
  const QString shown = warningLabel_->text();
  int height = 0;
  for (const QString& text : texts) {
    warningLabel_->setText(text);
    height = std::max(height, warningLabel_->heightForWidth(width));
  }
  warningLabel_->setText(shown);
  warningLabel_->setFixedSize(width, height);
}

}  // namespace norv::breaks
