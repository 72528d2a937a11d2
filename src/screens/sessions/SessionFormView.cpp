/*
 * Builds the deep work session form and the dialog that hosts it. SessionFormView owns a
 * SessionFormModel, stacks the form's sections in a scroll area and keeps a fixed footer with an
 * error banner plus Cancel and Save. Save asks the model to submit, and the banner follows the
 * model's error text. SessionFormSheet puts the view in a window-modal dialog that accepts only
 * when its save callback returns true and rejects on Cancel.
 */
#include "screens/sessions/SessionFormView.h"

#include "screens/common/PaneWidgets.h"
#include "screens/sessions/SessionFormModel.h"
#include "screens/sessions/SessionFormSections.h"
#include "ui/Buttons.h"
#include "ui/DesignTokens.h"
#include "ui/MessageViews.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace norv::screens {

SessionFormView::SessionFormView(std::optional<core::DeepWorkSession> session,
                                 std::function<void(const core::DeepWorkSession&)> onSave,
                                 const SessionFormServices& services, QWidget* parent)
    : QWidget(parent) {
  // The model is a child of this view, so it is deleted with it; every section below holds it by
  // reference.
  model_ = new SessionFormModel(std::move(session), std::move(onSave), services.applications, services.alerts,
                                services.searchPaths, this);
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

  // Keeps the sections at the top when they are shorter than the scroll area.
  stack->addStretch(1);

  scroll_ = new QScrollArea;
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  // With widgetResizable set, the content takes the viewport's width, so only vertical scrolling
  // is needed.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->viewport()->setAutoFillBackground(false);
  scroll_->setWidget(content);
  content->setAutoFillBackground(false);
  layers->addWidget(scroll_, 1);
  layers->addWidget(divider());

  // The footer never scrolls: the reason a save was refused and the two ways out stay in view.
  auto* footer = new QWidget;
  footer->setObjectName(QStringLiteral("form-footer"));
  auto* footerStack = new QVBoxLayout(footer);
  const int edge = int(ui::Padding::xl);
  footerStack->setContentsMargins(edge, int(ui::Padding::m), edge, int(ui::Padding::m));
  footerStack->setSpacing(int(ui::Padding::m));
  auto* bannerText = new QWidget;
  auto* bannerStack = new QVBoxLayout(bannerText);
  bannerStack->setContentsMargins(0, 0, 0, 0);
  bannerStack->setSpacing(2);
  auto* bannerTitle = textLabel(QStringLiteral("The session can\u2019t be saved"), 13, QFont::Medium);
  setTextColor(bannerTitle, warningTitleColor);
  auto* bannerMessage = textLabel({}, 13);
  bannerMessage->setWordWrap(true);
  bannerMessage->setObjectName(QStringLiteral("error-message"));
  bannerStack->addWidget(bannerTitle);
  bannerStack->addWidget(bannerMessage);
  banner_ = new ui::WarningView(bannerText);
  banner_->setObjectName(QStringLiteral("error-banner"));
  footerStack->addWidget(banner_);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(int(ui::Padding::s));
  buttons->addStretch(1);
  cancel_ = new ui::SecondaryButton(QStringLiteral("Cancel"), [this] { emit cancelRequested(); });
  cancel_->setObjectName(QStringLiteral("cancel-session"));
  save_ = new ui::NorvButton(QStringLiteral("Save"), [this] { model_->submitSessionForm(); });
  save_->setObjectName(QStringLiteral("save-session"));
  buttons->addWidget(cancel_);
  buttons->addWidget(save_);
  footerStack->addLayout(buttons);
  layers->addWidget(footer);

  const auto refresh = [this, bannerMessage] {
    const QString& error = model_->state().error;
    banner_->setVisible(!error.isEmpty());
    // An empty error hides the whole banner; the message is replaced only when it differs.
    if (bannerMessage->text() != error) bannerMessage->setText(error);
  };
  refresh();
  connect(model_, &SessionFormModel::changed, this, refresh);
}

SessionFormView::~SessionFormView() = default;

SessionFormSheet::SessionFormSheet(std::optional<core::DeepWorkSession> session,
                                   std::function<bool(const core::DeepWorkSession&)> save,
                                   const SessionFormServices& services, QWidget* parent)
    : QDialog(parent) {
  // Uses the session's name when there is one and it is not empty; otherwise a generic title.
  setWindowTitle(session && !session->name.empty() ? QString::fromStdString(session->name)
                                                   : QStringLiteral("Deep work session"));
  setWindowModality(Qt::WindowModal);
  // The dialog deletes itself on close, so callers must not use the pointer after it finishes.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  form_ = new SessionFormView(
      std::move(session),
      [this, save = std::move(save)](const core::DeepWorkSession& finished) {
        // A false result from save keeps the sheet open so the form can be corrected.
        if (save(finished)) accept();
      },
      services);
  connect(form_, &SessionFormView::cancelRequested, this, &QDialog::reject);
  layout->addWidget(form_);
  // Takes the parent's screen, or the primary screen when there is no parent; with no screen at
  // all the height falls back to 720.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  resize(600, screen ? heightOn(screen->availableGeometry()) : 720);
}

int SessionFormSheet::heightOn(const QRect& available) {
  constexpr int kPreferred = 720, kTitleBarRoom = 80, kLeast = 360;
  // Subtracts room for the title bar and clamps: 900 px available gives 820, capped to 720; 500
  // gives 420; 400 gives 320, raised to 360.
  return std::clamp(available.height() - kTitleBarRoom, kLeast, kPreferred);
}

}  // namespace norv::screens
