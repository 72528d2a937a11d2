#include "onboarding/views/OnboardingWindowController.h"

#include <QCoreApplication>

#include "onboarding/OnboardingGeometry.h"
#include "onboarding/OnboardingViewModel.h"
#include "onboarding/views/OnboardingView.h"
#include "shell/Windows.h"
#include "ui/controls/AccessibleTraits.h"
#include "ui/layout/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

namespace norv::onboarding {

OnboardingWindowController::OnboardingWindowController(core::ISharedDefaults& sharedDefaults,
                                                       core::IEventTracker& eventTracker, onboarding::Clocks clocks,
                                                       QObject* parent)
    : QObject(parent), sharedDefaults_(sharedDefaults), eventTracker_(eventTracker), clocks_(clocks) {
  // Titled, without close or minimise controls (resizable by its edges); the screen is looked up when shown.
  window_ = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window_->setObjectName(shell::Windows::onboarding);
  window_->setWindowTitle(
      QCoreApplication::translate("norv::onboarding::OnboardingWindowController", "Welcome to Norv"));
  ui::exposeAsWindow(window_.get());
  window_->setMinimumSize(kMinimumWidth, kMinimumHeight);
  window_->resize(kWindowWidth, kWindowHeight);
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, QColor(18, 18, 20));
  window_->setPalette(palette);
  window_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  window_->installEventFilter(this);
}

OnboardingWindowController::~OnboardingWindowController() = default;

onboarding::OnboardingView* OnboardingWindowController::pager() const { return pager_; }

void OnboardingWindowController::show(std::function<void()> onFinish) {
  onFinish_ = std::move(onFinish);
  ended_ = false;
  delete pager_.data();  // a second show replaces the first pager
  auto* viewModel = new OnboardingViewModel(sharedDefaults_, eventTracker_);
  auto* pager = new onboarding::OnboardingView(*viewModel, clocks_);
  connect(pager, &onboarding::OnboardingView::finished, this, &OnboardingWindowController::finish);
  viewModel->setParent(pager);
  pager_ = pager;
  viewModel_ = viewModel;
  window_->layout()->addWidget(pager);  // the pager enters the window here
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen && !QGuiApplication::screens().isEmpty()) screen = QGuiApplication::screens().first();
  if (screen) {
    // The free area: a top panel must not hide the title bar, nor the screen's edge the buttons.
    const QRect placed = ui::placeOnScreen(QSize(kWindowWidth, kWindowHeight), QSize(kMinimumWidth, kMinimumHeight),
                                           screen->availableGeometry());
    window_->setMinimumSize(QSize(kMinimumWidth, kMinimumHeight).boundedTo(placed.size()));
    window_->resize(placed.size());
    window_->move(placed.topLeft());
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void OnboardingWindowController::finish() {
  ended_ = true;
  QPointer<OnboardingWindowController> self(this);
  QMetaObject::invokeMethod(
      this,
      [self] {
        if (!self) return;
        self->finishing_ = true;
        self->window_->close();
        self->finishing_ = false;
        // Taken out first: a second click before this turn calls nobody twice.
        auto onFinish = std::exchange(self->onFinish_, nullptr);
        if (onFinish) onFinish();
      },
      Qt::QueuedConnection);
}

void OnboardingWindowController::appIsQuitting() {
  quitting_ = true;
  onFinish_ = nullptr;
}

bool OnboardingWindowController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_.get() && event->type() == QEvent::Close && !finishing_ && !ended_ && !quitting_ && pager_) {
    // Not refused: a refused close leaves a tiling desktop with a window it cannot dismiss.
    if (viewModel_) viewModel_->complete();
    finish();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace norv::onboarding
