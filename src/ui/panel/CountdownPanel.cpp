#include "ui/panel/CountdownPanel.h"

#include <QWidget>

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

QWidget* CountdownPanel::buildCompactContent() const { return compactBuilder_ ? compactBuilder_() : new QWidget; }
QWidget* CountdownPanel::buildExpandedContent() const { return expandedBuilder_ ? expandedBuilder_() : new QWidget; }

void CountdownPanel::setExpandedContentViewSize(QSizeF size) {
  if (size == expandedContentViewSize_) return;
  expandedContentViewSize_ = size;
  emit expandedContentViewSizeChanged(size);
  placePanel();
}

QRect CountdownPanel::panelFrame(const ScreenGeometry& screen) const {
  const QSizeF compact = islandFrame(screen).size();
  const QSizeF largest = compact.expandedTo(expandedContentViewSize_);
  return countdownPanelFrame(screen, largest).toAlignedRect();
}

void CountdownPanel::placePanel() {
  if (!panel_ || !shownOn_) return;
  const QRect frame = panelFrame(*shownOn_);
  if (panel_->geometry() != frame) panel_->setGeometry(frame);
}

void CountdownPanel::setCanExpand(bool canExpand) {
  if (canExpand == canExpand_) return;
  canExpand_ = canExpand;
  emit canExpandChanged(canExpand);
}

void CountdownPanel::setIslandSize(QSizeF size) {
  if (size == islandSize_) return;
  islandSize_ = size;
  emit islandSizeChanged(size);
}

void CountdownPanel::setMenuBarHeight(qreal height) {
  if (height == menuBarHeight_) return;
  menuBarHeight_ = height;
  emit menuBarHeightChanged(height);
}

void CountdownPanel::show() {
  const std::vector<ScreenGeometry> all = screens_.screens();
  if (all.empty()) return;
  show(all.front());
}

void CountdownPanel::show(const ScreenGeometry& screen) {
  closeWindow();
  setIslandSize(islandFrame(screen).size());
  setMenuBarHeight(norv::ui::menuBarHeight(screen));
  edge_ = housingFrame(screen) ? PanelEdge::top : screen.panelEdge;
  panel_ = panelFactory_(*this);
  if (!panel_) return;
  shownOn_ = screen;
  // The panel measured its contents while it was built: the size is known now.
  panel_->setGeometry(panelFrame(screen));
  if (!makingWay_) panel_->show();
  emit panelChanged(panel_.get());
}

void CountdownPanel::hide() { closeWindow(); }

void CountdownPanel::closeWindow() {
  if (!panel_) return;
  std::unique_ptr<QWidget> closing = std::move(panel_);
  shownOn_.reset();
  closing->close();
  emit panelChanged(nullptr);
}

void CountdownPanel::expand() {
  if (state_ == CountdownPanelState::expanded) return;
  state_ = CountdownPanelState::expanded;
  setIslandSize(expandedContentViewSize_);
  emit stateChanged(state_, CountdownPanelAnimation::expand);
}

void CountdownPanel::compact() {
  const std::vector<ScreenGeometry> all = screens_.screens();
  if (all.empty()) return;
  if (state_ == CountdownPanelState::compact) return;
  state_ = CountdownPanelState::compact;
  setIslandSize(islandFrame(all.front()).size());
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
  if (hovering_ && canExpand_)
    expand();
  else
    compact();
}

}  // namespace norv::ui
