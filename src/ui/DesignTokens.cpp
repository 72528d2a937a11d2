/*
 * Turns the design tokens into concrete values. Font-size cases become scaled kit fonts, each
 * named colour comes from a fixed light/dark table, and image names become SVG resources rendered
 * into cached pixmaps. The Theme singleton decides the current appearance: an explicit override
 * first, otherwise the lightness of the application palette's window colour. It emits
 * appearanceChanged only when the result differs from the last one it recorded. namedColor(name)
 * asks Theme on every call, so a colour looked up at paint time follows the theme. Images are
 * layered through QPixmapCache: namedImage renders and caches the plain image, tintedImage caches
 * a recoloured copy of it, and symbolImage mirrors the tinted one for right-to-left rows.
 */
#include "ui/DesignTokens.h"
#include "ui/KitStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace norv::ui {

// Exact comparison against each case in turn, so 14.0 gives regular while 14.5 or 13.99 gives
// none.
std::optional<FontSize> fontSizeFromRawValue(double points) {
  for (FontSize size : kAllFontSizes)
    if (rawValue(size) == points) return size;
  return std::nullopt;
}

// Both overloads hand kitFont() to scaledFont; this one passes the case's whole-number raw value,
// for example 24 for m.
QFont systemFont(FontSize size, QFont::Weight weight) { return scaledFont(kitFont(), rawValue(size), weight); }

QFont systemFont(double designSize, QFont::Weight weight) { return scaledFont(kitFont(), designSize, weight); }

namespace {

// One row of kColorTable. `asset` is the text that assetName returns and colorNameFromAssetName
// matches. `light` and `dark` are ARGB words with the alpha byte first.
struct ColorEntry {
  ColorName name;
  const char* asset;
  QRgb light;
  QRgb dark;
};

// Our own palette: one row per named colour, light then dark. Chosen so text
// reads at 4.5:1 and control edges and glyphs at 3:1 on the colours they sit
// on (the light window is a pale grey so white cards and fields stand apart).
constexpr ColorEntry kColorTable[] = {
    {ColorName::Primary, "Primary", 0xFF1450D8, 0xFF7AA4FF},
    {ColorName::Secondary, "Secondary", 0xFFF3F5F9, 0xFF15171D},
    {ColorName::Background, "Background", 0xFFF6F7F9, 0xFF15161B},
    {ColorName::BackgroundAccent, "Background-Accent", 0xFFECEEF2, 0xFF23252D},
    {ColorName::Foreground, "Foreground", 0xFF14161C, 0xFFF2F3F5},
    {ColorName::MutedForeground, "Muted-Foreground", 0xFF5F6673, 0xFFA0A6B1},
    {ColorName::Destructive, "Destructive", 0xFFC8333A, 0xFFC9353B},
    {ColorName::Border, "Border", 0xFF838994, 0xFF6E7480},
    {ColorName::Card, "Card", 0xFFFFFFFF, 0xFF1D1F26},
    {ColorName::PrimaryForeground, "Primary-Foreground", 0xFFFFFFFF, 0xFF15171D},
};

// Linear search. A value missing from the table falls back to the first row (Primary) rather than
// failing.
const ColorEntry& entry(ColorName name) {
  for (const ColorEntry& e : kColorTable)
    if (e.name == name) return e;
  return kColorTable[0];
}

// Lightness runs 0..255, so a window colour at 128 or above counts as light.
Appearance appearanceOfPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128 ? Appearance::Dark : Appearance::Light;
}

// Gives 0..15 for an ASCII hex digit of either case and -1 for anything else; colorFromHex stops
// reading at the first -1.
int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

}  // namespace

QString assetName(ColorName name) { return QString::fromLatin1(entry(name).asset); }

// Case-sensitive, whole-string match, so "primary" or "Background Accent" gives none.
std::optional<ColorName> colorNameFromAssetName(QStringView asset) {
  for (const ColorEntry& e : kColorTable)
    if (asset == QLatin1String(e.asset)) return e.name;
  return std::nullopt;
}

ColorValues colorValues(ColorName name) {
  const ColorEntry& e = entry(name);
  return {QColor::fromRgba(e.light), QColor::fromRgba(e.dark)};
}

QColor namedColor(ColorName name, Appearance appearance) {
  const ColorEntry& e = entry(name);
  return QColor::fromRgba(appearance == Appearance::Dark ? e.dark : e.light);
}

// Before any application exists this goes no further than the light value. That keeps Theme from
// being constructed then, which would leave it without its palette-change filter for the rest of
// the process.
QColor namedColor(ColorName name) {
  if (!QGuiApplication::instance()) return namedColor(name, Appearance::Light);
  return namedColor(name, Theme::instance().appearance());
}

// Relative luminance per WCAG: each sRGB channel is linearised, then weighted. The ratio is
// (lighter + 0.05) / (darker + 0.05), so white on black gives 1.05 / 0.05 = 21 and any colour on
// itself gives 1. Alpha is ignored.
double contrastRatio(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& fill) {
  const QColor dark = QColor::fromRgba(0xFF15171D);
  // A tie goes to white. A white fill gives white a ratio of 1, so the dark colour is returned.
  return contrastRatio(Qt::white, fill) >= contrastRatio(dark, fill) ? QColor(Qt::white) : dark;
}

QColor errorTextColor() {
  const QColor destructive = destructiveColor();
  // In light appearance the destructive colour is returned as is. In dark appearance 0.25 is added
  // to each of its channels through lighterColor.
  return Theme::instance().appearance() == Appearance::Dark ? lighterColor(destructive, 25) : destructive;
}

Theme& Theme::instance() {
  static Theme* theme = new Theme();  // lives as long as the process
  return *theme;
}

// last_ starts as Light. Only when an application already exists is the filter installed on it and
// last_ seeded from its palette, so a Theme built earlier never hears palette changes.
Theme::Theme() : last_(Appearance::Light) {
  if (auto* app = QGuiApplication::instance()) {
    app->installEventFilter(this);
    last_ = appearanceOfPalette(QGuiApplication::palette());
  }
}

// Order of precedence: override, then Light while no application exists, then the palette's window
// lightness.
Appearance Theme::appearance() const {
  if (override_) return *override_;
  if (!QGuiApplication::instance()) return Appearance::Light;
  return appearanceOfPalette(QGuiApplication::palette());
}

// The comparison is against last_, so an override equal to what is already shown emits nothing,
// and neither does clearing an override while the palette agrees. Only this path asks every widget
// to repaint; the palette path in eventFilter does not.
void Theme::setAppearanceOverride(std::optional<Appearance> appearance) {
  override_ = appearance;
  const Appearance now = this->appearance();
  if (now != last_) {
    last_ = now;
    // Widgets repaint with the new values on their next paint; ask for one.
    for (QWidget* w : QApplication::allWidgets()) w->update();
    emit appearanceChanged(now);
  }
}

bool Theme::eventFilter(QObject* watched, QEvent* event) {
  // Only the application's own palette-change event is looked at. While an override is set,
  // appearance() returns it, so palette changes are absorbed until the override is cleared.
  if (watched == QGuiApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
    const Appearance now = appearance();
    if (now != last_) {
      last_ = now;
      emit appearanceChanged(now);
    }
  }
  // The base result is returned, so the event is never consumed here.
  return QObject::eventFilter(watched, event);
}

// Roles not set here keep QPalette's defaults. Disabled text in labels, fields and buttons takes
// MutedForeground.
QPalette Theme::palette(Appearance a) {
  auto c = [a](ColorName n) { return namedColor(n, a); };
  QPalette p;
  p.setColor(QPalette::Window, c(ColorName::Background));
  p.setColor(QPalette::WindowText, c(ColorName::Foreground));
  p.setColor(QPalette::Base, c(ColorName::Card));
  p.setColor(QPalette::AlternateBase, c(ColorName::BackgroundAccent));
  p.setColor(QPalette::Text, c(ColorName::Foreground));
  p.setColor(QPalette::PlaceholderText, c(ColorName::MutedForeground));
  p.setColor(QPalette::Button, c(ColorName::Secondary));
  p.setColor(QPalette::ButtonText, c(ColorName::Foreground));
  p.setColor(QPalette::Highlight, c(ColorName::Primary));
  p.setColor(QPalette::HighlightedText, c(ColorName::PrimaryForeground));
  p.setColor(QPalette::Link, c(ColorName::Primary));
  p.setColor(QPalette::Mid, c(ColorName::Border));
  p.setColor(QPalette::ToolTipBase, c(ColorName::Card));
  p.setColor(QPalette::ToolTipText, c(ColorName::Foreground));
  p.setColor(QPalette::Disabled, QPalette::Text, c(ColorName::MutedForeground));
  p.setColor(QPalette::Disabled, QPalette::WindowText, c(ColorName::MutedForeground));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, c(ColorName::MutedForeground));
  return p;
}

// The lambda owns `apply`. Because `owner` is the connection's context, the calls stop once
// `owner` is destroyed.
void followAppearance(QObject* owner, std::function<void()> apply) {
  apply();
  QObject::connect(&Theme::instance(), &Theme::appearanceChanged, owner, [apply = std::move(apply)] { apply(); });
}

// setColor without a group sets the role in every colour group, so disabled and inactive text
// change too.
void setTextColor(QWidget* widget, const QColor& color) {
  QPalette p = widget->palette();
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(role, color);
  widget->setPalette(p);
}

// Example: "#FF8000" trims to six characters, so alpha stays 255 and red, green and blue come out
// as 255, 128 and 0.
QColor colorFromHex(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u'#') ++begin;
  while (end > begin && text[end - 1] == u'#') --end;
  const QStringView trimmed = text.mid(begin, end - begin);

  qsizetype i = 0;
  while (i < trimmed.size() && trimmed[i].isSpace()) ++i;
  // The "0x" is skipped only after leading blanks and only when a hex digit follows. "0x" alone
  // reads the 0, stops at the x and gives 0, which is black.
  if (i + 1 < trimmed.size() && trimmed[i] == u'0' && (trimmed[i + 1] == u'x' || trimmed[i + 1] == u'X') &&
      i + 2 < trimmed.size() && hexDigit(trimmed[i + 2]) >= 0)
    i += 2;
  std::uint64_t value = 0;
  for (; i < trimmed.size(); ++i) {
    const int d = hexDigit(trimmed[i]);
    if (d < 0) break;
    // An overlong number saturates, as the platform scanner does.
    if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
      value = std::numeric_limits<std::uint64_t>::max();
      continue;
    }
    value = (value << 4) | static_cast<std::uint64_t>(d);
  }

  // Only the low 24 bits give red, green and blue. A saturated value therefore comes out as 255,
  // 255, 255.
  const int red = static_cast<int>((value >> 16) & 0xFF);
  const int green = static_cast<int>((value >> 8) & 0xFF);
  const int blue = static_cast<int>(value & 0xFF);
  // The length tested is that of the whole trimmed text, blanks and any "0x" included.
  const int alpha = trimmed.size() == 8 ? static_cast<int>((value >> 24) & 0xFF) : 255;
  return QColor(red, green, blue, alpha);
}

// The amount is added to the red, green and blue channels directly rather than through lightness.
// For example, +50 on (0.2, 0.4, 0.9) gives (0.7, 0.9, 1.0). The result is always an RGB colour.
QColor adjustColor(const QColor& color, double percent) {
  if (!color.isValid()) return color;
  const QColor rgb = color.toRgb();
  const double d = percent / 100.0;
  auto channel = [d](float v) { return std::clamp(static_cast<double>(v) + d, 0.0, 1.0); };
  QColor out;
  out.setRgbF(static_cast<float>(channel(rgb.redF())), static_cast<float>(channel(rgb.greenF())),
              static_cast<float>(channel(rgb.blueF())), rgb.alphaF());
  return out;
}

// The sign of `percent` is dropped, so darkerColor(c, 10) and darkerColor(c, -10) both subtract
// 0.1.
QColor lighterColor(const QColor& color, double percent) { return adjustColor(color, std::abs(percent)); }
QColor darkerColor(const QColor& color, double percent) { return adjustColor(color, -std::abs(percent)); }

namespace {

// Views ask for their symbols on every paint, some on every animation frame;
// each name, size, scale and tint is parsed and rendered once.
QString imageCacheKey(const QString& name, const QSize& size, qreal dpr, std::optional<QRgb> tint = std::nullopt) {
  // The scale is part of the key, so one image at 1× and 2× is cached twice. A tint adds ":" and
  // eight zero-padded hex digits of ARGB, which keeps tinted entries apart from the plain one.
  QString key = QStringLiteral("norv-image:%1:%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
  if (tint) key += QStringLiteral(":%1").arg(*tint, 8, 16, QLatin1Char('0'));
  return key;
}

// Uses 1.0 before an application exists.
qreal imageScale() { return qApp ? qApp->devicePixelRatio() : 1.0; }

}  // namespace

// A cache hit returns without touching the resource. A missing file or an unreadable SVG returns
// none and is not cached, so later calls try again.
std::optional<QPixmap> namedImage(const QString& name, const QSize& size) {
  const qreal dpr = imageScale();
  const QString key = imageCacheKey(name, size, dpr);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  const QString path = QStringLiteral(":/norv/images/%1.svg").arg(name);
  if (!QFile::exists(path)) return std::nullopt;
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return std::nullopt;
  // The pixmap is sized in physical pixels and carries its scale; 16×16 at 2.0 becomes 32×32
  // pixels drawn at 16×16. The SVG is rendered into the logical rectangle for that reason.
  pixmap = QPixmap(size * dpr);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

// Checks its own tinted key first. On a miss it gets the plain image from namedImage, which may
// itself come from the cache.
std::optional<QPixmap> tintedImage(const QString& name, const QSize& size, const QColor& tint) {
  const QString key = imageCacheKey(name, size, imageScale(), tint.rgba());
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return cached;
  std::optional<QPixmap> pixmap = namedImage(name, size);
  if (!pixmap) return std::nullopt;
  // Painting detaches the copy from the untinted one in the cache.
  QPainter painter(&*pixmap);
  // SourceIn puts `tint` only where the image already has coverage, scaled by each pixel's alpha,
  // so transparent areas stay transparent.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), tint);
  painter.end();
  QPixmapCache::insert(key, *pixmap);
  return pixmap;
}

// Exact name match against a fixed set built once.
bool pointsAlongTheLine(const QString& name) {
  static const QSet<QString> names = {QStringLiteral("go-next"), QStringLiteral("go-previous"),
                                      QStringLiteral("external-link"), QStringLiteral("chevron-right"),
                                      QStringLiteral("chevron-left")};
  return names.contains(name);
}

std::optional<QPixmap> symbolImage(const QString& name, const QSize& size, const QColor& tint,
                                   Qt::LayoutDirection direction) {
  std::optional<QPixmap> pixmap = tintedImage(name, size, tint);
  // Mirroring happens only for a right-to-left row and a name in the along-the-line set; every
  // other case returns the tinted pixmap itself.
  if (!pixmap || direction != Qt::RightToLeft || !pointsAlongTheLine(name)) return pixmap;
  // Mirrored copies are not cached, so they are rebuilt on every call. Setting the scale again
  // keeps the copy at the source's logical size.
  QPixmap mirrored = pixmap->transformed(QTransform::fromScale(-1, 1));
  mirrored.setDevicePixelRatio(pixmap->devicePixelRatio());
  return mirrored;
}

namespace Images {
std::optional<QPixmap> applicationIcon(const QSize& size) { return namedImage(kApplicationIcon, size); }
std::optional<QPixmap> trayIcon(const QSize& size) { return namedImage(kTrayIcon, size); }
}  // namespace Images

namespace AnimatedRegistry {
// Created on first call; nothing here ever removes an id.
QSet<QString>& animatedIds() {
  static QSet<QString> ids;
  return ids;
}
}  // namespace AnimatedRegistry

namespace {

// Installed only by pointingHandOnHover, whose argument is a widget, which is what the static_cast
// relies on. Returning false lets every event through to the button.
class PointingHandFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter)
      widget->setCursor(Qt::PointingHandCursor);
    else if (event->type() == QEvent::Leave)
      widget->setCursor(Qt::ArrowCursor);
    return false;
  }
};

}  // namespace

void pointingHandOnHover(QWidget* button) {
  // Found by name: a class without its own meta-object matches any child.
  static const QString kName = QStringLiteral("norvPointingHand");
  // A null button is ignored. A second call on the same button finds the filter by name and
  // returns, so a button never gets two filters.
  if (!button || button->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  // Parented to the button, so it is deleted with it.
  auto* filter = new PointingHandFilter(button);
  filter->setObjectName(kName);
  button->installEventFilter(filter);
}

QLabel* plainTextLabel(const QString& text, const QFont& font) {
  // Created without a parent; the caller places it and so owns it.
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setText(text);
  return label;
}

}  // namespace norv::ui
