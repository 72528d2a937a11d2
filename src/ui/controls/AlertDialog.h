#pragma once

// The app's alert in the kit's look: Norv's icon for information, the
// desktop's for a warning or an error, a bold title (the title bar names the
// app), the message in the secondary colour, and its buttons at the trailing
// edge, the first one (the default, taken by Return) last. Escape or the
// window's close control dismisses it without an answer. Title and message
// are plain text. Deletes itself once closed.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;

namespace norv::ui {

enum class AlertIcon { information, warning, error };

class AlertDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kWidth = 420;
  static constexpr int kIconSize = 48;

  AlertDialog(const QString& title, const QString& message, AlertIcon icon, const QStringList& buttons,
              QWidget* parent = nullptr);
  // A confirmation of an action that cannot be undone: "Cancel" (the default,
  // leading) and the action, drawn as destructive at the trailing edge.
  static AlertDialog* destructiveConfirmation(const QString& title, const QString& message, AlertIcon icon,
                                              const QString& cancelTitle, const QString& destructiveTitle,
                                              QWidget* parent = nullptr);

  // In the order given; the first is the default one.
  const QList<QAbstractButton*>& buttons() const { return buttons_; }
  QAbstractButton* button(const QString& title) const;
  // The button drawn as destructive; null when none is.
  QAbstractButton* destructiveButton() const { return destructive_; }
  QLabel* titleLabel() const { return title_; }
  QLabel* messageLabel() const { return message_; }
  // The picture shown and whether it came from the desktop's icon theme.
  const QIcon& icon() const { return icon_; }
  bool iconFromTheme() const { return iconFromTheme_; }

  // The desktop's icon of that kind (empty when its theme has none).
  static QIcon themeIcon(AlertIcon icon);

 signals:
  // The index of the pressed button; -1 when dismissed another way. Once.
  void answered(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void done(int result) override;

 private:
  AlertDialog(const QString& title, const QString& message, AlertIcon icon, const QStringList& buttons,
              bool lastIsDestructive, QWidget* parent);
  void answer(int index);

  QList<QAbstractButton*> buttons_;
  QAbstractButton* destructive_ = nullptr;
  QLabel* title_;
  QLabel* message_;
  QIcon icon_;
  bool iconFromTheme_ = false;
  bool answered_ = false;
};

}  // namespace norv::ui
