#pragma once

#include "ui/SystemColors.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace norv::ui {

// A tinted, outlined box (radius 12) that takes the full width offered.
class TintedBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr qreal kRadius = 12;
  TintedBox(QColor (*tint)(), qreal fillOpacity, QWidget* parent = nullptr);
  QColor tint() const { return tint_(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor (*tint_)();
  qreal fillOpacity_;
};

// A blue box: an information symbol and a title, the caller's content under
// the title.
class InfoView : public TintedBox {
  Q_OBJECT
 public:
  InfoView(const QString& title, QWidget* content, QWidget* parent = nullptr);
  QLabel* titleLabel() const { return title_; }

 private:
  QLabel* title_;
};

// A yellow box: a warning symbol beside the caller's content.
class WarningView : public TintedBox {
  Q_OBJECT
 public:
  explicit WarningView(QWidget* content, QWidget* parent = nullptr);
};

struct NotificationAction {
  QString title;  // also the button's identity within one card
  std::function<void()> action;
};

// An in-app notification card: app icon, title, description, an optional row
// of action buttons, and a close button inside the top-trailing corner while
// the pointer is over the card.
class NotificationWithActionButtons : public QWidget {
  Q_OBJECT
 public:
  static constexpr qreal kViewBorderRadius = 16;
  static constexpr int kCloseButtonSize = 25;

  NotificationWithActionButtons(const QString& title, const QString& description,
                                const QList<NotificationAction>& actions,
                                const std::function<void()>& onCloseButtonClick, QWidget* parent = nullptr);

  bool isHovered() const { return hovered_; }
  QAbstractButton* closeButton() const { return close_; }
  QWidget* card() const { return card_; }
  // Plain text as built; a caller that keeps it up to date may change its text and format.
  QLabel* descriptionLabel() const { return description_; }
  // Null when the card has no actions.
  QWidget* actionRow() const { return actionRow_; }
  QList<QAbstractButton*> actionButtons() const;

 protected:
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void setHovered(bool hovered);
  bool hovered_ = false;
  QAbstractButton* close_;
  QWidget* card_;
  QLabel* description_ = nullptr;
  QWidget* actionRow_ = nullptr;
};

}  // namespace norv::ui
