/*
 * Builds the session form and its dialog: a model made from the optional session and the services,
 * the six section widgets stacked in a scroll area, and a footer outside it whose Save asks the
 * model to submit. The model answers either with `submitted`, passed on as `saveRequested`, or
 * with `saveRefused`, which makes the view find the widget of the faulty field, reveal it, scroll
 * to it and focus it. The dialog wraps the view, closes only when its save callback returns true,
 * and raises its minimum width to the form's widest row each time the model changes.
 */
#include "sessions/views/SessionFormView.h"

#include "blocking/views/DomainListView.h"
#include "panes/PaneWidgets.h"
#include "sessions/SessionFormModel.h"
#include "sessions/views/SessionFormSections.h"
#include "ui/DesignTokens.h"
#include "ui/controls/Buttons.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace norv::sessions {

SessionFormView::SessionFormView(std::optional<core::DeepWorkSession> session, const SessionFormServices& services,
                                 QWidget* parent)
    : QWidget(parent) {
  // The model is parented to the view and must exist before any section is built, since every
  // section keeps a reference to it.
  model_ = new SessionFormModel(std::move(session), services.applications, services.alerts, services.searchPaths, this);
  connect(model_, &SessionFormModel::submitted, this, &SessionFormView::saveRequested);
  auto* layers = new QVBoxLayout(this);
  layers->setContentsMargins(0, 0, 0, 0);
  layers->setSpacing(0);

  auto* content = new QWidget;
  auto* stack = new QVBoxLayout(content);
  stack->setContentsMargins(int(ui::Padding::xl), int(ui::Padding::xl), int(ui::Padding::xl), int(ui::Padding::xl));
  stack->setSpacing(int(ui::Padding::xl));
  stack->addWidget(basicSection(*model_));
  stack->addWidget(scheduleSection(*model_));
  stack->addWidget(breakSection(*model_, services.images, services.thumbnails));
  stack->addWidget(postureSection(*model_));
  stack->addWidget(websiteBlockingSection(*model_));
  stack->addWidget(appBlockingSection(*model_));

  // The stretch keeps the sections packed at the top when the window is taller than the form.
  stack->addStretch(1);

  scroll_ = new QScrollArea;
  scroll_->setFocusPolicy(Qt::NoFocus);  // the controls in it take Tab, not the area
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  // With horizontal scrolling off, a row too wide would be cut, which is why leastWidth is used as
  // the dialog's minimum width.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  scroll_->setWidget(content);
  content->setAutoFillBackground(false);
  layers->addWidget(scroll_, 1);
  layers->addWidget(panes::divider());

  // The footer never scrolls: the two ways out stay in view. A refused save says why under the
  // field at fault, which is brought into view.
  auto* footer = new QWidget;
  footer->setObjectName(QStringLiteral("form-footer"));
  auto* buttons = new QHBoxLayout(footer);
  const int edge = int(ui::Padding::xl);
  buttons->setContentsMargins(edge, int(ui::Padding::m), edge, int(ui::Padding::m));
  buttons->setSpacing(int(ui::Padding::s));
  buttons->addStretch(1);
  cancel_ = new ui::SecondaryButton(tr("Cancel"), [this] { emit cancelRequested(); });
  cancel_->setObjectName(QStringLiteral("cancel-session"));
  save_ = new ui::NorvButton(tr("Save"), [this] { model_->submitSessionForm(); });
  save_->setObjectName(QStringLiteral("save-session"));
  buttons->addWidget(cancel_);
  buttons->addWidget(save_);
  layers->addWidget(footer);
  // The model's state().error names the field at fault by the time this runs.
  connect(model_, &SessionFormModel::saveRefused, this, &SessionFormView::revealError);
  // Return in the name saves, as Save does.
  if (auto* name = content->findChild<QWidget*>(QStringLiteral("session-name")))
    if (auto* field = name->findChild<QLineEdit*>())
      connect(field, &QLineEdit::returnPressed, save_, [this] { save_->click(); });
}

// Only domain errors carrying an entry index resolve to a list: blockedDomain picks
// "domains-to-block", any other field with an entry picks "whitelist".
blocking::DomainListView* SessionFormView::domainListAtFault() const {
  const auto& error = model_->state().error;
  if (!error || !error->entry) return nullptr;
  const bool blocked = error->field == SessionFormField::blockedDomain;
  return findChild<blocking::DomainListView*>(blocked ? QStringLiteral("domains-to-block")
                                                      : QStringLiteral("whitelist"));
}

QWidget* SessionFormView::fieldAtFault() const {
  const auto& error = model_->state().error;
  if (!error) return nullptr;
  // Name and days map to fixed object names, domain errors to the entry's widget in its list; any
  // other field, or a list not found, falls through to null.
  switch (error->field) {
    case SessionFormField::name:
      return findChild<QWidget*>(QStringLiteral("session-name"));
    case SessionFormField::days:
      return findChild<QWidget*>(QStringLiteral("schedule-days"));
    case SessionFormField::blockedDomain:
    case SessionFormField::allowedDomain:
      if (auto* list = domainListAtFault()) return list->field(*error->entry);
  }
  return nullptr;
}

void SessionFormView::revealError() {
  QWidget* field = fieldAtFault();
  if (!field) return;
  // A domain row shows its error line only once left or revealed: show it, and scroll to the whole row.
  QWidget* area = field;
  if (auto* list = domainListAtFault())
    if (QWidget* row = list->revealError(*model_->state().error->entry)) area = row;
  // The sections may have just shown an error line: lay out before measuring.
  scroll_->widget()->layout()->activate();
  // No horizontal margin, and an xl margin above and below the target.
  scroll_->ensureWidgetVisible(area, 0, int(ui::Padding::xl));
  // Focus goes to the line edit itself or the first one inside the field, so a wrapper around an
  // edit gets its text focused; otherwise the field takes it.
  auto* text = qobject_cast<QLineEdit*>(field);
  if (!text) text = field->findChild<QLineEdit*>();
  (text ? static_cast<QWidget*>(text) : field)->setFocus(Qt::OtherFocusReason);
}

SessionFormView::~SessionFormView() = default;

int SessionFormView::leastWidth() const {
  // The scroll bar's width is added because the bar takes room from the rows when the form is
  // taller than the view.
  return scroll_->widget()->minimumSizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width();
}

SessionFormDialog::SessionFormDialog(std::optional<core::DeepWorkSession> session,
                                     std::function<bool(const core::DeepWorkSession&)> save,
                                     const SessionFormServices& services, QWidget* parent)
    : QDialog(parent) {
  // A new or unnamed session gets the generic title.
  setWindowTitle(session && !session->name.empty() ? QString::fromStdString(session->name) : tr("Deep work session"));
  setWindowModality(Qt::WindowModal);
  // The dialog is deleted once closed, together with the form and its model.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  form_ = new SessionFormView(std::move(session), services);
  connect(form_, &SessionFormView::saveRequested, this,
          [this, save = std::move(save)](const core::DeepWorkSession& finished) {
            if (save(finished)) accept();
          });
  connect(form_, &SessionFormView::cancelRequested, this, &QDialog::reject);
  layout->addWidget(form_);
  // Without a screen, the height falls back to 720.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // Never narrower than its widest row (the break modes side by side).
  const int least = form_->leastWidth();
  setMinimumWidth(least);
  // The width is at least 600 and never under the form's least width.
  resize(std::max(600, least), screen ? heightOn(screen->availableGeometry()) : 720);
  // A section switched on shows its rows: the dialog grows to the widest of them.
  connect(&form_->model(), &SessionFormModel::changed, this, [this] {
    // The minimum is set only when it differs, so edits that leave the widest row unchanged do no
    // geometry work.
    if (const int now = form_->leastWidth(); now != minimumWidth()) setMinimumWidth(now);
  });
}

int SessionFormDialog::heightOn(const QRect& available) {
  constexpr int kPreferred = 720, kTitleBarRoom = 80, kLeast = 360;
  // Room for a title bar is taken off, then the result is bounded: 900 px available gives 820,
  // clamped to 720; 600 gives 520; 400 gives 320, raised to 360.
  return std::clamp(available.height() - kTitleBarRoom, kLeast, kPreferred);
}

}  // namespace norv::sessions
