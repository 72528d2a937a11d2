#include "app/root/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include "shell/AppLog.h"

namespace norv::app {
namespace {

// Qt lays every window out right to left when this text of its own reads "RTL" in a catalogue
// installed. Qt's catalogue says so too, but only where Debian's Qt translations are installed:
// the app's catalogues carry it, so that a right-to-left language turns the app by itself.
[[maybe_unused]] const struct {
  const char* source;
  const char* comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                        "Translate this string to the string 'LTR' in left-to-right languages or to "
                                        "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                        "widget layout.");

}  // namespace

QString chooseCatalogueLanguage(const QStringList& uiLanguages,
                                const std::function<bool(const QString&)>& hasCatalogue) {
  for (QString language : uiLanguages) {
    language.replace(u'-', u'_');
    const QString base = language.section(u'_', 0, 0);
    // English ends the search: its catalogue, when there is one, holds only plural forms.
    if (base.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 || base == QLatin1String("C"))
      return hasCatalogue(QStringLiteral("en")) ? QStringLiteral("en") : QString();
    if (hasCatalogue(language)) return language;
    // "zh_Hans_CN": the catalogue is named by language and region alone.
    const QStringList parts = language.split(u'_');
    if (parts.size() == 3 && parts[1].size() == 4 && hasCatalogue(parts[0] + u'_' + parts[2]))
      return parts[0] + u'_' + parts[2];
    if (base != language && hasCatalogue(base)) return base;
  }
  return {};
}

std::unique_ptr<Translations> Translations::install(const QLocale& locale, const TranslationSources& sources) {
  std::unique_ptr<Translations> loaded(new Translations);
  const auto appFile = [&sources](const QString& language) {
    return sources.appCatalogues + QStringLiteral("/norv_") + language + QStringLiteral(".qm");
  };
  if (sources.pseudo) {
    if (loaded->add(QStringLiteral("norv_pseudo"), sources.appCatalogues))
      loaded->language_ = QStringLiteral("pseudo");
    else
      qCWarning(lcNorvApp) << "NORV_PSEUDO_LOCALE is set but this build has no pseudo-language catalogue";
  } else {
    const QString language = chooseCatalogueLanguage(
        locale.uiLanguages(), [&appFile](const QString& candidate) { return QFileInfo::exists(appFile(candidate)); });
    if (!language.isEmpty() && loaded->add(QStringLiteral("norv_") + language, sources.appCatalogues))
      loaded->language_ = language;
    if (!loaded->language_.isEmpty() && language != QLatin1String("en")) {
      // Qt's own texts (standard buttons, file dialogs) in the same language; a missing one leaves them English.
      const QString qtFolder =
          sources.qtCatalogues.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : sources.qtCatalogues;
      if (!loaded->add(QStringLiteral("qtbase_") + language, qtFolder))
        qCInfo(lcNorvApp) << "No Qt catalogue for" << language << "in" << qtFolder;
    }
  }
  for (const auto& translator : loaded->translators_) QCoreApplication::installTranslator(translator.get());
  qCInfo(lcNorvApp) << "Texts in" << (loaded->language_.isEmpty() ? QStringLiteral("English") : loaded->language_);
  return loaded;
}

Translations::~Translations() {
  for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

bool Translations::add(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return false;
  translators_.push_back(std::move(translator));
  return true;
}

bool pseudoLocaleRequested() { return qEnvironmentVariable("NORV_PSEUDO_LOCALE") == QLatin1String("1"); }

}  // namespace norv::app
