#include "tests/app/support/WhatIsCut.h"

#include <QAbstractButton>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include "ui/layout/WindowPlacement.h"

namespace norv::test {
namespace {

bool insideScrollArea(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget->parentWidget(); w && w != window; w = w->parentWidget())
    if (qobject_cast<const QScrollArea*>(w)) return true;
  return false;
}

std::string describe(const QWidget* widget) {
  std::string text = widget->metaObject()->className();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) text += " \"" + label->text().toStdString() + "\"";
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    text += " \"" + button->text().toStdString() + "\"";
  return text;
}

// Whether some of `widget` lies outside a widget around it that clips it (up to the window, or
// to the content of the scrolling area it is in: scrolling shows the rest).
bool clippedByAnAncestor(const QWidget* widget, const QWidget* window) {
  QRect area(QPoint(0, 0), widget->size());
  for (const QWidget* w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    if (parent->parentWidget() && qobject_cast<const QScrollArea*>(parent->parentWidget()) &&
        parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
      return false;
    area = area.translated(w->pos());
    if (!QRect(QPoint(0, 0), parent->size()).contains(area)) return true;
  }
  return false;
}

// Whether some of `widget` lies outside the mask of a widget around it, or of its own: a mask cuts
// what it leaves out, whatever the widget's size (the countdown panel's rounded ends).
bool cutByAMask(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget;; w = w->parentWidget()) {
    const QRegion mask = w->mask();
    if (!mask.isEmpty() && !(QRegion(QRect(widget->mapTo(w, QPoint(0, 0)), widget->size())) - mask).isEmpty())
      return true;
    if (w == window || !w->parentWidget()) return false;
  }
}

// The texts of a plot (its legend, axes and titles) that its chart shortened to fit: Qt Charts
// ends a text it shortens with "...", which none of Norv's texts does.
std::string shortenedPlotTexts(QWidget& window) {
  std::string cut;
  for (QGraphicsView* view : window.findChildren<QGraphicsView*>()) {
    if (!view->isVisibleTo(&window) || !view->scene()) continue;
    for (QGraphicsItem* item : view->scene()->items()) {
      if (!item->isVisible()) continue;
      QString text;
      if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
        text = rich->toPlainText();
      else if (const auto* simple = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
        text = simple->text();
      if (text.contains(QLatin1String("...")))
        cut += "the plot \"" + view->accessibleName().toStdString() + "\" shortened \"" + text.toStdString() + "\"; ";
    }
  }
  return cut;
}

}  // namespace

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

std::string whatIsCut(QWidget& window, const QWidget* overlaid) {
  std::string cut;
  const QRect screen = screenArea();
  // A titled window leaves room above it for the title bar the desktop draws.
  const bool titled = !(window.windowFlags() & Qt::FramelessWindowHint);
  if (window.width() > screen.width() || window.height() + (titled ? ui::kTitleBarAllowance : 0) > screen.height())
    cut += "the window (" + std::to_string(window.width()) + "x" + std::to_string(window.height()) + "); ";
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // A label squeezed to nothing draws nothing here (the onboarding's moving previews draw a copy).
    if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->width() <= 0 || label->height() <= 0)
      continue;
    const QSize hint = label->sizeHint();
    const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                        : hint.width() <= label->width() && hint.height() <= label->height();
    if (!fits)
      cut += describe(label) + " needs " + std::to_string(hint.width()) + "x" +
             std::to_string(label->wordWrap() ? label->heightForWidth(label->width()) : hint.height()) + ", has " +
             std::to_string(label->width()) + "x" + std::to_string(label->height()) + "; ";
    else if (clippedByAnAncestor(label, &window))
      cut += describe(label) + " runs out of the widget around it; ";
    else if (cutByAMask(label, &window))
      cut += describe(label) + " runs past the shape the widget around it is cut to; ";
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window) || insideScrollArea(button, &window) || button == overlaid) continue;
    const QRect onScreen(button->mapTo(&window, QPoint(0, 0)) + window.geometry().topLeft(), button->size());
    if (!screen.contains(onScreen)) cut += describe(button) + " off the screen; ";
    // A row too narrow for its controls lays them over each other.
    for (const QWidget* sibling : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (sibling != button && sibling->isVisibleTo(&window) && !sibling->isWindow() &&
          qobject_cast<const QAbstractButton*>(sibling) == nullptr &&
          sibling->geometry().intersects(button->geometry()))
        cut += describe(button) + " over " + describe(sibling) + "; ";
  }
  return cut + shortenedPlotTexts(window);
}

}  // namespace norv::test
