#pragma once

#include "sessions/views/SessionFormView.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;

namespace norv::core {
class IClock;
class ITimerFactory;
class Timer;
}  // namespace norv::core

namespace norv::panes {
template <typename Row>
class KeyedRows;
}  // namespace norv::panes

namespace norv::sessions {

class DeepWorkSessionsSettingsViewModel;
class SessionRowView;
// The settings window's sessions page: the sessions as cards, the running
// one with its countdown, and the dialogs to create and edit sessions.
class DeepWorkSessionsSettingsView : public QWidget {
  Q_OBJECT

 public:
  DeepWorkSessionsSettingsView(DeepWorkSessionsSettingsViewModel& model, SessionFormServices services,
                               const core::IClock& clock, core::ITimerFactory& timers, QWidget* parent = nullptr);
  ~DeepWorkSessionsSettingsView() override;

  QWidget* emptyState() const { return empty_; }
  QAbstractButton* addButton() const { return add_; }
  QList<SessionRowView*> cards() const;
  SessionFormDialog* dialog() const { return dialog_; }

  // The dialogs, as the add button and a card's edit button open them.
  void showNewSessionDialog();
  void showEditDialog(const core::DeepWorkSession& session);

 protected:
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;

 private:
  void refreshList();
  void refreshRunning();
  void scheduleTick();
  void confirmDelete(const core::Uuid& sessionId);
  void openDialog(std::optional<core::DeepWorkSession> session);

  DeepWorkSessionsSettingsViewModel& model_;
  SessionFormServices services_;
  const core::IClock& clock_;
  core::ITimerFactory& timers_;
  std::unique_ptr<core::Timer> ticker_;
  QWidget* empty_;
  QScrollArea* list_;
  QVBoxLayout* cardStack_;
  std::unique_ptr<panes::KeyedRows<SessionRowView>> cards_;
  QAbstractButton* add_;
  QPointer<SessionFormDialog> dialog_;
};

}  // namespace norv::sessions
