#pragma once

#include "ui/DesignTokens.h"

#include <QLayout>
#include <QWidget>

class QVBoxLayout;

namespace norv::ui {

// A vertical stack with even padding on all four sides. Children that expand
// horizontally take the full width; the others keep their width and follow
// `alignment`. Draws nothing of its own.
class Container : public QWidget {
  Q_OBJECT
 public:
  explicit Container(qreal innerPadding = 0, Qt::Alignment alignment = Qt::AlignLeft, qreal spacing = Padding::m,
                     QWidget* parent = nullptr);

  void addWidget(QWidget* child);
  void addLayout(QLayout* layout);
  QVBoxLayout* stack() const { return stack_; }

 private:
  QVBoxLayout* stack_;
  Qt::Alignment alignment_;
};

enum class Axis { vertically, horizontally, both };

// Keeps its content in the middle of the space it is offered along the axis
// (or both axes), and is as large as the content across it.
class CenteredContent : public QWidget {
  Q_OBJECT
 public:
  CenteredContent(Axis axis, QWidget* content, QWidget* parent = nullptr);
  Axis axis() const { return axis_; }

 private:
  Axis axis_;
};

}  // namespace norv::ui
