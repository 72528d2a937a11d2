#pragma once

#include "ui/controls/ButtonStyles.h"

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QMenu;

namespace norv::ui {

using Action = std::function<void()>;

// The primary action. Loading shows the style's spinner without changing the
// size; a tap still runs onTap while loading.
class NorvButton : public StyledButton {
  Q_OBJECT
 public:
  NorvButton(const QString& title, Action onTap, bool isLoading = false, bool isFullWidth = false,
             QWidget* parent = nullptr);
  bool isLoading() const;
  // Follows the caller's loading flag.
  void setLoading(bool loading);
};

// A lighter, tinted action; never stretched. A destructive one is tinted in the error colour.
class SecondaryButton : public StyledButton {
  Q_OBJECT
 public:
  SecondaryButton(const QString& title, Action onTap, QWidget* parent = nullptr);
  SecondaryButton(const QString& title, Action onTap, SecondaryButtonStyle::Role role, QWidget* parent = nullptr);
};

class TextButton : public StyledButton {
  Q_OBJECT
 public:
  TextButton(const QString& title, Action onTap, bool isFullWidth = false, QWidget* parent = nullptr);
};

// Receives the chosen item of every MoreButton menu and runs the action the
// item carries.
class MenuHandler : public QObject {
  Q_OBJECT
 public:
  static MenuHandler& shared();
  void handleMenuAction(QAction* sender);

 private:
  MenuHandler() = default;
};

// An overflow button (three vertical dots) that pops up a menu of entries.
class MoreButton : public QAbstractButton {
  Q_OBJECT
 public:
  struct ButtonProps {
    QString title;
    Action action;
  };
  static constexpr qreal kRadius = 12;
  static constexpr int kSymbolWidth = 16;

  explicit MoreButton(QList<ButtonProps> buttons, QWidget* parent = nullptr);

  // Pops the menu up at the pointer; nothing without an active window. The
  // menu (deleted when it closes) is returned for tests.
  QMenu* showMenu();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QList<ButtonProps> buttons_;
};

}  // namespace norv::ui

Q_DECLARE_METATYPE(norv::ui::Action)
