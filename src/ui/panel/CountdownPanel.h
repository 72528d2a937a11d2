#pragma once

// The countdown panel's model: the small black pill at the top centre of the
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
inline constexpr Spring expand = Springs::kPillExpand;
inline constexpr Spring compact = Springs::kPillCompact;
}  // namespace CountdownPanelAnimation

class CountdownPanel : public QObject {
  Q_OBJECT
 public:
  // Builds a content widget; each panel builds its own from these.
  using ContentBuilder = std::function<QWidget*()>;
  // Builds the (hidden) top-level panel that shows this pill.
  using PanelFactory = std::function<std::unique_ptr<QWidget>(CountdownPanel&)>;

  CountdownPanel(const IScreenGeometryProvider& screens, ContentBuilder compactContent = {},
                 ContentBuilder expandedContent = {}, PanelFactory panelFactory = {});
  ~CountdownPanel() override;

  // The panel the app shows: frameless, on top, never focused, clickable only
  // over the pill.
  static PanelFactory defaultPanelFactory();

  void setCompactContent(ContentBuilder builder);
  void setExpandedContent(ContentBuilder builder);
  // A new content widget from the current builder (an empty widget when none).
  QWidget* buildCompactContent() const;
  QWidget* buildExpandedContent() const;

  // The compact content's size as the view measured it; the compact pill grows around it.
  QSizeF compactContentSize() const { return compactContentSize_; }
  void setCompactContentSize(QSizeF size);
  // The compact pill on the screen the panel is on (else the main one).
  QSizeF compactPillSize() const;
  // The widest the compact content may be there, inside the pill's ends at its widest.
  qreal compactContentRoom() const;
  QSizeF expandedContentSize() const { return expandedContentSize_; }
  void setExpandedContentSize(QSizeF size);
  bool canExpand() const { return canExpand_; }
  void setCanExpand(bool canExpand);
  CountdownPanelState state() const { return state_; }
  QSizeF pillSize() const { return pillSize_; }
  qreal topPanelHeight() const { return topPanelHeight_; }
  // The edge the pill keeps to on the screen it was last shown on: it hangs from
  // the top or stands on the bottom.
  PanelEdge edge() const { return edge_; }
  bool isHovering() const { return hovering_; }
  // The panel while shown, else null.
  QWidget* panel() const { return panel_.get(); }
  // Where the panel's window goes on `screen`: room for the pill both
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
  void expandedContentSizeChanged(QSizeF size);
  void canExpandChanged(bool canExpand);
  // A change of look; `animation` is the spring the views follow.
  void stateChanged(norv::ui::CountdownPanelState state, norv::ui::Spring animation);
  void pillSizeChanged(QSizeF size);
  void topPanelHeightChanged(qreal height);
  void hoveringChanged(bool hovering);
  void panelChanged(QWidget* panel);
  void makingWayForBannerChanged(bool makingWay);

 private:
  void setPillSize(QSizeF size);
  void setTopPanelHeight(qreal height);
  void placePanel();
  std::optional<ScreenGeometry> currentScreen() const;

  const IScreenGeometryProvider& screens_;
  ContentBuilder compactBuilder_;
  ContentBuilder expandedBuilder_;
  PanelFactory panelFactory_;
  QSizeF compactContentSize_{0, 0};
  QSizeF expandedContentSize_{0, 0};
  bool canExpand_ = true;
  CountdownPanelState state_ = CountdownPanelState::compact;
  QSizeF pillSize_{0, 0};
  qreal topPanelHeight_ = 0;
  bool hovering_ = false;
  bool makingWay_ = false;
  PanelEdge edge_ = PanelEdge::top;
  std::unique_ptr<QWidget> panel_;
  std::optional<ScreenGeometry> shownOn_;
};

}  // namespace norv::ui
