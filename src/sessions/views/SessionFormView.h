#pragma once

// moc needs nothing from the plain C++ model (and trips over <concepts>).
#ifndef Q_MOC_RUN
#include "core/domain/DeepWorkSession.h"
#endif
#include "ui/controls/AppIconLookup.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QRect;
class QScrollArea;

namespace norv::shell {
class IAlertManager;
}

namespace norv::blocking {
class DomainListView;
}  // namespace norv::blocking

namespace norv::breaks {
class BreakImageThumbnails;
}  // namespace norv::breaks

namespace norv::panes {
class IApplicationPicker;
class IImageFilePicker;
}  // namespace norv::panes

namespace norv::sessions {

class SessionFormModel;

// What the session form needs besides its record.
struct SessionFormServices {
  panes::IApplicationPicker& applications;
  panes::IImageFilePicker& images;
  // The breaks pane's thumbnails: the break image is read through them.
  breaks::BreakImageThumbnails& thumbnails;
  shell::IAlertManager& alerts;
  ui::appicon::SearchPaths searchPaths;
};

// The six sections over the form's state, scrolling, above a fixed footer that
// stays in view at every scroll: "Cancel" and "Save". A refused save says why
// under the field at fault, marks it, scrolls it into view and focuses it. It
// never stores or closes anything: `saveRequested` carries the finished
// record, `cancelRequested` says the user gave up.
class SessionFormView : public QWidget {
  Q_OBJECT

 public:
  SessionFormView(std::optional<core::DeepWorkSession> session, const SessionFormServices& services,
                  QWidget* parent = nullptr);
  ~SessionFormView() override;

  SessionFormModel& model() const { return *model_; }
  QAbstractButton* saveButton() const { return save_; }
  QAbstractButton* cancelButton() const { return cancel_; }
  QScrollArea* scrollArea() const { return scroll_; }
  // The width below which a row would be cut off: the form scrolls only up and down.
  int leastWidth() const;
  // The widget of the field the current error concerns; null without an error.
  QWidget* fieldAtFault() const;

 signals:
  void cancelRequested();
  void saveRequested(const core::DeepWorkSession& session);

 private:
  void revealError();
  blocking::DomainListView* domainListAtFault() const;
  SessionFormModel* model_;
  QScrollArea* scroll_;
  QAbstractButton* save_;
  QAbstractButton* cancel_;
};

// The form as a dialog of `parent`'s window. It closes only after `save`
// answered true (the record was stored); otherwise it stays with the input.
class SessionFormDialog : public QDialog {
  Q_OBJECT

 public:
  SessionFormDialog(std::optional<core::DeepWorkSession> session,
                    std::function<bool(const core::DeepWorkSession&)> save, const SessionFormServices& services,
                    QWidget* parent = nullptr);
  SessionFormView* form() const { return form_; }
  // The dialog's height in a screen's available area: 720 px where it fits,
  // else what leaves room for a title bar.
  static int heightOn(const QRect& available);

 private:
  SessionFormView* form_;
};

}  // namespace norv::sessions
