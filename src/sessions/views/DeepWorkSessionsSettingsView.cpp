/*
 * Builds the sessions page: an info box, then a scrolling column with an empty-state note, one
 * card per stored session, and an add row. The model drives the page. Its sessionsChanged signal
 * reconciles the cards by session id, and its running and break signals set which card shows as
 * running and why starts are off. While a session runs and the page is shown, a chain of
 * single-shot timers redraws the running card. New and edit both open a single SessionFormDialog
 * whose save goes to the model, and a delete first asks through the alert manager.
 */
#include "sessions/views/DeepWorkSessionsSettingsView.h"

#include "core/time/Clock.h"
#include "panes/BoxedList.h"
#include "panes/PaneWidgets.h"
#include "sessions/DeepWorkSessionsSettingsViewModel.h"
#include "sessions/SessionFormats.h"
#include "sessions/views/SessionCard.h"
#include "shell/AlertManager.h"
#include "shell/countdown/RemainingTimeCountdown.h"
#include "ui/DesignTokens.h"
#include "ui/controls/MessageViews.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace norv::sessions {
namespace {

using namespace std::chrono_literals;

// The empty-state block is built once and placed above the card stack; refreshList shows it only
// when there are no sessions.
QWidget* emptySessions() {
  auto* box = new QWidget;
  box->setObjectName(QStringLiteral("empty-sessions"));
  auto* stack = new QVBoxLayout(box);
  stack->setContentsMargins(0, int(ui::Padding::xl), 0, int(ui::Padding::s));
  stack->setSpacing(int(ui::Padding::m));
  stack->addWidget(
      new panes::SymbolView(QStringLiteral("list-add-circle"), 34, [] { return panes::secondaryTextColor(); }), 0,
      Qt::AlignHCenter);
  auto* title = panes::textLabel(
      QCoreApplication::translate("norv::sessions::DeepWorkSessionsSettingsView", "No deep work sessions"), 15,
      QFont::DemiBold);
  panes::setTextColor(title, [] { return panes::secondaryTextColor(); });
  stack->addWidget(title, 0, Qt::AlignHCenter);
  auto* hint = panes::textLabel(
      QCoreApplication::translate("norv::sessions::DeepWorkSessionsSettingsView",
                                  "A session is a stretch of focused work with its own breaks and blocking."),
      13);
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignHCenter);
  panes::setTextColor(hint, [] { return panes::secondaryTextColor(); });
  stack->addWidget(hint);
  return box;
}

}  // namespace

DeepWorkSessionsSettingsView::DeepWorkSessionsSettingsView(DeepWorkSessionsSettingsViewModel& model,
                                                           SessionFormServices services, const core::IClock& clock,
                                                           core::ITimerFactory& timers, QWidget* parent)
    : QWidget(parent), model_(model), services_(std::move(services)), clock_(clock), timers_(timers) {
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(int(ui::Padding::xl));
  auto* info = panes::textLabel(tr("While a session runs, Norv’s other features pause."), 13);
  info->setWordWrap(true);
  page->addWidget(new ui::InfoView(tr("Good to know"), info));

  empty_ = emptySessions();
  list_ = new QScrollArea;
  list_->setFocusPolicy(Qt::NoFocus);  // the controls in it take Tab, not the area
  list_->setWidgetResizable(true);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->viewport()->setAutoFillBackground(false);
  auto* cardsBox = new QWidget;
  cardsBox->setAutoFillBackground(false);
  auto* cardsColumn = new QVBoxLayout(cardsBox);
  cardsColumn->setContentsMargins(0, 0, 0, 0);
  cardsColumn->setSpacing(int(ui::Padding::m));
  cardsColumn->addWidget(empty_);
  cardStack_ = new QVBoxLayout;
  cardStack_->setSpacing(int(ui::Padding::m));
  cardsColumn->addLayout(cardStack_);
  // The list ends in its add row, as every list of the panes does.
  auto* add = new panes::AddRow(tr("New session"));
  add->setObjectName(QStringLiteral("new-session"));
  connect(add, &QAbstractButton::clicked, this, &DeepWorkSessionsSettingsView::showNewSessionDialog);
  add_ = add;
  cardsColumn->addWidget(new panes::BoxedList(nullptr, add));
  cardsColumn->addStretch(1);
  list_->setWidget(cardsBox);
  page->addWidget(list_, 1);
  // cards_ keeps the card widgets in cardStack_, keyed by session id, so it can only be made once
  // that layout exists.
  cards_ = std::make_unique<panes::KeyedRows<SessionRowView>>(cardStack_);

  connect(&model_, &DeepWorkSessionsSettingsViewModel::sessionsChanged, this,
          &DeepWorkSessionsSettingsView::refreshList);
  connect(&model_, &DeepWorkSessionsSettingsViewModel::sessionRunningChanged, this,
          &DeepWorkSessionsSettingsView::refreshRunning);
  connect(&model_, &DeepWorkSessionsSettingsViewModel::breakRunningChanged, this,
          &DeepWorkSessionsSettingsView::refreshRunning);
  // Fills the list once at construction; showEvent reloads from the model each time the page is
  // shown.
  refreshList();
}

DeepWorkSessionsSettingsView::~DeepWorkSessionsSettingsView() = default;

QList<SessionRowView*> DeepWorkSessionsSettingsView::cards() const { return cards_->ordered(); }

void DeepWorkSessionsSettingsView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  model_.loadSessions();  // read again whenever the page comes back
}

void DeepWorkSessionsSettingsView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  ticker_.reset();  // nothing counts down off screen
}

void DeepWorkSessionsSettingsView::refreshList() {
  const auto& sessions = model_.sessions();
  // Reconciles by id: a new id gets a card from the maker below, and a known id updates its
  // existing card through setSession.
  cards_->reconcile(
      sessions, [](const core::DeepWorkSession& s) { return panes::idKey(s.id()); },
      [this](const core::DeepWorkSession& s) {
        // Made inside the shown list and shown at once, so a new card is there without waiting a turn.
        auto* card = new SessionRowView(s, list_->widget());
        card->show();
        const core::Uuid id = s.id();
        // The handlers capture the id rather than the session, so each one acts on whatever is
        // listed under that id when it fires.
        connect(card, &SessionRowView::startRequested, this, [this, id] { model_.startSession(id); });
        connect(card, &SessionRowView::editRequested, this, [this, id] {
          // Looks up the record at click time, so the dialog opens with the current version; an id
          // no longer listed opens nothing.
          for (const auto& listed : model_.sessions())
            if (listed.id() == id) showEditDialog(listed);
        });
        connect(card, &SessionRowView::deleteRequested, this, [this, id] { confirmDelete(id); });
        return card;
      },
      [](SessionRowView* card, const core::DeepWorkSession& s) { card->setSession(s); });
  empty_->setVisible(sessions.empty());
  refreshRunning();
}

void DeepWorkSessionsSettingsView::refreshRunning() {
  const auto running = model_.sessionRunning();
  const auto now = clock_.wallNow();
  SessionRowView* runningCard = nullptr;
  // Only one session runs at a time, and none over a break: the starts are off meanwhile and say why.
  QString blocked;
  if (model_.isAnySessionRunning())
    blocked = tr("Another session is running");
  else if (model_.isBreakRunning())
    blocked = tr("A break is running");
  for (auto* card : cards_->ordered()) {
    // A card counts as running when it is the very row keyed by the running session's id.
    const bool isIt = card == cards_->row(panes::idKey(running->id));
    card->setRunning(isIt ? running : nullptr, now);
    // Every card gets the same reason, left empty when neither a session nor a break is running.
    card->setStartBlocked(blocked);
    if (isIt) runningCard = card;
  }
  // Without a running card, the tick chain is dropped.
  if (!runningCard) {
    ticker_.reset();
    return;
  }
  // A chain that is already active is kept, so two signals in a row do not start two chains.
  if (ticker_ && ticker_->isActive()) return;
  scheduleTick();
}

void DeepWorkSessionsSettingsView::scheduleTick() {
  // One tick as each shown second ends redraws only the running card: woken when the countdown
  // panel's is, it never lags the panel by a second.
  const auto running = model_.sessionRunning();
  // Waits until the shown second changes. The 1 ms floor keeps a zero wait from becoming an
  // immediate timer.
  const auto wait = shell::untilShownSecondChanges(remainingSeconds(running->expiresAt, clock_.wallNow()));
  // Assigning ticker_ drops the previous timer object, and each tick schedules the next, so at
  // most one tick is pending.
  ticker_ = std::make_unique<core::Timer>(timers_.singleShot(std::max(wait, 1ms), [this] {
    auto* card = cards_->row(panes::idKey(model_.sessionRunning()->id));
    // If the running session has no card, the chain stops here until refreshRunning starts it
    // again.
    if (!card) return;
    card->tick(clock_.wallNow());
    scheduleTick();
  }));
}

void DeepWorkSessionsSettingsView::confirmDelete(const core::Uuid& sessionId) {
  const auto& sessions = model_.sessions();
  const auto found = std::find_if(sessions.begin(), sessions.end(), [&](const auto& s) { return s.id() == sessionId; });
  // A session that is no longer listed produces no prompt.
  if (found == sessions.end()) return;
  const core::DeepWorkSession& session = *found;
  services_.alerts.showDestructiveConfirmation(tr("Delete session?"), deleteConfirmationMessage(session.name),
                                               tr("Cancel"), tr("Delete"),
                                               [this, session, guard = QPointer<QWidget>(this)] {
                                                 if (guard) model_.deleteSession(session);
                                               });
}

// A new session starts from the default record, not from an empty optional.
void DeepWorkSessionsSettingsView::showNewSessionDialog() { openDialog(core::DeepWorkSession::makeDefault()); }

void DeepWorkSessionsSettingsView::showEditDialog(const core::DeepWorkSession& session) { openDialog(session); }

void DeepWorkSessionsSettingsView::openDialog(std::optional<core::DeepWorkSession> session) {
  // Only one dialog is open at a time: an earlier one is closed before dialog_ points at the new
  // one.
  if (dialog_) dialog_->close();
  dialog_ = new SessionFormDialog(
      std::move(session),
      [this](const core::DeepWorkSession& finished) { return model_.saveSessionAndCloseWindow(finished); }, services_,
      this);
  dialog_->open();
}

}  // namespace norv::sessions
