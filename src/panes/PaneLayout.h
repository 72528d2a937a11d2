#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

class QScrollArea;

namespace norv::panes {

// The panes' one group: an optional header over a box of rows, a hairline
// between two rows.
QWidget* paneBox(const QList<QWidget*>& rows, const QString& header = {});
// A vertical scroll area without indicators holding `content`, for a pane.
QScrollArea* paneScroll(QWidget* content, QWidget* parent);
// A row: optional symbol, the title, a flexible space and the control.
QWidget* controlRow(const QString& symbol, const QString& title, QWidget* control);
// A stock pop-up menu sized to its items, with the pointing hand over it.
QComboBox* popUp();
// Shows the item whose data is `value` without signalling; none when no item has it.
void showItem(QComboBox* box, const QVariant& value);

}  // namespace norv::panes
