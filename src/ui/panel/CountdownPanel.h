#pragma once

// The countdown panel's model: the small black island at the top centre of the
// main screen that shows the session and break countdowns. It owns the
// content builders, the compact/expanded state and the panel while shown;
// the views (CountdownPanelView) read it and report hover and measured sizes back.

#include "ui/effects/Animation.h"
#include "ui/layout/ScreenGeometry.h"

#include <QObject>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace norv::ui {

enum class CountdownPanelState { hidden, expanded, compact };

namespace CountdownPanelAnimation {
inline constexpr Spring expand = Springs::kIslandExpand;
inline constexpr Spring compact = Springs::kIslandCompact;
}  // namespace CountdownPanelAnimation

class CountdownPanel : public QObject {
  Q_OBJECT
 public:
  // Builds a content widget; each panel builds its own from these.
  using ContentBuilder = std::function<QWidget*()>;
  // Builds the (hidden) top-level panel that shows this island.
  using PanelFactory = std::function<std::unique_ptr<QWidget>(CountdownPanel&)>;

  CountdownPanel(const IScreenGeometryProvider& screens, ContentBuilder compactContent = {},
                 ContentBuilder expandedContent = {}, PanelFactory panelFactory = {});
  ~CountdownPanel() override;

  // The panel the app shows: frameless, on top, never focused, clickable only
  // over the island.
  static PanelFactory defaultPanelFactory();

  void setCompactContent(ContentBuilder builder);
  void setExpandedContent(ContentBuilder builder);
  // A new content widget from the current builder (an empty widget when none).
  QWidget* buildCompactContent() const;
  QWidget* buildExpandedContent() const;

  QSizeF expandedContentViewSize() const { return expandedContentViewSize_; }
  void setExpandedContentViewSize(QSizeF size);
  bool canExpand() const { return canExpand_; }
  void setCanExpand(bool canExpand);
  CountdownPanelState state() const { return state_; }
  QSizeF islandSize() const { return islandSize_; }
  qreal menuBarHeight() const { return menuBarHeight_; }
  // The edge the island keeps to on the screen it was last shown on: it hangs from
  // the top or stands on the bottom.
  PanelEdge edge() const { return edge_; }
  bool isHovering() const { return hovering_; }
  // The panel while shown, else null.
  QWidget* panel() const { return panel_.get(); }
  // Where the panel's window goes on `screen`: room for the island both
  // compact and expanded, and for its shadow; never more.
  QRect panelFrame(const ScreenGeometry& screen) const;

  void show();
  void show(const ScreenGeometry& screen);
  void hide();
  void closeWindow();
  void expand();
  void compact();
  void handleHover(bool hovering);
  // While a banner of the app's own is on screen the panel stands aside (hidden) out of its way,
  // and one shown meanwhile waits; it comes back once the banner's time is over.
  void setMakingWayForBanner(bool makingWay);
  bool isMakingWayForBanner() const { return makingWay_; }

 signals:
  void compactContentChanged();
  void expandedContentChanged();
  void expandedContentViewSizeChanged(QSizeF size);
  void canExpandChanged(bool canExpand);
  // A change of look; `animation` is the spring the views follow.
  void stateChanged(norv::ui::CountdownPanelState state, norv::ui::Spring animation);
  void islandSizeChanged(QSizeF size);
  void menuBarHeightChanged(qreal height);
  void hoveringChanged(bool hovering);
  void panelChanged(QWidget* panel);
  void makingWayForBannerChanged(bool makingWay);

 private:
  void setIslandSize(QSizeF size);
  void setMenuBarHeight(qreal height);
  void placePanel();

  const IScreenGeometryProvider& screens_;
  ContentBuilder compactBuilder_;
  ContentBuilder expandedBuilder_;
  PanelFactory panelFactory_;
  QSizeF expandedContentViewSize_{0, 0};
  bool canExpand_ = true;
  CountdownPanelState state_ = CountdownPanelState::compact;
  QSizeF islandSize_{0, 0};
  qreal menuBarHeight_ = 0;
  bool hovering_ = false;
  bool makingWay_ = false;
  PanelEdge edge_ = PanelEdge::top;
  std::unique_ptr<QWidget> panel_;
  std::optional<ScreenGeometry> shownOn_;
};

}  // namespace norv::ui
