#pragma once

#include <QWidget>

#include <optional>
#include <string>

class QAbstractButton;

namespace norv::breaks {

class BreakImageThumbnails;

// The custom background image of a break, where the breaks pane and the
// session form choose it: the "photo" symbol and its title, then the image's
// thumbnail in a white outline with a round remove button on its corner, or
// "Choose image…" while no image loads from the path. The owner writes the path.
class BreakImageSelector : public QWidget {
  Q_OBJECT
 public:
  explicit BreakImageSelector(BreakImageThumbnails& thumbnails, QWidget* parent = nullptr);

  // Shows the image at `path`: read through the guarded, cached thumbnails.
  void showPath(const std::optional<std::string>& path);

  QWidget* thumbnail() const { return frame_; }
  QAbstractButton* selectButton() const { return select_; }
  QAbstractButton* removeButton() const { return remove_; }

 signals:
  void selectRequested();
  void removeRequested();

 private:
  BreakImageThumbnails& thumbnails_;
  QWidget* frame_;
  QAbstractButton* remove_;
  QAbstractButton* select_;
};

}  // namespace norv::breaks
