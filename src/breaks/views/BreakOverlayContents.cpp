#include "breaks/views/BreakOverlayContents.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

#include "shell/countdown/RemainingTimeCountdown.h"
#include "ui/DesignTokens.h"
#include "ui/effects/WidgetEffects.h"
#include "vision/views/CameraPreviewView.h"

namespace norv::breaks {

namespace {

QFont sizedFont(int pixels, QFont::Weight weight = QFont::Normal) { return ui::systemFont(pixels, weight); }

// The overlay is always black: its texts are light whatever the desktop's appearance.
const QColor kOverlayText = Qt::white;

QLabel* countdownLabel(const QString& text, const QFont& font, const QString& widest, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  // Room for the widest digits, so the text does not shift as it counts.
  label->setMinimumWidth(QFontMetrics(font).horizontalAdvance(widest) + 8);
  ui::setTextColor(label, kOverlayText);
  return label;
}

void setTextIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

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

}  // namespace

QString formattedBreakTime(qint64 seconds, qint64 /*lengthInSeconds*/) {
  // One format for every countdown the app shows.
  return shell::formatRemainingTime(seconds);
}

OverlayCardColors overlayCardColors() {
  using ui::Appearance;
  using ui::ColorName;
  QColor border = ui::namedColor(ColorName::Border, Appearance::Dark);
  border.setAlphaF(0.6);
  return {ui::namedColor(ColorName::Card, Appearance::Dark), border,
          ui::namedColor(ColorName::Foreground, Appearance::Dark),
          ui::namedColor(ColorName::MutedForeground, Appearance::Dark),
          ui::lighterColor(ui::namedColor(ColorName::Destructive, Appearance::Dark), 25)};
}

QString exerciseInstructionHtml(qint64 repetitionsLeft, qint64 secondsLeft) {
  // The time as every countdown writes it ("20:00"), not a count of seconds.
  return QCoreApplication::translate("norv::breaks::ExerciseBreakModeOverlayView",
                                     "Do <b>%n</b> jumping jack(s) to dismiss the window or wait <b>%1</b>.", nullptr,
                                     int(repetitionsLeft))
      .arg(shell::formatRemainingTime(secondsLeft));
}

// ---- normal

NormalBreakModeOverlayView::NormalBreakModeOverlayView(qint64 breakTimeLeftInSeconds, QWidget* parent)
    : QWidget(parent), length_(breakTimeLeftInSeconds) {
  auto* stack = new QVBoxLayout(this);
  stack->setSpacing(int(ui::Padding::xl));
  stack->addStretch(1);
  countdown_ = countdownLabel(formattedBreakTime(breakTimeLeftInSeconds, length_), sizedFont(56),
                              QStringLiteral("00:00:00"), this);
  stack->addWidget(countdown_, 0, Qt::AlignHCenter);
  auto* message = new QLabel(tr(kMessage), this);
  message->setTextFormat(Qt::PlainText);
  message->setFont(sizedFont(40));
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  ui::fullHeight(message);
  ui::setTextColor(message, kOverlayText);
  stack->addWidget(message);
  stack->addStretch(1);
}

void NormalBreakModeOverlayView::setBreakTimeLeft(qint64 seconds) {
  setTextIfChanged(countdown_, formattedBreakTime(seconds, length_));
}

QString NormalBreakModeOverlayView::countdownText() const { return countdown_->text(); }

// ---- the paused card

CameraDetectionAlert::CameraDetectionAlert(QWidget* parent) : QWidget(parent) {
  setMaximumWidth(340);
  auto* row = new QHBoxLayout(this);
  const int padding = int(ui::Padding::l);
  row->setContentsMargins(padding, padding, padding, padding);
  row->setSpacing(int(ui::Padding::m));
  auto* icon = new QLabel(this);
  if (auto pixmap = ui::Images::applicationIcon(QSize(56, 56))) icon->setPixmap(*pixmap);
  icon->setFixedSize(56, 56);
  row->addWidget(ui::roundedCorner(icon, 12), 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(int(ui::Padding::xs));
  auto* title = ui::plainTextLabel(tr(kTitle), ui::systemFont(ui::FontSize::regular, QFont::DemiBold));
  auto* line = ui::plainTextLabel(tr(kMessage), ui::systemFont(ui::FontSize::small));
  line->setWordWrap(true);
  line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const OverlayCardColors colors = overlayCardColors();
  ui::setTextColor(title, colors.text);
  ui::setTextColor(line, colors.secondaryText);
  texts->addWidget(title);
  texts->addWidget(line);
  row->addLayout(texts, 1);
}

void CameraDetectionAlert::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const OverlayCardColors colors = overlayCardColors();
  p.setPen(QPen(colors.border, 1));
  p.setBrush(colors.fill);
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kViewBorderRadius, kViewBorderRadius);
}

// ---- away from keyboard

AFKBreakModeOverlayView::AFKBreakModeOverlayView(qint64 breakTimeLeftInSeconds, bool isUserOnCamera,
                                                 core::ITimerFactory& timers, QWidget* parent)
    : QWidget(parent), timers_(timers), length_(breakTimeLeftInSeconds), isUserOnCamera_(isUserOnCamera) {
  auto* stack = new QVBoxLayout(this);
  stack->setSpacing(int(ui::Padding::xl));
  countdown_ = countdownLabel(formattedBreakTime(breakTimeLeftInSeconds, length_), sizedFont(144, QFont::DemiBold),
                              QStringLiteral("00:00:00"), this);
  stack->addWidget(countdown_, 0, Qt::AlignCenter);

  alert_ = new CameraDetectionAlert(this);
  alert_->hide();
  alertOpacity_ = new QGraphicsOpacityEffect(this);
  alertOpacity_->setOpacity(0);
  alert_->setGraphicsEffect(alertOpacity_);
  alertAnimation_ = new QVariantAnimation(this);
  connect(alertAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const QPointF v = value.toPointF();
    alertOffset_ = v.x();
    alertOpacity_->setOpacity(v.y());
    alertOpacity_->setEnabled(v.y() < 1.0);  // fully shown: drawn as it is
    placeAlert();
  });
}

void AFKBreakModeOverlayView::setBreakTimeLeft(qint64 seconds) {
  setTextIfChanged(countdown_, formattedBreakTime(seconds, length_));
}

QString AFKBreakModeOverlayView::countdownText() const { return countdown_->text(); }

void AFKBreakModeOverlayView::setUserOnCamera(bool onCamera) {
  if (onCamera == isUserOnCamera_) return;
  isUserOnCamera_ = onCamera;
  // A change while the card moves is dropped, also later.
  if (isAlertLocked_) return;
  if (onCamera)
    showCameraAlert();
  else
    hideCameraAlert();
}

void AFKBreakModeOverlayView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  if (isUserOnCamera_) showCameraAlert();
}

void AFKBreakModeOverlayView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeAlert();
}

void AFKBreakModeOverlayView::placeAlert() {
  const QSize size = alert_->sizeHint().boundedTo(QSize(340, height()));
  // Bottom-trailing corner, 32 above the bottom edge, moved out past the trailing edge by the offset.
  const int x = width() - size.width() + int(alertOffset_);
  const int y = height() - int(ui::Padding::xxl) - size.height();
  alert_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(x, y), size)));
}

void AFKBreakModeOverlayView::animateAlert(qreal toOffset, qreal toOpacity, int durationMs) {
  alertAnimation_->stop();
  alertAnimation_->setStartValue(QPointF(alertOffset_, alertOpacity_->opacity()));
  alertAnimation_->setEndValue(QPointF(toOffset, toOpacity));
  alertAnimation_->setDuration(durationMs);
  alertAnimation_->setEasingCurve(toOpacity > 0 ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
  alertAnimation_->start();
}

void AFKBreakModeOverlayView::showCameraAlert() {
  shouldShowCameraAlert_ = true;
  isAlertLocked_ = true;
  alert_->show();
  alert_->raise();
  placeAlert();
  animateAlert(0, 1, 400);
  unlockTimer_ = timers_.singleShot(kAlertLock, [this] { isAlertLocked_ = false; });
}

void AFKBreakModeOverlayView::hideCameraAlert() {
  isAlertLocked_ = true;
  animateAlert(30, 0, int(kHideDuration.count()));
  removeTimer_ = timers_.singleShot(kHideDuration, [this] {
    shouldShowCameraAlert_ = false;
    alertAnimation_->stop();
    alertOffset_ = 50;
    alertOpacity_->setOpacity(0);
    alert_->hide();
  });
  unlockTimer_ = timers_.singleShot(kAlertLock, [this] { isAlertLocked_ = false; });
}

// ---- exercise

ExerciseBreakModeOverlayView::ExerciseBreakModeOverlayView(Values values, vision::FramePublisher& cameraFrames,
                                                           DemonstrationFactory makeDemonstration, QWidget* parent)
    : QWidget(parent),
      cameraFrames_(cameraFrames),
      makeDemonstration_(std::move(makeDemonstration)),
      length_(values.breakTimeLeftInSeconds),
      values_(values) {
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

namespace {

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
    rightStack->setSpacing(int(ui::Padding::xxl));
    if (values_.isCameraOn) {
      // The camera's picture and the demonstration side by side, their tops on
      // one line; the words below the demonstration.
      auto* preview = new vision::CameraPreviewView(cameraFrames_);
      preview->setFixedSize(480, 360);
      auto* clipped = ui::roundedCorner(preview, 12);
      ui::roundedBorder(clipped, Qt::black, 4, 12);
      cameraBox_ = clipped;
      leftStack->addWidget(clipped, 0, Qt::AlignHCenter | Qt::AlignTop);

      demo_ = makeDemonstration_ ? makeDemonstration_(right_) : nullptr;
      if (demo_) rightStack->addWidget(demo_, 0, Qt::AlignHCenter | Qt::AlignTop);
      instruction_ = new QLabel(right_);
      instruction_->setTextFormat(Qt::RichText);
      instruction_->setFont(sizedFont(48));
      instruction_->setWordWrap(true);
      instruction_->setAlignment(Qt::AlignCenter);
      ui::setTextColor(instruction_, overlayCardColors().text);
      rightStack->addWidget(instruction_);
      fullBodyWarning_ = overlayNotice(tr(kFullBody), sizedFont(24, QFont::Bold), overlayCardColors().warningText,
                                       kWarningMaxWidth, right_);
      warningLabel_ = fullBodyWarning_->findChild<QLabel*>();
      // Sized for the longer of its two texts, so either reads whole.
      const int width = std::min(warningLabel_->fontMetrics().horizontalAdvance(tr(kStepBack)) + 8,
                                 kWarningMaxWidth - 2 * int(ui::Padding::l));
      const QSize first = warningLabel_->size();
      warningLabel_->setText(tr(kStepBack));
      const int widest = std::max(first.width(), width);
      warningLabel_->setFixedSize(widest, std::max(first.height(), warningLabel_->heightForWidth(widest)));
      warningLabel_->setText(tr(kFullBody));
      rightStack->addWidget(fullBodyWarning_, 0, Qt::AlignHCenter);
      // Both columns start at the top of one band, and the band is centred.
      row->addWidget(left_, 1, Qt::AlignTop);
      row->addWidget(right_, 1, Qt::AlignTop);
      outer->addStretch(1);
      outer->addWidget(band_);
      outer->addStretch(1);
    } else {
      noCameraNotice_ = overlayNotice(tr(kNoCamera), sizedFont(14), overlayCardColors().text, 420, left_);
      leftStack->addStretch(1);
      leftStack->addWidget(noCameraNotice_, 0, Qt::AlignHCenter);
      leftStack->addStretch(1);

      // The countdown as every other overlay shows it.
      instruction_ = countdownLabel(formattedBreakTime(values_.breakTimeLeftInSeconds, length_),
                                    sizedFont(144, QFont::DemiBold), QStringLiteral("00:00:00"), right_);
      rightStack->addStretch(1);
      rightStack->addWidget(instruction_, 0, Qt::AlignCenter);
      rightStack->addStretch(1);
      row->addWidget(left_, 1);
      row->addWidget(right_, 1);
      outer->addWidget(band_, 1);
    }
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
}

// ---- eye relief

EyeRelieverBreakModeOverlayView::EyeRelieverBreakModeOverlayView(qint64 breakTimeLeftInSeconds,
                                                                 core::BreakSettings breakSettings, QWidget* parent)
    : QWidget(parent), length_(breakTimeLeftInSeconds) {
  setObjectName(QStringLiteral("EyeRelieverBreakModeOverlayView"));
  // Read once per break: the file does not change under a running break.
  if (breakSettings.customImagePath && !breakSettings.customImagePath->empty()) {
    QImageReader reader(QString::fromStdString(*breakSettings.customImagePath));
    reader.setAutoTransform(true);
    image_ = reader.read();
  }
  setAccessibleName(tr(kTitle));
  setAccessibleDescription(tr(kHint));
  // Readable over any picture.
  const auto shade = [](QLabel* label) {
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setColor(QColor(0, 0, 0, int(0.8 * 255)));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 0);
    label->setGraphicsEffect(shadow);
  };
  auto* stack = new QVBoxLayout(this);
  stack->setSpacing(int(ui::Padding::xl));
  stack->addStretch();
  title_ = countdownLabel(tr(kTitle), sizedFont(40, QFont::DemiBold), tr(kTitle), this);
  shade(title_);
  stack->addWidget(title_, 0, Qt::AlignCenter);
  countdown_ = countdownLabel(formattedBreakTime(breakTimeLeftInSeconds, length_), sizedFont(144, QFont::DemiBold),
                              QStringLiteral("00:00:00"), this);
  countdown_->setContentsMargins(0, 12, 0, 12);
  countdown_->setAccessibleName(tr("Time left"));
  shade(countdown_);
  stack->addWidget(countdown_, 0, Qt::AlignCenter);
  hint_ = countdownLabel(tr(kHint), sizedFont(24), tr(kHint), this);
  shade(hint_);
  stack->addWidget(hint_, 0, Qt::AlignCenter);
  stack->addStretch();
}

void EyeRelieverBreakModeOverlayView::setBreakTimeLeft(qint64 seconds) {
  setTextIfChanged(countdown_, formattedBreakTime(seconds, length_));
}

QString EyeRelieverBreakModeOverlayView::countdownText() const { return countdown_->text(); }

void EyeRelieverBreakModeOverlayView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (image_.isNull()) return;
  // Fill the room, keeping the image's proportions, cut at the edges.
  const QSizeF scaled = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
  const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(target, image_);
}

}  // namespace norv::breaks
