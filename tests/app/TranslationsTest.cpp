// The app's catalogue and Qt's, chosen from the person's languages; the pseudo-language on request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSet>

#include "app/root/Translations.h"
#include "tests/support/TestEnvironment.h"

namespace norv::app {
namespace {

// One row of the catalogue choice: the person's languages in preference order, the catalogue names
// that exist, and the language expected back, where empty means no catalogue is chosen.
struct CatalogueCase {
  const char* name;
  QStringList uiLanguages;
  QStringList catalogues;
  QString expected;
};

TEST(Translations, TheFirstLanguageWithACatalogueWinsAndEnglishEndsTheSearch) {
  // For example, {"it-IT", "en-GB", "fr-FR"} with only "fr" available expects nothing, because
  // en-GB is reached before fr-FR and English stops the search.
  const CatalogueCase cases[] = {
      {"language of a region", {"de-DE"}, {"de"}, "de"},
      {"underscore form", {"de_AT"}, {"de"}, "de"},
      {"region's own catalogue first", {"pt-BR"}, {"pt", "pt_BR"}, "pt_BR"},
      {"another region's is not taken", {"pt-PT", "pt"}, {"pt_BR"}, ""},
      {"script and region", {"zh-Hans-CN"}, {"zh_CN"}, "zh_CN"},
      {"Traditional Chinese reads no Simplified", {"zh-Hant-TW", "zh-TW", "zh-Hant", "zh"}, {"zh_CN"}, ""},
      {"second language when the first has none", {"it-IT", "fr-FR"}, {"de", "fr"}, "fr"},
      {"English first keeps English", {"en-US", "de-DE"}, {"de"}, ""},
      {"English after another", {"de-DE", "en-US"}, {"de"}, "de"},
      {"English ends the search", {"it-IT", "en-GB", "fr-FR"}, {"fr"}, ""},
      {"no catalogue at all", {"it-IT", "ja-JP"}, {"de", "fr", "es"}, ""},
      {"no language", {}, {"de"}, ""},
      {"English's plural forms", {"en-GB", "de-DE"}, {"en", "de"}, "en"},
      {"the C locale reads English", {"C"}, {"en", "de"}, "en"},
  };
  for (const auto& c : cases) {
    // The lookup handed to chooseCatalogueLanguage answers only from this set, so each row alone
    // decides which catalogue names exist.
    const QSet<QString> have(c.catalogues.begin(), c.catalogues.end());
    EXPECT_EQ(chooseCatalogueLanguage(c.uiLanguages, [&have](const QString& l) { return have.contains(l); }),
              c.expected)
        << c.name;
  }
}

TEST(Translations, TheCompiledInCataloguesServeTheirLanguages) {
  // Each locale is paired with the language whose compiled-in catalogue it should get. Regions
  // fall back to their language, as fr_CA gets fr. An empty value means no catalogue, as with
  // pt_PT, which does not take pt_BR.
  const std::pair<const char*, QString> cases[] = {
      {"de_DE", "de"}, {"fr_CA", "fr"}, {"es_MX", "es"}, {"en_US", "en"}, {"it_IT", "it"}, {"pt_BR", "pt_BR"},
      {"nl_BE", "nl"}, {"pl_PL", "pl"}, {"ru_RU", "ru"}, {"uk_UA", "uk"}, {"tr_TR", "tr"}, {"zh_CN", "zh_CN"},
      {"ja_JP", "ja"}, {"ar_EG", "ar"}, {"ar_MA", "ar"}, {"pt_PT", ""},   {"zh_TW", ""},   {"ko_KR", ""}};
  for (const auto& [locale, expected] : cases) {
    // The result lives only for one pass of the loop, so each locale's catalogues are gone before
    // the next locale is installed.
    const auto translations = Translations::install(QLocale(QString::fromLatin1(locale)), {});
    EXPECT_EQ(translations->language(), expected) << locale;
  }
  {
    // English's catalogue gives the plural forms of texts with a count.
    const auto english = Translations::install(QLocale(QStringLiteral("en_US")), {});
    const char* context = "norv::onboarding::SessionCells";
    const char* text = "Your break will start in %n second(s).";
    // Counts of 1 and 5 show that both plural forms come from the English catalogue rather than
    // from the "second(s)" source text.
    EXPECT_EQ(QCoreApplication::translate(context, text, nullptr, 1), "Your break will start in 1 second.");
    EXPECT_EQ(QCoreApplication::translate(context, text, nullptr, 5), "Your break will start in 5 seconds.");
  }
  TranslationSources pseudo;
  // With the pseudo flag set, the pseudo-language wins over the locale, so de_DE yields "pseudo".
  pseudo.pseudo = true;
  EXPECT_EQ(Translations::install(QLocale(QStringLiteral("de_DE")), pseudo)->language(), QStringLiteral("pseudo"));
}

// A right-to-left catalogue turns every window right to left by itself, without Qt's -reverse and
// without Qt's own catalogue; the others leave the layout left to right.
TEST(Translations, ARightToLeftCatalogueTurnsTheLayoutAndLeavesItAsItWas) {
  TranslationSources appOnly;
  // Qt's catalogues point at a fresh, empty folder, so any change of direction can only come from
  // the app's catalogue.
  appOnly.qtCatalogues = QFile::decodeName(test::makeTempDir("no-qt-catalogues").c_str());
  ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  for (const char* locale :
       {"de_DE", "it_IT", "pt_BR", "nl_NL", "pl_PL", "ru_RU", "uk_UA", "tr_TR", "zh_CN", "ja_JP", "ar_EG", "en_US"}) {
    const auto translations = Translations::install(QLocale(QString::fromLatin1(locale)), appOnly);
    // ASSERT stops the test at a missing catalogue, before the direction checks could pass for the
    // wrong reason.
    ASSERT_FALSE(translations->language().isEmpty()) << locale;
    const Qt::LayoutDirection expected =
        translations->language() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(QGuiApplication::layoutDirection(), expected) << locale;
    EXPECT_EQ(QApplication::isRightToLeft(), expected == Qt::RightToLeft) << locale;
  }
  // Every installed set has been destroyed by now, including the Arabic one installed partway
  // through the list.
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "back once the Arabic catalogue left";
}

// A catalogue that translates every marked text: the pseudo-language, copied under another name.
QString copyPseudoCatalogue(const std::filesystem::path& folder, const QString& name) {
  const QString target = QFile::decodeName(folder.c_str()) + u'/' + name;
  // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns void.
  EXPECT_TRUE(QFile::copy(QStringLiteral(":/i18n/norv_pseudo.qm"), target));
  return target;
}

TEST(Translations, QtsOwnCatalogueComesFromItsFolderInTheSameLanguageAndLeavesWithTheApps) {
  const auto appFolder = test::makeTempDir("app-catalogues");
  const auto qtFolder = test::makeTempDir("qt-catalogues");
  // The pseudo catalogue under the German name translates every marked text, so a translated
  // "General" shows that the app's catalogue is loaded.
  copyPseudoCatalogue(appFolder, QStringLiteral("norv_de.qm"));
  // The app's folder, Qt's folder, and the pseudo-language left off.
  TranslationSources sources{QFile::decodeName(appFolder.c_str()), QFile::decodeName(qtFolder.c_str()), false};
  const char* context = "norv::settings::TabType";
  const char* text = "General";
  {
    const auto translations = Translations::install(QLocale(QStringLiteral("de_DE")), sources);
    EXPECT_EQ(translations->language(), QStringLiteral("de"));
    EXPECT_NE(QCoreApplication::translate(context, text), QLatin1String(text)) << "the app's catalogue";
  }
  // The scope has ended and the translations object was destroyed, so the text reads as its source
  // again.
  EXPECT_EQ(QCoreApplication::translate(context, text), QLatin1String(text)) << "removed with its owner";

  // Qt's alone (the app's emptied): its catalogue is loaded from the folder given, in the app's language.
  QFile::remove(QFile::decodeName((appFolder / "norv_de.qm").c_str()));
  // The file is removed first, because QFile::copy does not overwrite an existing file.
  QFile::copy(QStringLiteral(":/i18n/norv_de.qm"), QFile::decodeName((appFolder / "norv_de.qm").c_str()));
  // The pseudo catalogue is named as Qt's base catalogue for German, so it is picked up through
  // the app's chosen language "de".
  copyPseudoCatalogue(qtFolder, QStringLiteral("qtbase_de.qm"));
  {
    const auto translations = Translations::install(QLocale(QStringLiteral("de_DE")), sources);
    EXPECT_NE(QCoreApplication::translate(context, text), QLatin1String(text)) << "Qt's catalogue";
  }
  {
    // For en_US neither norv_de.qm nor qtbase_de.qm applies, so "General" stays untranslated.
    const auto translations = Translations::install(QLocale(QStringLiteral("en_US")), sources);
    EXPECT_EQ(QCoreApplication::translate(context, text), QLatin1String(text)) << "English loads neither";
  }
}

}  // namespace
}  // namespace norv::app
