/*
 * Holds the countdown panel's state: the measured content sizes, whether it is compact or
 * expanded, and the panel widget while it is shown. Views report measured sizes through
 * setCompactContentSize and setExpandedContentSize, which update the pill size and move the
 * window. show() records the screen in shownOn_, then sets the pill size, top panel height and
 * edge before the factory builds the panel, since the panel reads them as it is built. closeWindow
 * drops the panel and shownOn_ together, after which currentScreen falls back to the provider's
 * first screen.
 */
#include "ui/panel/CountdownPanel.h"

#include <QWidget>

#include <algorithm>
#include <limits>

namespace norv::ui {

CountdownPanel::CountdownPanel(const IScreenGeometryProvider& screens, ContentBuilder compactContent,
                               ContentBuilder expandedContent, PanelFactory panelFactory)
    : screens_(screens),
      compactBuilder_(std::move(compactContent)),
      expandedBuilder_(std::move(expandedContent)),
      panelFactory_(panelFactory ? std::move(panelFactory) : defaultPanelFactory()) {}

CountdownPanel::~CountdownPanel() = default;

void CountdownPanel::setCompactContent(ContentBuilder builder) {
  compactBuilder_ = std::move(builder);
  emit compactContentChanged();
}

void CountdownPanel::setExpandedContent(ContentBuilder builder) {
  expandedBuilder_ = std::move(builder);
  emit expandedContentChanged();
}

// With no builder, each call returns a new empty QWidget; the caller takes the returned widget
// either way.
QWidget* CountdownPanel::buildCompactContent() const { return compactBuilder_ ? compactBuilder_() : new QWidget; }
QWidget* CountdownPanel::buildExpandedContent() const { return expandedBuilder_ ? expandedBuilder_() : new QWidget; }

std::optional<ScreenGeometry> CountdownPanel::currentScreen() const {
  if (shownOn_) return shownOn_;
  const std::vector<ScreenGeometry> all = screens_.screens();
  if (all.empty()) return std::nullopt;
  return all.front();
}

QSizeF CountdownPanel::compactPillSize() const {
  const std::optional<ScreenGeometry> screen = currentScreen();
  // With no screen at all, the last pill size is kept.
  return screen ? ui::compactPillSize(*screen, compactContentSize_) : pillSize_;
}

qreal CountdownPanel::compactContentRoom() const {
  const std::optional<ScreenGeometry> screen = currentScreen();
  if (!screen) return std::numeric_limits<qreal>::max();
  const qreal widest = std::max(pillFrame(*screen).width(), maximumPillWidth(*screen));
  return std::max(0.0, widest - 2 * kPillEndPadding);
}

void CountdownPanel::setCompactContentSize(QSizeF size) {
  if (size == compactContentSize_) return;
  compactContentSize_ = size;
  // While expanded, the pill follows the expanded size, so only the window is moved here.
  if (state_ != CountdownPanelState::expanded) setPillSize(compactPillSize());
  placePanel();
}

void CountdownPanel::setExpandedContentSize(QSizeF size) {
  if (size == expandedContentSize_) return;
  expandedContentSize_ = size;
  emit expandedContentSizeChanged(size);
  // panelFrame includes the expanded size, so the window may need to grow or shrink.
  placePanel();
}

QRect CountdownPanel::panelFrame(const ScreenGeometry& screen) const {
  const QSizeF compact = ui::compactPillSize(screen, compactContentSize_);
  // This is a component-wise maximum: compact 200x30 and expanded 360x120 give 360x120. The window
  // fits both states, so switching state never resizes it.
  const QSizeF largest = compact.expandedTo(expandedContentSize_);
  return countdownPanelFrame(screen, largest).toAlignedRect();
}

void CountdownPanel::placePanel() {
  // Does nothing unless a panel is shown, since the frame depends on the screen it is shown on.
  if (!panel_ || !shownOn_) return;
  const QRect frame = panelFrame(*shownOn_);
  if (panel_->geometry() != frame) panel_->setGeometry(frame);
}

void CountdownPanel::setCanExpand(bool canExpand) {
  if (canExpand == canExpand_) return;
  canExpand_ = canExpand;
  emit canExpandChanged(canExpand);
}

void CountdownPanel::setPillSize(QSizeF size) {
  if (size == pillSize_) return;
  pillSize_ = size;
  emit pillSizeChanged(size);
}

void CountdownPanel::setTopPanelHeight(qreal height) {
  if (height == topPanelHeight_) return;
  topPanelHeight_ = height;
  emit topPanelHeightChanged(height);
}

void CountdownPanel::show() {
  const std::vector<ScreenGeometry> all = screens_.screens();
  if (all.empty()) return;
  show(all.front());
}

void CountdownPanel::show(const ScreenGeometry& screen) {
  // Closing clears shownOn_, so the new screen has to be set after it.
  closeWindow();
  // The screen is known while the panel is built: it measures its content against it.
  shownOn_ = screen;
  setPillSize(ui::compactPillSize(screen, compactContentSize_));
  setTopPanelHeight(norv::ui::topPanelHeight(screen));
  // A screen with a housing always keeps the pill at the top.
  edge_ = housingFrame(screen) ? PanelEdge::top : screen.panelEdge;
  panel_ = panelFactory_(*this);
  if (!panel_) {
    // When the factory builds nothing, the panel is not shown, and currentScreen and placePanel
    // behave as if show had never been called.
    shownOn_.reset();
    return;
  }
  // The panel measured its contents while it was built: the size is known now.
  panel_->setGeometry(panelFrame(screen));
  // While making way for a banner, the panel is built and placed but left hidden.
  if (!makingWay_) panel_->show();
  emit panelChanged(panel_.get());
}

void CountdownPanel::hide() { closeWindow(); }

void CountdownPanel::closeWindow() {
  if (!panel_) return;
  // Moved out first, so panel() is already null while close() runs and when panelChanged(nullptr)
  // fires. The widget is destroyed when closing goes out of scope.
  std::unique_ptr<QWidget> closing = std::move(panel_);
  shownOn_.reset();
  closing->close();
  emit panelChanged(nullptr);
}

void CountdownPanel::expand() {
  if (state_ == CountdownPanelState::expanded) return;
  state_ = CountdownPanelState::expanded;
  // The expanded pill takes the expanded content size as is.
  setPillSize(expandedContentSize_);
  emit stateChanged(state_, CountdownPanelAnimation::expand);
}

void CountdownPanel::compact() {
  // With no screens, compact() leaves the state as it was, since the compact size could not be
  // computed.
  if (screens_.screens().empty()) return;
  if (state_ == CountdownPanelState::compact) return;
  state_ = CountdownPanelState::compact;
  setPillSize(compactPillSize());
  emit stateChanged(state_, CountdownPanelAnimation::compact);
}

void CountdownPanel::setMakingWayForBanner(bool makingWay) {
  if (makingWay == makingWay_) return;
  makingWay_ = makingWay;
  emit makingWayForBannerChanged(makingWay);
}

void CountdownPanel::handleHover(bool hovering) {
  if (hovering == hovering_) return;
  hovering_ = hovering;
  emit hoveringChanged(hovering);
  // Hovering expands only when expanding is allowed. Leaving, or hovering while expanding is
  // disallowed, compacts, which does nothing if the pill is already compact.
  if (hovering_ && canExpand_)
    expand();
  else
    compact();
}

}  // namespace norv::ui
