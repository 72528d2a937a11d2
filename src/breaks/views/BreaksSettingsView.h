#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace norv::panes {
class SwitchRow;
}  // namespace norv::panes

namespace norv::breaks {

class BreakImageSelector;
class BreakImageThumbnails;
class BreaksSettingsViewModel;

// Asks the user for an image file; nothing when cancelled.
using ImagePicker = std::function<std::optional<std::string>()>;

// The "Breaks" pane: the switch, duration, interval, mode with its
// description and, for the afk and eye-relief modes, the custom image; then
// what a due break waits for.
class BreaksSettingsView : public QWidget {
  Q_OBJECT
 public:
  BreaksSettingsView(BreaksSettingsViewModel& model, BreakImageThumbnails& thumbnails, ImagePicker pickImage,
                     QWidget* parent = nullptr);

  panes::SwitchRow* enableRow() const { return enable_; }
  QComboBox* durationPicker() const { return duration_; }
  QComboBox* intervalPicker() const { return interval_; }
  QComboBox* modePicker() const { return mode_; }
  QLabel* modeDescription() const { return description_; }
  BreakImageSelector* imageRow() const { return imageRow_; }
  // The switches of what a due break waits for, in the model's order of causes.
  const QList<panes::SwitchRow*>& waitRows() const { return waitRows_; }
  // Shown where the desktop cannot tell a film or slides.
  QLabel* filmsUntold() const { return filmsUntold_; }

 private:
  void refresh();

  BreaksSettingsViewModel& model_;
  QList<QWidget*> dependents_;
  BreakImageThumbnails& thumbnails_;
  ImagePicker pickImage_;
  panes::SwitchRow* enable_ = nullptr;
  QComboBox* duration_ = nullptr;
  QComboBox* interval_ = nullptr;
  QComboBox* mode_ = nullptr;
  QLabel* description_ = nullptr;
  BreakImageSelector* imageRow_ = nullptr;
  QList<panes::SwitchRow*> waitRows_;
  QLabel* filmsUntold_ = nullptr;
};

}  // namespace norv::breaks
