#pragma once

// The fixed vocabulary every view lays itself out with: spacing, corner radii,
// font sizes, named colours (light and dark), named images and the fade-once
// registry. Views never use literal spacing, radii, sizes or colours.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QSize;
class QWidget;

namespace norv::ui {

// Spacing scale, in device-independent pixels.
namespace Padding {
inline constexpr qreal none = 0;
inline constexpr qreal xxs = 2;
inline constexpr qreal xs = 4;
inline constexpr qreal s = 8;
inline constexpr qreal m = 12;
inline constexpr qreal l = 16;
inline constexpr qreal xl = 24;
inline constexpr qreal xxl = 32;
inline constexpr qreal xxxl = 40;
inline constexpr qreal xxxxl = 48;
}  // namespace Padding

// Corner-radius scale; it stops at 32 on purpose.
namespace CornerRadius {
inline constexpr qreal none = 0;
inline constexpr qreal xxs = 2;
inline constexpr qreal xs = 4;
inline constexpr qreal s = 8;
inline constexpr qreal m = 12;
inline constexpr qreal l = 16;
inline constexpr qreal xl = 24;
inline constexpr qreal xxl = 32;
}  // namespace CornerRadius

// Font-size scale in points. Every raw value is a whole number, so the enum
// holds it exactly; rawValue() gives it back as a double.
enum class FontSize : int {
  xxxl = 56,
  xxl = 48,
  xl = 40,
  l = 32,
  m = 24,
  regular = 14,
  small = 12,
  extraSmall = 10,
};

inline constexpr std::array<FontSize, 8> kAllFontSizes = {FontSize::xxxl,  FontSize::xxl,       FontSize::xl,
                                                          FontSize::l,     FontSize::m,         FontSize::regular,
                                                          FontSize::small, FontSize::extraSmall};

constexpr double rawValue(FontSize size) { return static_cast<double>(static_cast<int>(size)); }

// The case whose raw value is exactly `points`; none for any other number.
std::optional<FontSize> fontSizeFromRawValue(double points);

// The desktop's font at the given size of the design and weight: regular is the
// desktop's own size, the others keep their ratio to it (never below a readable minimum).
QFont systemFont(FontSize size, QFont::Weight weight = QFont::Normal);
// The same for a size of the design that no token has (20, 28, 144...).
QFont systemFont(double designSize, QFont::Weight weight = QFont::Normal);

// The ten named colours. assetName() is the name the rest of the app uses
// ("Primary", "Background-Accent", ...).
enum class ColorName {
  Primary,
  Secondary,
  Background,
  BackgroundAccent,
  Foreground,
  MutedForeground,
  Destructive,
  Border,
  Card,
  PrimaryForeground,
};

inline constexpr std::array<ColorName, 10> kAllColorNames = {
    ColorName::Primary,    ColorName::Secondary,        ColorName::Background,  ColorName::BackgroundAccent,
    ColorName::Foreground, ColorName::MutedForeground,  ColorName::Destructive, ColorName::Border,
    ColorName::Card,       ColorName::PrimaryForeground};

QString assetName(ColorName name);
std::optional<ColorName> colorNameFromAssetName(QStringView assetName);

enum class Appearance { Light, Dark };

struct ColorValues {
  QColor light;
  QColor dark;
};

// The fixed light and dark values of a named colour.
ColorValues colorValues(ColorName name);

// The named colour for the current appearance. Call it when painting rather
// than caching the result, so a change of appearance shows on the next paint.
QColor namedColor(ColorName name);
QColor namedColor(ColorName name, Appearance appearance);

inline QColor primaryColor() { return namedColor(ColorName::Primary); }
inline QColor secondaryColor() { return namedColor(ColorName::Secondary); }
inline QColor backgroundColor() { return namedColor(ColorName::Background); }
inline QColor backgroundAccentColor() { return namedColor(ColorName::BackgroundAccent); }
inline QColor foregroundColor() { return namedColor(ColorName::Foreground); }
inline QColor mutedForegroundColor() { return namedColor(ColorName::MutedForeground); }
inline QColor destructiveColor() { return namedColor(ColorName::Destructive); }
inline QColor borderColor() { return namedColor(ColorName::Border); }
inline QColor cardColor() { return namedColor(ColorName::Card); }
inline QColor primaryForegroundColor() { return namedColor(ColorName::PrimaryForeground); }

// WCAG contrast ratio of two opaque colours (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);
// White or the dark text colour, whichever reads better on `fill`.
QColor readableOn(const QColor& fill);
// Inline error text: the destructive colour, lightened where the window is
// dark so small text still reads.
QColor errorTextColor();

// Decides the current appearance and tells views when it changes. By default
// it follows the application palette (a dark window colour means dark); an
// explicit override wins until cleared. Lives on the GUI thread.
class Theme : public QObject {
  Q_OBJECT
 public:
  static Theme& instance();

  Appearance appearance() const;
  void setAppearanceOverride(std::optional<Appearance> appearance);

  // A QPalette built from the named colours, for the Fusion style.
  static QPalette palette(Appearance appearance);

 signals:
  void appearanceChanged(norv::ui::Appearance appearance);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Theme();
  std::optional<Appearance> override_;
  Appearance last_;
};

// Runs `apply` now and again after every change of appearance, for as long
// as `owner` lives: colours set on a palette or a pixmap follow the theme.
void followAppearance(QObject* owner, std::function<void()> apply);
// Sets the text colour of a label (or any widget drawing in WindowText or
// ButtonText: a label inside a button takes the button's role).
void setTextColor(QWidget* widget, const QColor& color);

// Colour from hexadecimal text: "#" trimmed from both ends, then read as an
// unsigned hexadecimal number (leading blanks and a "0x" prefix allowed,
// stops at the first non-digit, 0 when nothing can be read). The alpha byte
// comes first and only counts when the trimmed text is exactly 8 characters.
QColor colorFromHex(QStringView text);

// Adds percent/100 to red, green and blue (clamped to 0..1), alpha kept.
// An invalid colour comes back unchanged.
QColor adjustColor(const QColor& color, double percent);
QColor lighterColor(const QColor& color, double percent);
QColor darkerColor(const QColor& color, double percent);

// Named images from the resource ":/norv/images/<name>.svg" (our own artwork).
// Absent when there is no such image. Kept in the pixmap cache, so calling
// these from paint code is cheap; GUI thread only.
std::optional<QPixmap> namedImage(const QString& name, const QSize& size);
// The same image with every painted pixel replaced by `tint` (alpha kept).
std::optional<QPixmap> tintedImage(const QString& name, const QSize& size, const QColor& tint);
// A tinted symbol as a row laid out in `direction` shows it: one that points along the line
// (an arrow, a chevron) is mirrored right to left; the others never are.
bool pointsAlongTheLine(const QString& name);
std::optional<QPixmap> symbolImage(const QString& name, const QSize& size, const QColor& tint,
                                   Qt::LayoutDirection direction);

namespace Images {
inline const QString kApplicationIcon = QStringLiteral("ApplicationIcon");
inline const QString kTrayIcon = QStringLiteral("tray-icon");
std::optional<QPixmap> applicationIcon(const QSize& size);
std::optional<QPixmap> trayIcon(const QSize& size);
}  // namespace Images

// Ids of views that have already faded in during this process; only grows.
namespace AnimatedRegistry {
QSet<QString>& animatedIds();
}

// Pointing-hand cursor while the pointer is over the button, arrow when it
// leaves. The filter is owned by the button.
void pointingHandOnHover(QWidget* button);

// A label in `font` that shows `text` as plain text, never as markup: the
// kit's labels may carry the user's or the server's words.
QLabel* plainTextLabel(const QString& text, const QFont& font);

}  // namespace norv::ui
