/*
 * Builds the full-screen contents for the normal, away-from-keyboard and eye relief breaks, the
 * "Timer paused" card, and the countdown and colour helpers they share. Each view lays out its
 * labels once in its constructor and keeps its countdown label; setBreakTimeLeft formats the
 * seconds and writes the label only when the text differs. The away view moves its card with a
 * single QVariantAnimation whose QPointF value carries the horizontal offset in x and the opacity
 * in y. Showing or hiding the card sets a lock that a timer clears after kAlertLock. The eye
 * relief view reads its custom image once and paints it over black so it covers the whole view.
 */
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
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "shell/countdown/RemainingTimeCountdown.h"
#include "ui/DesignTokens.h"
#include "ui/effects/WidgetEffects.h"

namespace norv::breaks {

namespace {

QFont sizedFont(int pixels, QFont::Weight weight = QFont::Normal) { return ui::systemFont(pixels, weight); }

// The overlay is always black: its texts are light whatever the desktop's appearance.
const QColor kOverlayText = Qt::white;

}  // namespace

// Plain text, so markup in a translated string is shown as typed; the width comes from `widest`,
// and the colour is white because the overlay is black.
QLabel* countdownLabel(const QString& text, const QFont& font, const QString& widest, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  setCountdownFont(label, font, widest);
  ui::setTextColor(label, kOverlayText);
  return label;
}

void setCountdownFont(QLabel* label, const QFont& font, const QString& widest) {
  label->setFont(font);
  // Room for the widest digits, so the text does not shift as it counts.
  label->setMinimumWidth(QFontMetrics(font).horizontalAdvance(widest) + 8);
}

void setTextIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

QString formattedBreakTime(qint64 seconds, qint64 /*lengthInSeconds*/) {
  // One format for every countdown the app shows.
  return shell::formatRemainingTime(seconds);
}

OverlayCardColors overlayCardColors() {
  using ui::Appearance;
  using ui::ColorName;
  // Every colour is taken from the dark appearance; the border is drawn at 60% alpha, and
  // warningText is the dark Destructive colour passed through ui::lighterColor with 25. The braces
  // fill the fields in declaration order: fill, border, text, secondaryText, warningText.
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
  // Equal stretches above and below keep the countdown and the message centred vertically at any
  // window height.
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
  // Called on every model change by BreakOverlayView::refresh; the label is written only when the
  // formatted text changes.
  setTextIfChanged(countdown_, formattedBreakTime(seconds, length_));
}

QString NormalBreakModeOverlayView::countdownText() const { return countdown_->text(); }

// ---- the paused card

CameraDetectionAlert::CameraDetectionAlert(QWidget* parent) : QWidget(parent) {
  // 340 is also the width cap in AFKBreakModeOverlayView::placeAlert, so the card's hint and its
  // placed size agree.
  setMaximumWidth(340);
  auto* row = new QHBoxLayout(this);
  const int padding = int(ui::Padding::l);
  row->setContentsMargins(padding, padding, padding, padding);
  row->setSpacing(int(ui::Padding::m));
  auto* icon = new QLabel(this);
  // The icon is set only when one is returned; the label stays 56×56 either way, so the row's
  // layout does not change.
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
  // Stretch 1 gives the texts all the width left beside the icon, so the message wraps there.
  row->addLayout(texts, 1);
}

void CameraDetectionAlert::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const OverlayCardColors colors = overlayCardColors();
  p.setPen(QPen(colors.border, 1));
  p.setBrush(colors.fill);
  // The 0.5 inset puts the 1 px pen on pixel centres inside the widget, so the outline is neither
  // clipped at the edge nor blurred across two pixels.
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

  // The card is a child outside the layout: placeAlert alone sets its geometry, so it floats over
  // the countdown instead of taking room in the stack.
  alert_ = new CameraDetectionAlert(this);
  // It starts hidden, at opacity 0 and at the default offset of 50, so the first show slides in
  // from outside the corner.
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
    // The card is placed again on every frame because the offset changes its x.
    placeAlert();
  });
}

void AFKBreakModeOverlayView::setBreakTimeLeft(qint64 seconds) {
  setTextIfChanged(countdown_, formattedBreakTime(seconds, length_));
}

QString AFKBreakModeOverlayView::countdownText() const { return countdown_->text(); }

void AFKBreakModeOverlayView::setUserOnCamera(bool onCamera) {
  // An unchanged value returns at once, so repeated refreshes with the same camera state neither
  // restart nor relock the card.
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
  // Only the first show counts: a later hide and show never replays the entrance, because
  // shownOnce_ is never reset.
  if (shownOnce_) return;
  shownOnce_ = true;
  if (isUserOnCamera_) showCameraAlert();
}

void AFKBreakModeOverlayView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps the card pinned to its corner whenever the view's size changes.
  placeAlert();
}

void AFKBreakModeOverlayView::placeAlert() {
  // For example, with a 1920×1080 view, a 340×100 hint, offset 50 and a 32 px padding, x = 1920 −
  // 340 + 50 = 1630 and y = 1080 − 32 − 100 = 948. In a right-to-left layout, visualRect mirrors
  // the rectangle to the bottom-left corner.
  const QSize size = alert_->sizeHint().boundedTo(QSize(340, height()));
  // Bottom-trailing corner, 32 above the bottom edge, moved out past the trailing edge by the offset.
  const int x = width() - size.width() + int(alertOffset_);
  const int y = height() - int(ui::Padding::xxl) - size.height();
  alert_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(x, y), size)));
}

void AFKBreakModeOverlayView::animateAlert(qreal toOffset, qreal toOpacity, int durationMs) {
  // Starting from the current offset and opacity lets a reversal halfway through continue from
  // where the card stands, without jumping.
  alertAnimation_->stop();
  alertAnimation_->setStartValue(QPointF(alertOffset_, alertOpacity_->opacity()));
  alertAnimation_->setEndValue(QPointF(toOffset, toOpacity));
  alertAnimation_->setDuration(durationMs);
  // OutBack overshoots slightly as the card arrives; OutCubic eases it out when it leaves.
  alertAnimation_->setEasingCurve(toOpacity > 0 ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
  alertAnimation_->start();
}

void AFKBreakModeOverlayView::showCameraAlert() {
  // The flag is set before the animation starts, so shouldShowCameraAlert is already true during
  // the slide-in.
  shouldShowCameraAlert_ = true;
  isAlertLocked_ = true;
  alert_->show();
  // Raised so that the card paints over the countdown label.
  alert_->raise();
  placeAlert();
  animateAlert(0, 1, 400);
  // The lock outlasts the 400 ms slide, so a state change during the slide or shortly after it is
  // ignored.
  unlockTimer_ = timers_.singleShot(kAlertLock, [this] { isAlertLocked_ = false; });
}

void AFKBreakModeOverlayView::hideCameraAlert() {
  isAlertLocked_ = true;
  // Slides the card 30 px out while it fades over kHideDuration; once that time has passed, the
  // remove timer hides the card.
  animateAlert(30, 0, int(kHideDuration.count()));
  removeTimer_ = timers_.singleShot(kHideDuration, [this] {
    shouldShowCameraAlert_ = false;
    // Stops any running animation first, so no late frame moves the card after the reset; the
    // offset goes back to 50, the start position of the next entrance.
    alertAnimation_->stop();
    alertOffset_ = 50;
    alertOpacity_->setOpacity(0);
    alert_->hide();
  });
  unlockTimer_ = timers_.singleShot(kAlertLock, [this] { isAlertLocked_ = false; });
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
    // int(0.8 × 255) = 204 alpha; with no offset and a blur of 16, the shadow forms an even halo
    // around the glyphs instead of a cast shadow.
    shadow->setColor(QColor(0, 0, 0, int(0.8 * 255)));
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 0);
    label->setGraphicsEffect(shadow);
  };
  auto* stack = new QVBoxLayout(this);
  stack->setSpacing(int(ui::Padding::xl));
  stack->addStretch();
  // The title's widest text is its own translation, so the label is exactly as wide as the title
  // in the current language.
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
  // Black is painted first, so when there is no image the view is black, and any strip the image
  // does not cover is black too.
  p.fillRect(rect(), Qt::black);
  if (image_.isNull()) return;
  // Fill the room, keeping the image's proportions, cut at the edges.
  const QSizeF scaled = QSizeF(image_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatioByExpanding);
  const QRectF target(QPointF((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(target, image_);
}

}  // namespace norv::breaks
