/*
 * Sets the application's font, icon, style and palette, and paints Qt's stock controls in the
 * kit's look through a proxy style over Fusion. installKit() scales the desktop font to the body
 * size and installs a KitStyle unless one is already in place. It then applies the theme palette
 * and reapplies it on each appearanceChanged signal. KitStyle::polish() sets hover tracking, focus
 * rings and cursors by widget type. The draw overrides paint fields, indicators, chevrons,
 * selected rows and scroll thumbs in theme colours, and every element they don't handle falls
 * through to Fusion. The metric and size overrides give those drawings the room they assume.
 */
#include "ui/KitStyle.h"

#include "ui/DesignTokens.h"
#include "ui/controls/FocusRing.h"
#include "ui/controls/Input.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace norv::ui {

// Asking for the body size gives a ratio of exactly 1, so only the readable minimum and the
// regular weight change the desktop font.
QFont applicationFont(const QFont& desktopFont) { return scaledFont(desktopFont, kDesignBodySize, QFont::Normal); }

QFont scaledFont(const QFont& body, double designSize, QFont::Weight weight) {
  QFont font = body;
  // Example: a 10 pt body at designSize 12 gives 10 × 12/14 ≈ 8.57 pt, and at designSize 11 about
  // 7.86 pt, which is raised to 8 pt; a 14 px body at designSize 20 gives lround(20) = 20 px.
  const double ratio = designSize / kDesignBodySize;
  // A desktop may give its font in pixels; it is scaled in the unit it came in.
  if (body.pointSizeF() > 0)
    font.setPointSizeF(std::max(body.pointSizeF() * ratio, kReadableMinimumPoints));
  else
    font.setPixelSize(std::max(static_cast<int>(std::lround(body.pixelSize() * ratio)), kReadableMinimumPixels));
  font.setWeight(weight);
  return font;
}

// Rebuilt from the current application font on each call; after installKit() this rescales at
// ratio 1, which leaves the size as it is.
QFont kitFont() {
  // The desktop's font, which installKit() made the application's.
  return applicationFont(QGuiApplication::font());
}

// One pixmap per square size from 16 to 256; sizes for which namedImage yields nothing are
// skipped, so the icon may hold fewer entries or none.
QIcon applicationWindowIcon() {
  QIcon icon;
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
    if (const auto image = namedImage(Images::kApplicationIcon, QSize(side, side))) icon.addPixmap(*image);
  return icon;
}

// Each call resets the font, icon and palette; the style is swapped only when it is not already a
// KitStyle, and the appearance connection is made on the first call only.
void installKit(QApplication& app) {
  QApplication::setFont(applicationFont(QApplication::font()));
  // Every window's title bar and the window switcher show the app's icon, not the window system's.
  QApplication::setWindowIcon(applicationWindowIcon());
  // The palette of the appearance the desktop asked for, before ours replaces it.
  const Appearance appearance = Theme::instance().appearance();
  if (!qobject_cast<KitStyle*>(QApplication::style())) QApplication::setStyle(new KitStyle);
  // Applied after setStyle, since installing a style can polish the application palette again;
  // this leaves the theme's palette in place.
  QApplication::setPalette(Theme::palette(appearance));
  // Function-local and static, so a second installKit() adds no second connection that would set
  // the palette twice per change.
  static bool following = false;
  if (following) return;
  following = true;
  // The app is the connection's context object, so the lambda is no longer called once the
  // application object is destroyed.
  QObject::connect(&Theme::instance(), &Theme::appearanceChanged, &app,
                   [](Appearance now) { QApplication::setPalette(Theme::palette(now)); });
}

namespace {

// Both read the option's state flags; the mouse-over flag depends on WA_Hover, which polish()
// turns on for the controls that change on hover.
bool hovered(const QStyleOption* option) { return option->state & QStyle::State_MouseOver; }
bool enabled(const QStyleOption* option) { return option->state & QStyle::State_Enabled; }

// The kit's field: card fill, 1 px border (darker under the pointer).
void drawField(QPainter* p, const QRectF& rect, const QStyleOption* option, bool fill = true) {
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  // Disabled fields are drawn at half opacity; save/restore keeps the opacity and render hint from
  // leaking into the caller's painter.
  if (!enabled(option)) p->setOpacity(0.5);
  QPainterPath path;
  // The half-pixel inset puts the 1 px stroke on pixel centres, so it stays one crisp pixel
  // instead of blurring over two.
  path.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), KitStyle::kFieldRadius, KitStyle::kFieldRadius);
  if (fill) p->fillPath(path, cardColor());
  p->strokePath(path, QPen(hovered(option) ? mutedForegroundColor() : borderColor(), 1));
  p->restore();
}

// Draws an open V centred in box: half is the half-width and the rise is half of that. Example:
// centre (10,10), half 4, up gives (6,12) to (10,8) to (14,12); down flips the y offsets.
void drawChevron(QPainter* p, const QRectF& box, bool up, const QColor& colour, qreal half = 4) {
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  const QPointF c = box.center();
  const qreal rise = half / 2;
  QPainterPath path;
  path.moveTo(c.x() - half, c.y() + (up ? rise : -rise));
  path.lineTo(c.x(), c.y() + (up ? -rise : rise));
  path.lineTo(c.x() + half, c.y() + (up ? rise : -rise));
  p->setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p->setBrush(Qt::NoBrush);
  p->drawPath(path);
  p->restore();
}

void drawIndicator(QPainter* p, const QStyleOption* option, bool round) {
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  if (!enabled(option)) p->setOpacity(0.5);
  const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  // A radius of half the height turns the square into a circle for radio buttons.
  const qreal radius = round ? box.height() / 2 : CornerRadius::xs;
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  // NoChange counts as on, so a partially checked box gets the primary fill with a dash instead of
  // a tick.
  const bool on = option->state & (QStyle::State_On | QStyle::State_NoChange);
  if (!on) {
    p->fillPath(path, cardColor());
    p->strokePath(path, QPen(hovered(option) ? foregroundColor() : mutedForegroundColor(), 1));
  } else {
    const QColor fill = primaryColor();
    p->fillPath(path, fill);
    const QColor mark = readableOn(fill);
    if (round) {
      p->setPen(Qt::NoPen);
      p->setBrush(mark);
      // Example: a 16 px indicator is a 15 px box after the inset, giving a dot of radius 3.
      p->drawEllipse(box.center(), box.width() / 5, box.height() / 5);
    } else if (option->state & QStyle::State_NoChange) {
      p->setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap));
      p->drawLine(QPointF(box.left() + 4, box.center().y()), QPointF(box.right() - 4, box.center().y()));
    } else {
      QPainterPath check;
      // The tick is placed by fractions of the box so it scales with kIndicatorSize: in a 15 px
      // box it runs from (3.75, 7.8) to (6.45, 10.5) to (11.4, 4.8) from the top-left.
      check.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.52);
      check.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
      check.lineTo(box.left() + box.width() * 0.76, box.top() + box.height() * 0.32);
      p->setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p->setBrush(Qt::NoBrush);
      p->drawPath(check);
    }
  }
  p->restore();
}

// True for the line edit that a spin box or combo box holds inside itself, since those parents
// draw the whole field; a null widget yields false.
bool insideCompound(const QWidget* widget) {
  const QWidget* parent = widget ? widget->parentWidget() : nullptr;
  return qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent);
}

// Multi-line text edits and every item view share the framed-field handling in polish(),
// drawPrimitive() and pixelMetric().
bool isTextArea(const QWidget* widget) {
  return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget);
}

}  // namespace

// Fusion is the base style and paints everything the overrides pass on, so the look does not
// depend on the platform's native style.
KitStyle::KitStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Any palette Qt asks the style to polish is replaced wholesale by the theme's palette for the
// current appearance.
void KitStyle::polish(QPalette& palette) { palette = Theme::palette(Theme::instance().appearance()); }

void KitStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  // Without WA_Hover these widgets get no mouse-over state and no repaint on enter and leave, so
  // the hover colours drawn below would never show.
  if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QCheckBox*>(widget) ||
      qobject_cast<QRadioButton*>(widget) || qobject_cast<QScrollBar*>(widget))
    widget->setAttribute(Qt::WA_Hover);
  if (qobject_cast<QComboBox*>(widget)) {
    FocusRing::attach(widget, kFieldRadius);
    widget->setCursor(Qt::PointingHandCursor);
  } else if (qobject_cast<QAbstractSpinBox*>(widget) || isTextArea(widget)) {
    FocusRing::attach(widget, kFieldRadius, nullptr, true);
  } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
    FocusRing::attach(widget, CornerRadius::xs);
    widget->setCursor(Qt::PointingHandCursor);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // A line edit gets its own ring only when it stands alone: not inside a spin box or combo box,
    // not inside a DefaultTextFieldFrame, and only if it can take focus.
    if (!insideCompound(edit) && !qobject_cast<DefaultTextFieldFrame*>(edit->parentWidget()) &&
        edit->focusPolicy() != Qt::NoFocus)
      FocusRing::attach(edit, kFieldRadius, nullptr, true);
  } else if (auto* area = qobject_cast<QScrollArea*>(widget)) {
    // A scroll area is a pane's body, not a field: no frame and no fill of
    // its own, so it shows the card or window it sits on.
    area->setFrameShape(QFrame::NoFrame);
    // Only the Window role turns transparent; the rest of the area's palette stays as it was.
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, Qt::transparent);
    area->setPalette(palette);
  }
}

void KitStyle::unpolish(QWidget* widget) { QProxyStyle::unpolish(widget); }

void KitStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  switch (element) {
    case PE_FrameFocusRect:
      return;  // the focus ring shows focus
    case PE_PanelLineEdit: {
      if (insideCompound(widget)) return;  // the spin box or combo box draws the field
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
      // A frame option with zero line width marks a frameless edit, which gets a plain base fill
      // instead of the rounded field.
      if (frame && frame->lineWidth <= 0) {
        painter->fillRect(option->rect, option->palette.base());
        return;
      }
      drawField(painter, option->rect, option);
      return;
    }
    case PE_FrameLineEdit:
      // Outline only, so a frame request does not paint the card fill over what lies inside it.
      drawField(painter, option->rect, option, false);
      return;
    case PE_Frame:
      // Only text areas and item views get the rounded field; other framed widgets keep Fusion's
      // frame.
      if (isTextArea(widget)) {
        drawField(painter, option->rect, option);
        return;
      }
      break;
    case PE_IndicatorCheckBox:
      drawIndicator(painter, option, false);
      return;
    case PE_IndicatorRadioButton:
      drawIndicator(painter, option, true);
      return;
    case PE_PanelItemViewItem: {
      const bool selected = option->state & State_Selected;
      // A row that is neither selected nor hovered gets nothing, so the view's own background
      // shows through.
      if (!selected && !hovered(option)) return;
      // A solid accent row (its text turns to the primary-foreground colour),
      // an accent-background row under the pointer.
      const QColor fill = selected ? primaryColor() : backgroundAccentColor();
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      QPainterPath path;
      // Inset 2 px at the sides and 1 px top and bottom, so adjacent highlighted rows stay apart
      // and their corners visible.
      path.addRoundedRect(QRectF(option->rect).adjusted(2, 1, -2, -1), CornerRadius::xs, CornerRadius::xs);
      painter->fillPath(path, fill);
      painter->restore();
      return;
    }
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KitStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
  // Arrow buttons are never painted; with the thumb-only CC_ScrollBar drawing below, a scroll bar
  // shows as a bare thumb.
  if (element == CE_ScrollBarAddLine || element == CE_ScrollBarSubLine) return;
  QProxyStyle::drawControl(element, option, painter, widget);
}

void KitStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const {
  switch (control) {
    case CC_ComboBox: {
      drawField(painter, option->rect, option);
      // subControlRect is not overridden here, so the chevron sits where Fusion places its arrow.
      const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
      drawChevron(painter, arrow, false, enabled(option) ? foregroundColor() : mutedForegroundColor());
      return;
    }
    case CC_SpinBox: {
      const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
      drawField(painter, option->rect, option);
      // With no spin box option only the field is drawn, without chevrons.
      if (spin && spin->buttonSymbols != QAbstractSpinBox::NoButtons) {
        const QRect up = subControlRect(CC_SpinBox, option, SC_SpinBoxUp, widget);
        const QRect down = subControlRect(CC_SpinBox, option, SC_SpinBoxDown, widget);
        // An arrow is muted when the box is disabled or cannot step that way, primary while the
        // pointer is over that arrow, and the text colour otherwise.
        auto colour = [&](QAbstractSpinBox::StepEnabledFlag flag, SubControl sc) {
          if (!enabled(option) || !(spin->stepEnabled & flag)) return mutedForegroundColor();
          return (spin->activeSubControls & sc) && hovered(option) ? primaryColor() : foregroundColor();
        };
        drawChevron(painter, up, true, colour(QAbstractSpinBox::StepUpEnabled, SC_SpinBoxUp), 3.5);
        drawChevron(painter, down, false, colour(QAbstractSpinBox::StepDownEnabled, SC_SpinBoxDown), 3.5);
      }
      return;
    }
    case CC_ScrollBar: {
      const QRect slider = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
      // An invalid slider rect or a disabled bar draws nothing at all, not even a groove.
      if (!slider.isValid() || !enabled(option)) return;
      const bool horizontal = option->state & State_Horizontal;
      // Inset 2 px on each long side: the 10 px extent gives a 6 px thumb, and a radius of half
      // the smaller side (3 px) rounds its ends into a pill.
      const QRectF thumb =
          QRectF(slider).adjusted(horizontal ? 0 : 2, horizontal ? 2 : 0, horizontal ? 0 : -2, horizontal ? -2 : 0);
      const bool active = hovered(option) || (option->state & State_Sunken);
      painter->save();
      painter->setRenderHint(QPainter::Antialiasing);
      const qreal r = std::min(thumb.width(), thumb.height()) / 2;
      QPainterPath path;
      path.addRoundedRect(thumb, r, r);
      painter->fillPath(path, active ? foregroundColor() : mutedForegroundColor());
      painter->restore();
      return;
    }
    default:
      break;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int KitStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      // Check box and radio indicators both report kIndicatorSize, the square drawIndicator()
      // fills.
      return kIndicatorSize;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return static_cast<int>(Padding::s);
    case PM_ScrollBarExtent:
      return 10;
    case PM_ScrollView_ScrollBarOverlap:
      // Zero overlap puts the bar beside the viewport rather than over its content.
      return 0;
    case PM_DefaultFrameWidth:
      // Room for the rounded field around a text area's or a list's viewport.
      if (isTextArea(widget)) return 3;
      break;
    default:
      break;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize KitStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                 const QWidget* widget) const {
  // Starts from Fusion's size and only ever enlarges it.
  QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
  switch (type) {
    case CT_ComboBox:
    case CT_SpinBox:
      // Fields are at least kFieldHeight tall; combo and spin boxes also get Padding::s of extra
      // width.
      s.setHeight(std::max(s.height(), kFieldHeight));
      s.rwidth() += static_cast<int>(Padding::s);
      break;
    case CT_LineEdit:
      // An edit inside a compound keeps its natural height so it fits within its 30 px parent.
      if (!insideCompound(widget)) s.setHeight(std::max(s.height(), kFieldHeight));
      break;
    case CT_ItemViewItem:
      // Rows with room to breathe, as the kit's own list rows have.
      s.rheight() += static_cast<int>(Padding::s);
      break;
    default:
      break;
  }
  return s;
}

QPixmap KitStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const {
  // Icons of selected rows keep their own colours: ours are drawn to read on
  // any fill, and a tint would muddy them.
  if (mode == QIcon::Selected) return pixmap;
  return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

int KitStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
  // 1 makes the selection fill cover the row's decoration (its icon) as well as the text.
  if (hint == SH_ItemView_ShowDecorationSelected) return 1;
  // Disabled text once, in its own colour: an etched light copy doubles the letters on dark menus.
  if (hint == SH_EtchDisabledText) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace norv::ui
