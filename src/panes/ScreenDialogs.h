#pragma once

#include "panes/ScreenPorts.h"
#include "ui/controls/AppIconLookup.h"

#include <QPointer>
#include <QWidget>

namespace norv::panes {

// The file dialog, limited to HTML files.
class HtmlFileDialogPicker final : public IHtmlFilePicker {
 public:
  explicit HtmlFileDialogPicker(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::filesystem::path> chooseHtmlFile() override;

 private:
  QPointer<QWidget> parent_;
};

// The file dialog, limited to image files.
class ImageFileDialogPicker final : public IImageFilePicker {
 public:
  explicit ImageFileDialogPicker(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::filesystem::path> chooseImageFile() override;

 private:
  QPointer<QWidget> parent_;
};

// A list of the installed applications (name and icon from their desktop
// entries) to choose one from.
class InstalledApplicationPicker final : public IApplicationPicker {
 public:
  InstalledApplicationPicker(ui::appicon::SearchPaths paths, QWidget* parent = nullptr)
      : paths_(std::move(paths)), parent_(parent) {}
  std::optional<std::filesystem::path> chooseApplication() override;

 private:
  ui::appicon::SearchPaths paths_;
  QPointer<QWidget> parent_;
};

}  // namespace norv::panes
