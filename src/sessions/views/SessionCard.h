#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/DeepWorkSession.h"
#include "core/utils/Iso8601.h"
#endif

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QBoxLayout;
class QLabel;

namespace norv::panes {
class SymbolView;
}  // namespace norv::panes

namespace norv::sessions {

// One option badge of a card: a symbol and a text, tinted blue.
class FeaturePill : public QWidget {
  Q_OBJECT
 public:
  FeaturePill(const QString& icon, const QString& text, QWidget* parent = nullptr);
  QString text() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLabel* text_;
};

// The running card's countdown: the time left over "remaining".
class SessionRemainingTimeView : public QWidget {
  Q_OBJECT
 public:
  explicit SessionRemainingTimeView(QWidget* parent = nullptr);
  void show(const core::RunningSession& running, core::Date now);
  QString timeText() const;

 private:
  QLabel* time_;
};

// The thin bar along the running card's bottom edge, filling as the session runs.
class SessionProgressBar : public QWidget {
  Q_OBJECT
 public:
  explicit SessionProgressBar(QWidget* parent = nullptr);
  void show(const core::RunningSession& running, core::Date now);
  double progress() const { return progress_; }
  QSize sizeHint() const override { return {100, 4}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double progress_ = 0;
};

// One session: name (elided to the card), duration and option pills; its
// edit, delete and start buttons, or, while it runs, the countdown and the bar.
class SessionRowView : public QWidget {
  Q_OBJECT
 public:
  SessionRowView(const core::DeepWorkSession& session, QWidget* parent = nullptr);
  void setSession(const core::DeepWorkSession& session);
  // `running` is the running session when it is this card's, else null.
  void setRunning(std::shared_ptr<const core::RunningSession> running, core::Date now);
  void tick(core::Date now);
  bool isRunningCard() const { return running_ != nullptr; }
  // Why "Start session" is off (another session or a break runs), shown under it; empty
  // turns it on again.
  void setStartBlocked(const QString& reason);
  QLabel* startBlockedReason() const { return blockedReason_; }
  // Says when the session's lists hold an entry too long for its form (from the file); hidden else.
  QLabel* entryNotice() const { return entryNotice_; }

  QLabel* nameLabel() const { return name_; }
  QAbstractButton* editButton() const { return edit_; }
  QAbstractButton* deleteButton() const { return delete_; }
  QAbstractButton* startButton() const { return start_; }
  SessionRemainingTimeView* remainingTime() const { return remaining_; }
  SessionProgressBar* progressBar() const { return progress_; }
  QList<FeaturePill*> pills() const;

 signals:
  void startRequested();
  void editRequested();
  void deleteRequested();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void elideName();
  QString fullName_;
  QLabel* name_;
  QLabel* duration_;
  QBoxLayout* top_;
  QWidget* pillBox_;
  QLabel* entryNotice_;
  QWidget* buttons_;
  QAbstractButton* edit_;
  QAbstractButton* delete_;
  QAbstractButton* start_;
  QLabel* blockedReason_;
  SessionRemainingTimeView* remaining_;
  SessionProgressBar* progress_;
  std::shared_ptr<const core::RunningSession> running_;
};

}  // namespace norv::sessions
