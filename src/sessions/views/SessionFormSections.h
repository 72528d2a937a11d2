#pragma once

// The six sections of the session form. Each is one form section over the
// form's model: it shows the model's state, writes every edit straight into it
// and refreshes in place when it changes (rows are kept, fields never retyped).
// Widgets carry object names so tests and screen readers find them.

#include "ui/controls/AppIconLookup.h"

#include <QWidget>

class QVBoxLayout;

namespace norv::shell {
class IAlertManager;
}

namespace norv::breaks {
class BreakImageThumbnails;
}  // namespace norv::breaks

namespace norv::panes {
class IImageFilePicker;
}  // namespace norv::panes

namespace norv::sessions {

class SessionFormModel;

QWidget* basicSection(SessionFormModel& model);
QWidget* scheduleSection(SessionFormModel& model);
QWidget* breakSection(SessionFormModel& model, panes::IImageFilePicker& images,
                      breaks::BreakImageThumbnails& thumbnails);
QWidget* postureSection(SessionFormModel& model);
QWidget* websiteBlockingSection(SessionFormModel& model);
QWidget* appBlockingSection(SessionFormModel& model);

// Shared by the sections: the section card under its header, and a switch row
// with its sentence whose `rest` shows only while the switch is on.
QWidget* formSection(const QString& header, QWidget* content);
QVBoxLayout* sectionColumn(QWidget* owner, int spacing);  // a vertical stack without margins
QWidget* switchWithRest(SessionFormModel& model, const QString& title, const QString& description,
                        const char* objectName, bool (*read)(const SessionFormModel&),
                        void (*write)(SessionFormModel&, bool), QWidget* rest);

}  // namespace norv::sessions
