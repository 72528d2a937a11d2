/*
 * Manages a panel anchored at the screen's notch that switches between compact and expanded
 * content. It keeps the content builders, the state, the hover flag, the notch size and the
 * menu-bar height, and each setter emits its signal only on a real change. show() builds the panel
 * through the given factory, or the default one when none is given, on the first or a chosen
 * screen. It sizes the panel to hold both the notch frame and the expanded content. Hover drives
 * expand() and compact() when expansion is allowed, and hide() releases the panel.
 */
#include "ui/DynamicIsland.h"

#include <QWidget>

namespace norv::ui {

DynamicIsland::DynamicIsland(const IScreenGeometryProvider& screens, ContentBuilder compactContent,
                             ContentBuilder expandedContent, PanelFactory panelFactory)
    : screens_(screens),
      compactBuilder_(std::move(compactContent)),
      expandedBuilder_(std::move(expandedContent)),
      panelFactory_(panelFactory ? std::move(panelFactory) : defaultPanelFactory()) {}

DynamicIsland::~DynamicIsland() = default;

void DynamicIsland::setCompactContent(ContentBuilder builder) {
  compactBuilder_ = std::move(builder);
  emit compactContentChanged();
}

void DynamicIsland::setExpandedContent(ContentBuilder builder) {
  expandedBuilder_ = std::move(builder);
  emit expandedContentChanged();
}

// An unset builder yields a fresh, empty, parentless widget.
QWidget* DynamicIsland::buildCompactContent() const { return compactBuilder_ ? compactBuilder_() : new QWidget; }
QWidget* DynamicIsland::buildExpandedContent() const { return expandedBuilder_ ? expandedBuilder_() : new QWidget; }

// A new size also refits a panel that is already showing.
void DynamicIsland::setExpandedContentViewSize(QSizeF size) {
  if (size == expandedContentViewSize_) return;
  expandedContentViewSize_ = size;
  emit expandedContentViewSizeChanged(size);
  placePanel();
}

// Width and height each take the larger value. For example, a notch of 200×32 with content of
// 360×24 gives 360×32, which notchPanelFrame then places; toAlignedRect rounds outward to whole
// pixels.
QRect DynamicIsland::panelFrame(const ScreenGeometry& screen) const {
  const QSizeF compact = notchOrFallbackFrame(screen).size();
  const QSizeF largest = compact.expandedTo(expandedContentViewSize_);
  return notchPanelFrame(screen, largest).toAlignedRect();
}

void DynamicIsland::placePanel() {
  // Does nothing unless a panel exists and the screen it was shown on is known.
  if (!panel_ || !shownOn_) return;
  const QRect frame = panelFrame(*shownOn_);
  if (panel_->geometry() != frame) panel_->setGeometry(frame);
}

void DynamicIsland::setCanExpand(bool canExpand) {
  if (canExpand == canExpand_) return;
  canExpand_ = canExpand;
  emit canExpandChanged(canExpand);
}

void DynamicIsland::setNotchSize(QSizeF size) {
  if (size == notchSize_) return;
  notchSize_ = size;
  emit notchSizeChanged(size);
}

void DynamicIsland::setMenuBarHeight(qreal height) {
  if (height == menuBarHeight_) return;
  menuBarHeight_ = height;
  emit menuBarHeightChanged(height);
}

void DynamicIsland::show() {
  const std::vector<ScreenGeometry> all = screens_.screens();
  if (all.empty()) return;
  show(all.front());
}

// The old panel is closed first, so at most one exists. Notch size and menu-bar height are set
// before the factory runs so the new panel can read them. If the factory returns null, the old
// panel is already gone and shownOn_ stays empty.
void DynamicIsland::show(const ScreenGeometry& screen) {
  closeWindow();
  setNotchSize(notchOrFallbackFrame(screen).size());
  setMenuBarHeight(norv::ui::menuBarHeight(screen));
  panel_ = panelFactory_(*this);
  if (!panel_) return;
  shownOn_ = screen;
  // The panel measured its contents while it was built: the size is known now.
  panel_->setGeometry(panelFrame(screen));
  panel_->show();
  emit panelChanged(panel_.get());
}

void DynamicIsland::hide() { closeWindow(); }

void DynamicIsland::closeWindow() {
  if (!panel_) return;
  // panel_ is emptied before close() runs, so anything reacting to the close already sees no
  // panel. The widget is deleted when `closing` goes out of scope.
  std::unique_ptr<QWidget> closing = std::move(panel_);
  shownOn_.reset();
  closing->close();
  emit panelChanged(nullptr);
}

void DynamicIsland::expand() {
  if (state_ == DynamicIslandState::expanded) return;
  state_ = DynamicIslandState::expanded;
  // Expanding needs no screen. The notch takes the expanded content size.
  setNotchSize(expandedContentViewSize_);
  emit stateChanged(state_, DynamicIslandAnimation::expand);
}

void DynamicIsland::compact() {
  const std::vector<ScreenGeometry> all = screens_.screens();
  // With no screens this returns before the state check, so an expanded island stays expanded.
  if (all.empty()) return;
  if (state_ == DynamicIslandState::compact) return;
  state_ = DynamicIslandState::compact;
  setNotchSize(notchOrFallbackFrame(all.front()).size());
  emit stateChanged(state_, DynamicIslandAnimation::compact);
}

void DynamicIsland::handleHover(bool hovering) {
  if (hovering == hovering_) return;
  hovering_ = hovering;
  emit hoveringChanged(hovering);
  // A hover that arrives while expansion is off also goes to compact(), which does nothing if the
  // island is already compact.
  if (hovering_ && canExpand_)
    expand();
  else
    compact();
}

}  // namespace norv::ui
