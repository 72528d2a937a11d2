/*
 * Implements the three pickers with modal Qt dialogs, each returning nothing on cancel. The HTML
 * and image pickers use QFileDialog with a name filter and return the chosen path. The application
 * picker lists the installed applications found under its search paths. Each item keeps its
 * desktop file in UserRole and its identifier in the tooltip, and icons are filled in from a
 * shared provider as they become ready.
 */
#include "panes/ScreenDialogs.h"

#include <QCoreApplication>

#include "ui/controls/AppIcon.h"
#include "ui/controls/InstalledApplications.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace norv::panes {

std::optional<std::filesystem::path> HtmlFileDialogPicker::chooseHtmlFile() {
  const QString file = QFileDialog::getOpenFileName(
      parent_, QCoreApplication::translate("norv::panes::ScreenDialogs", "Select HTML file for custom redirect page"),
      {}, QCoreApplication::translate("norv::panes::ScreenDialogs", "HTML files (*.html)"));
  // The static dialog returns an empty string on cancel.
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(file.toStdString());
}

std::optional<std::filesystem::path> ImageFileDialogPicker::chooseImageFile() {
  QFileDialog dialog(parent_, QCoreApplication::translate("norv::panes::ScreenDialogs", "Choose a background image"));
  dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("norv::panes::ScreenDialogs", "Choose"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QCoreApplication::translate("norv::panes::ScreenDialogs",
                                                   "Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)"));
  dialog.setToolTip(QCoreApplication::translate(
      "norv::panes::ScreenDialogs", "Choose an image file to use as the background during eye relief breaks"));
  // A cancel and an accepted dialog without a selection both give nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

std::optional<std::filesystem::path> InstalledApplicationPicker::chooseApplication() {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QCoreApplication::translate("norv::panes::ScreenDialogs", "Select Application to Block"));
  auto* stack = new QVBoxLayout(&dialog);
  auto* list = new QListWidget;
  list->setIconSize(QSize(24, 24));
  list->setUniformItemSizes(true);
  const auto apps = ui::appicon::installedApplications(paths_);
  for (const auto& app : apps) {
    // Item text is never rich text; the identifier helps tell twins apart.
    auto* item = new QListWidgetItem(QString::fromStdString(app.name), list);
    // The tooltip also serves as the key the iconReady handler below matches.
    item->setToolTip(QString::fromStdString(app.id));
    item->setData(Qt::UserRole, QString::fromStdString(app.desktopFile.string()));
    const QString id = QString::fromStdString(app.id);
    auto& icons = ui::AppIconProvider::shared();
    // A cached, non-null image is used at once. Otherwise an icon is requested, and it is set only
    // if iconReady later fires for this id.
    if (const auto image = icons.cached(id); image && !image->isNull())
      item->setIcon(QPixmap::fromImage(*image));
    else
      icons.request(id);
  }
  // The list is the context object, so the connection ends when the dialog and its list are
  // destroyed on return. Every item whose tooltip equals the id gets the icon.
  QObject::connect(&ui::AppIconProvider::shared(), &ui::AppIconProvider::iconReady, list, [list](const QString& id) {
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      const auto image = ui::AppIconProvider::shared().cached(id);
      if (item->toolTip() == id && image && !image->isNull()) item->setIcon(QPixmap::fromImage(*image));
    }
  });
  stack->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("norv::panes::ScreenDialogs", "Block"));
  // Block stays disabled until a row is current, because currentRowChanged sends -1 when there is
  // none.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
  QObject::connect(list, &QListWidget::currentRowChanged, buttons,
                   [buttons](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  stack->addWidget(buttons);
  dialog.resize(380, 460);
  // The answer is the desktop file path stored in UserRole for the current item.
  if (dialog.exec() != QDialog::Accepted || !list->currentItem()) return std::nullopt;
  return std::filesystem::path(list->currentItem()->data(Qt::UserRole).toString().toStdString());
}

}  // namespace norv::panes
