/*
 * Resolves the named colour and image assets through the design-token lookups and the Qt resource.
 * Any name that fails to resolve stops the process through qFatal. allColors and allImages list
 * the declared assets so that each one can be loaded in turn.
 */
#include "shell/Assets.h"

#include <QFile>
#include <QtGlobal>

#include "ui/DesignTokens.h"

namespace norv::shell {

QColor NorvColors::color() const {
  const auto named = ui::colorNameFromAssetName(name);
  if (!named) qFatal("Unable to load color asset named %s.", qPrintable(name));
  return ui::namedColor(*named);
}

QPixmap NorvImages::image(const QSize& size) const {
  const auto pixmap = ui::namedImage(name, size);
  if (!pixmap) qFatal("Unable to load image asset named %s.", qPrintable(name));
  return *pixmap;
}

QIcon NorvImages::icon() const {
  // The SVG path is checked before the QIcon is built, so a missing file stops the process the
  // same way the other lookups do.
  const QString path = QStringLiteral(":/norv/images/") + name + QStringLiteral(".svg");
  if (!QFile::exists(path)) qFatal("Unable to load image asset named %s.", qPrintable(name));
  return QIcon(path);
}

namespace NorvAsset {

// The array size must match the entries listed: these ten are every colour that Assets.h declares.
std::array<NorvColors, 10> allColors() {
  using namespace Colors;
  return {background, backgroundAccent,  border,   card, destructive, foreground, mutedForeground,
          primary,    primaryForeground, secondary};
}

std::array<NorvImages, 3> allImages() { return {Images::applicationIcon, Images::menuBarIcon, Images::spine}; }

}  // namespace NorvAsset

}  // namespace norv::shell
