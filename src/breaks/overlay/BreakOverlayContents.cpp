/*
 * Builds the widgets shown inside a break's full-screen overlay, one view per break mode: normal,
 * away from keyboard, exercise and eye relief. Each view takes its starting seconds at
 * construction. Later it is updated through setBreakTimeLeft or setValues, which reformat the text
 * and touch a label only when its text differs. The away view owns a camera card that slides and
 * fades through one QVariantAnimation, and timers from the factory lock the card against changes
 * while it moves. The exercise view recreates its two columns only when the camera state flips,
 * and otherwise just refreshes its texts.
 */
#include "breaks/overlay/BreakOverlayContents.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

#include "breaks/camera/CameraPreviewView.h"
#include "breaks/overlay/WorkoutDemoView.h"
#include "ui/DesignTokens.h"
#include "ui/ViewModifiers.h"

namespace norv::breaks {

namespace {

// Starts from the regular system font to keep its family and the requested weight, then replaces
// the size with an exact pixel count.
QFont sizedFont(int pixels, QFont::Weight weight = QFont::Normal) {
  QFont font = ui::systemFont(ui::FontSize::regular, weight);
  font.setPixelSize(pixels);
  return font;
}

// The overlay is always black: its texts are light whatever the desktop's appearance.
const QColor kOverlayText = Qt::white;

// Makes a centred plain-text countdown in the overlay's text colour; `widest` is a sample of the
// longest text the label will show.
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

// Equal text returns early, so ticks that format to the same string neither reset nor repaint the
// label.
void setTextIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// A rounded card painted behind its children.
class Card : public QWidget {
 public:
  Card(QColor fill, qreal radius, QWidget* parent = nullptr) : QWidget(parent), fill_(fill), radius_(radius) {}

 protected:
  // No pen, so the card is only an antialiased rounded fill over the whole widget; its children
  // paint on top of it.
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

// Below an hour only minutes and seconds show, e.g. 125 s gives 125/60 = 2 and 125%60 = 5, so
// "02:05"; from 3600 s on the hours form is used, so 3725 s gives "01:02:05".
QString formattedBreakTime(qint64 s) {
  if (s >= 3600) return formattedBreakTimeWithHours(s);
  return QString::asprintf("%02lld:%02lld", (s % 3600) / 60, s % 60);
}

// Always three fields, e.g. 59 s gives "00:00:59"; hours do not wrap at a day, so 90000 s gives
// "25:00:00".
QString formattedBreakTimeWithHours(qint64 s) {
  return QString::asprintf("%02lld:%02lld:%02lld", s / 3600, (s % 3600) / 60, s % 60);
}

// Rich text with both numbers in bold; the exercise view shows it in a RichText label, and
// instructionText strips the tags again.
QString exerciseInstructionHtml(qint64 repetitionsLeft, qint64 secondsLeft) {
  return QStringLiteral("Do <b>%1</b> jumping jacks to dismiss the window or wait <b>%2 seconds</b>.")
      .arg(repetitionsLeft)
      .arg(secondsLeft);
}

// ---- normal

NormalBreakModeOverlayView::NormalBreakModeOverlayView(qint64 breakTimeLeftInSeconds, QWidget* parent)
    : QWidget(parent) {
  // Stretches above and below centre the countdown and message vertically, and the normal view
  // always uses the hours form.
  auto* stack = new QVBoxLayout(this);
  stack->setSpacing(int(ui::Padding::xl));
  stack->addStretch(1);
  countdown_ = countdownLabel(formattedBreakTimeWithHours(breakTimeLeftInSeconds), sizedFont(56),
                              QStringLiteral("00:00:00"), this);
  stack->addWidget(countdown_, 0, Qt::AlignHCenter);
  auto* message = new QLabel(kMessage, this);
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
  setTextIfChanged(countdown_, formattedBreakTimeWithHours(seconds));
}

QString NormalBreakModeOverlayView::countdownText() const { return countdown_->text(); }

// ---- the paused card

CameraDetectionAlert::CameraDetectionAlert(QWidget* parent) : QWidget(parent) {
  // Capped at 340 px wide, the same width cap that placeAlert applies to the size hint.
  setMaximumWidth(340);
  auto* row = new QHBoxLayout(this);
  const int padding = int(ui::Padding::l);
  row->setContentsMargins(padding, padding, padding, padding);
  row->setSpacing(int(ui::Padding::m));
  auto* icon = new QLabel(this);
  // Without an icon the label stays an empty 56 x 56 box, so the text column keeps its place.
  if (auto pixmap = ui::Images::applicationIcon(QSize(56, 56))) icon->setPixmap(*pixmap);
  icon->setFixedSize(56, 56);
  row->addWidget(ui::roundedCorner(icon, 12), 0, Qt::AlignVCenter);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(int(ui::Padding::xs));
  auto* title = ui::plainTextLabel(kTitle, ui::systemFont(ui::FontSize::regular, QFont::DemiBold));
  auto* line = ui::plainTextLabel(kMessage, ui::systemFont(ui::FontSize::small));
  line->setWordWrap(true);
  line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Colours are set from the current appearance's foreground and muted foreground by this lambda,
  // which followAppearance receives.
  ui::followAppearance(this, [title, line] {
    ui::setTextColor(title, ui::foregroundColor());
    ui::setTextColor(line, ui::mutedForegroundColor());
  });
  texts->addWidget(title);
  texts->addWidget(line);
  row->addLayout(texts, 1);
}

void CameraDetectionAlert::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QColor fill = ui::backgroundColor();
  fill.setAlphaF(0.95);
  QColor border = ui::borderColor();
  border.setAlphaF(0.3);
  p.setPen(QPen(border, 1));
  p.setBrush(fill);
  // The half-pixel inset puts the 1 px border on pixel centres, wholly inside the widget; the fill
  // is 95% opaque and the border 30%.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kViewBorderRadius, kViewBorderRadius);
}

// ---- away from keyboard

AFKBreakModeOverlayView::AFKBreakModeOverlayView(qint64 breakTimeLeftInSeconds, bool isUserOnCamera,
                                                 core::ITimerFactory& timers, QWidget* parent)
    : QWidget(parent), timers_(timers), isUserOnCamera_(isUserOnCamera) {
  auto* stack = new QVBoxLayout(this);
  stack->setSpacing(int(ui::Padding::xl));
  countdown_ = countdownLabel(formattedBreakTime(breakTimeLeftInSeconds), sizedFont(144, QFont::DemiBold),
                              QStringLiteral("00:00:00"), this);
  stack->addWidget(countdown_, 0, Qt::AlignCenter);

  // The card starts hidden and fully transparent; it appears only through showCameraAlert.
  alert_ = new CameraDetectionAlert(this);
  alert_->hide();
  alertOpacity_ = new QGraphicsOpacityEffect(this);
  alertOpacity_->setOpacity(0);
  alert_->setGraphicsEffect(alertOpacity_);
  alertAnimation_ = new QVariantAnimation(this);
  // The animated value is a QPointF: x is the horizontal offset in pixels and y the opacity, so
  // one animation drives both, and each step places the card again.
  connect(alertAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const QPointF v = value.toPointF();
    alertOffset_ = v.x();
    alertOpacity_->setOpacity(v.y());
    alertOpacity_->setEnabled(v.y() < 1.0);  // fully shown: drawn as it is
    placeAlert();
  });
}

void AFKBreakModeOverlayView::setBreakTimeLeft(qint64 seconds) {
  setTextIfChanged(countdown_, formattedBreakTime(seconds));
}

QString AFKBreakModeOverlayView::countdownText() const { return countdown_->text(); }

void AFKBreakModeOverlayView::setUserOnCamera(bool onCamera) {
  // Equal values return early, so repeated reports restart neither the animation nor the lock.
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
  // The card is decided on the first show only; later hide and show cycles leave it as it is.
  if (shownOnce_) return;
  shownOnce_ = true;
  if (isUserOnCamera_) showCameraAlert();
}

void AFKBreakModeOverlayView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps the card at the bottom-trailing corner as the overlay changes size.
  placeAlert();
}

void AFKBreakModeOverlayView::placeAlert() {
  // Example: a 1920 x 1080 view, a 340 x 90 hint and offset 0 give x = 1580 and y = 1080 - 32 - 90
  // = 958; offset 30 pushes the card 30 px past the right edge.
  const QSize size = alert_->sizeHint().boundedTo(QSize(340, height()));
  // Bottom-trailing corner, 32 above the bottom edge, moved right by the offset.
  const int x = width() - size.width() + int(alertOffset_);
  const int y = height() - int(ui::Padding::xxl) - size.height();
  alert_->setGeometry(QRect(QPoint(x, y), size));
}

void AFKBreakModeOverlayView::animateAlert(qreal toOffset, qreal toOpacity, int durationMs) {
  // Stopping first and starting from the card's current offset and opacity lets a reversal
  // continue from where the card is instead of jumping; showing overshoots slightly with OutBack,
  // and hiding eases out with OutCubic.
  alertAnimation_->stop();
  alertAnimation_->setStartValue(QPointF(alertOffset_, alertOpacity_->opacity()));
  alertAnimation_->setEndValue(QPointF(toOffset, toOpacity));
  alertAnimation_->setDuration(durationMs);
  alertAnimation_->setEasingCurve(toOpacity > 0 ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
  alertAnimation_->start();
}

// Shows the card and raises it above the countdown, places it at its current offset, then animates
// it to offset 0 at full opacity over 400 ms; the lock lifts after kAlertLock.
void AFKBreakModeOverlayView::showCameraAlert() {
  shouldShowCameraAlert_ = true;
  isAlertLocked_ = true;
  alert_->show();
  alert_->raise();
  placeAlert();
  animateAlert(0, 1, 400);
  unlockTimer_ = timers_.singleShot(kAlertLock, [this] { isAlertLocked_ = false; });
}

// Slides 30 px right while fading out over kHideDuration. When that time is up the card is hidden
// and reset to offset 50 at zero opacity, so the next show slides in from 50 px to the right.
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

ExerciseBreakModeOverlayView::ExerciseBreakModeOverlayView(Values values, FramePublisher& cameraFrames, QWidget* parent)
    : QWidget(parent), cameraFrames_(cameraFrames), values_(values) {
  // The row layout must exist before rebuild, which fetches it through layout().
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  rebuild();
}

void ExerciseBreakModeOverlayView::setValues(Values values) {
  // Equal values return early, so identical updates rebuild and retext nothing.
  if (values == values_) return;
  values_ = values;
  rebuild();
}

QString ExerciseBreakModeOverlayView::instructionText() const {
  // Parses the label text as an HTML fragment so the bold tags of camera mode drop out, e.g. "Do
  // <b>5</b> jumping…" reads "Do 5 jumping…"; the plain "Time left" text comes through unchanged.
  return instruction_ ? QTextDocumentFragment::fromHtml(instruction_->text()).toPlainText() : QString();
}

void ExerciseBreakModeOverlayView::rebuild() {
  auto* row = static_cast<QHBoxLayout*>(layout());
  if (!built_ || builtWithCamera_ != values_.isCameraOn) {
    // The columns change shape with the camera: build them afresh.
    delete left_;
    delete right_;
    built_ = true;
    builtWithCamera_ = values_.isCameraOn;
    left_ = new QWidget(this);
    right_ = new QWidget(this);
    auto* leftStack = new QVBoxLayout(left_);
    auto* rightStack = new QVBoxLayout(right_);
    leftStack->setContentsMargins(0, 0, 0, 0);
    rightStack->setContentsMargins(0, 0, 0, 0);
    rightStack->setSpacing(int(ui::Padding::xxl));
    leftStack->addStretch(1);
    rightStack->addStretch(1);
    if (values_.isCameraOn) {
      auto* preview = new CameraPreviewView(cameraFrames_);
      // The preview is at least 480 x 360 and grows with the free space in the left column.
      preview->setMinimumSize(480, 360);
      preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      auto* clipped = ui::roundedCorner(preview, 12);
      ui::roundedBorder(clipped, Qt::black, 4, 12);
      leftStack->addSpacing(int(ui::Padding::xxl));
      leftStack->addWidget(clipped);

      rightStack->addWidget(new WorkoutDemoView(right_), 0, Qt::AlignHCenter);
      instruction_ = new QLabel(right_);
      instruction_->setTextFormat(Qt::RichText);
      instruction_->setFont(sizedFont(48));
      instruction_->setWordWrap(true);
      instruction_->setAlignment(Qt::AlignCenter);
      ui::setTextColor(instruction_, ui::namedColor(ui::ColorName::Primary, ui::Appearance::Dark));
      rightStack->addWidget(instruction_);

      // White at alpha int(0.9 * 255) = 229, with 16 px corners.
      auto* warning = new Card(QColor(255, 255, 255, int(0.9 * 255)), 16, right_);
      auto* warningStack = new QVBoxLayout(warning);
      const int padding = int(ui::Padding::l);
      warningStack->setContentsMargins(padding, padding, padding, padding);
      auto* warningText = ui::plainTextLabel(kFullBody, sizedFont(24, QFont::Bold));
      warningText->setWordWrap(true);
      ui::fullHeight(warningText);
      ui::setTextColor(warningText, QColor(0xD7, 0x1E, 0x1E));
      warningStack->addWidget(warningText);
      // A size of its own, so the wrapped text keeps the height it needs: one line
      // where it fits, else two.
      const int textWidth =
          std::min(warningText->fontMetrics().horizontalAdvance(kFullBody) + 8, kWarningMaxWidth - 2 * padding);
      // heightForWidth on the wrapped label gives the height for that width, e.g. a 600 px text
      // gets 608 px if that is under kWarningMaxWidth less both paddings, and the cap otherwise.
      warningText->setFixedSize(textWidth, warningText->heightForWidth(textWidth));
      // Kept so that later calls can toggle the warning; it exists only in camera mode, hence the
      // nullptr in the other branch.
      fullBodyWarning_ = warning;
      rightStack->addWidget(warning, 0, Qt::AlignHCenter);
      rightStack->addSpacing(int(ui::Padding::xxl));
    } else {
      auto* card = new Card(Qt::white, 16, left_);
      auto* cardStack = new QVBoxLayout(card);
      const int padding = int(ui::Padding::l);
      cardStack->setContentsMargins(padding, padding, padding, padding);
      auto* text = ui::plainTextLabel(kNoCamera, sizedFont(14));
      text->setWordWrap(true);
      ui::fullHeight(text);
      ui::setTextColor(text, ui::namedColor(ui::ColorName::Primary, ui::Appearance::Light));
      cardStack->addWidget(text);
      // The no-camera card is a fixed 420 px wide, centred in the left column.
      card->setFixedWidth(420);
      leftStack->addSpacing(int(ui::Padding::xl));
      leftStack->addWidget(card, 0, Qt::AlignHCenter);

      instruction_ = new QLabel(right_);
      // Plain text at 32 px here, since it shows only the remaining time.
      instruction_->setTextFormat(Qt::PlainText);
      instruction_->setFont(sizedFont(32));
      instruction_->setAlignment(Qt::AlignCenter);
      ui::setTextColor(instruction_, ui::namedColor(ui::ColorName::Primary, ui::Appearance::Dark));
      rightStack->addWidget(instruction_);
      fullBodyWarning_ = nullptr;
    }
    leftStack->addStretch(1);
    rightStack->addStretch(1);
    // Equal stretch gives each column half of the row's width.
    row->addWidget(left_, 1);
    row->addWidget(right_, 1);
  }
  // Runs on every call, so texts and the warning refresh even when the columns were kept.
  if (values_.isCameraOn) {
    setTextIfChanged(instruction_,
                     exerciseInstructionHtml(values_.numberOfRepetitionNeeded, values_.breakTimeLeftInSeconds));
    // The warning shows only while the body is not fully visible.
    fullBodyWarning_->setVisible(!values_.isBodyFullyVisible);
  } else {
    // Minutes and seconds, as every other countdown of the app shows them.
    setTextIfChanged(instruction_,
                     QStringLiteral("Time left: %1").arg(formattedBreakTime(values_.breakTimeLeftInSeconds)));
  }
}

// ---- eye relief

EyeRelieverBreakModeOverlayView::EyeRelieverBreakModeOverlayView(qint64 breakTimeLeftInSeconds,
                                                                 core::BreakSettings breakSettings, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("EyeRelieverBreakModeOverlayView"));
  // Read once per break: the file does not change under a running break.
  if (breakSettings.customImagePath && !breakSettings.customImagePath->empty()) {
    QImageReader reader(QString::fromStdString(*breakSettings.customImagePath));
    // Auto-transform applies the file's orientation metadata, so photos show upright.
    reader.setAutoTransform(true);
    // An unreadable file gives a null image, and paintEvent then draws black only.
    image_ = reader.read();
  }
  auto* stack = new QVBoxLayout(this);
  stack->setSpacing(int(ui::Padding::xl));
  countdown_ = countdownLabel(formattedBreakTime(breakTimeLeftInSeconds), sizedFont(144, QFont::DemiBold),
                              QStringLiteral("00:00:00"), this);
  countdown_->setContentsMargins(0, 12, 0, 12);
  // A black shadow at 80% alpha with a 16 px blur and no offset forms a halo that sets the light
  // digits apart from any picture.
  auto* shadow = new QGraphicsDropShadowEffect(countdown_);
  shadow->setColor(QColor(0, 0, 0, int(0.8 * 255)));
  shadow->setBlurRadius(16);
  shadow->setOffset(0, 0);
  countdown_->setGraphicsEffect(shadow);
  stack->addWidget(countdown_, 0, Qt::AlignCenter);
}

void EyeRelieverBreakModeOverlayView::setBreakTimeLeft(qint64 seconds) {
  setTextIfChanged(countdown_, formattedBreakTime(seconds));
}

QString EyeRelieverBreakModeOverlayView::countdownText() const { return countdown_->text(); }

void EyeRelieverBreakModeOverlayView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Black is drawn first, and it is all that shows when there is no image.
  p.fillRect(rect(), Qt::black);
  if (image_.isNull()) return;
  // Fill the room, keeping the image's proportions, cut at the edges.
  const QSizeF scaled = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
  const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(target, image_);
}

}  // namespace norv::breaks
