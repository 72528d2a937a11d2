#pragma once

// The app's catalogue of translated texts and Qt's own, chosen from the person's languages at start.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

namespace norv::app {

// Where the catalogues are: the app's compiled in (norv_LANG.qm, norv_pseudo.qm), Qt's from Debian.
struct TranslationSources {
  QString appCatalogues = QStringLiteral(":/i18n");
  QString qtCatalogues;  // QLibraryInfo::TranslationsPath when empty
  bool pseudo = false;   // NORV_PSEUDO_LOCALE=1: every text in the pseudo-language
};

// The language whose catalogue serves someone who reads `uiLanguages` (best first, "de-AT" or "de_AT",
// "zh-Hans-CN"), or empty for the English texts: the first language with a catalogue, a region falling
// back to its language (never to another region's: pt_PT reads no pt_BR); English, the texts' own
// language, ends the search (with "en" when it has a catalogue of plural forms), so an English
// speaker who reads German second sees English.
QString chooseCatalogueLanguage(const QStringList& uiLanguages,
                                const std::function<bool(const QString&)>& hasCatalogue);

class Translations {
 public:
  // Loads the catalogues for `locale` into `app`; they stay installed while this lives.
  static std::unique_ptr<Translations> install(const QLocale& locale, const TranslationSources& sources);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // The catalogue language in use ("de", "pt_BR", "en", "pseudo"), empty for none. A right-to-left
  // one (Arabic) turns the application's layout direction with it, and back when it leaves.
  const QString& language() const { return language_; }

 private:
  Translations() = default;
  bool add(const QString& file, const QString& folder);

  QString language_;
  std::vector<std::unique_ptr<QTranslator>> translators_;
};

// NORV_PSEUDO_LOCALE=1 in the environment.
bool pseudoLocaleRequested();

}  // namespace norv::app
