/*
 * Holds the shared default settings and the fixed table of predefined website categories, and
 * turns settings into the flat list of entries to block. defaults() and categories() each build
 * one function-local static on their first call and hand out references to it. entriesToBlock
 * lists the user's own entries first, then the sites of each chosen category in table order. It
 * does no trimming or de-duplication; that happens later, when BlockList reads the entries.
 */
#include "core/domain/BlockingSettings.h"

#include <algorithm>

namespace norv::core {

// The static is built once, on first use; C++ makes that initialisation thread-safe. The returned
// reference stays valid for the whole program.
const WebsiteBlockerSettings& WebsiteBlockerSettings::defaults() {
  static const WebsiteBlockerSettings value{};
  return value;
}

const BlockedApplicationsSettings& BlockedApplicationsSettings::defaults() {
  static const BlockedApplicationsSettings value{};
  return value;
}

// Entries are written as users type them. Those with a path, like "amazon.com/gp/video", become
// exact addresses in BlockList, and those with capitals fall outside isPlainHost and are lowered
// by parseAddress. Some sites appear in two categories, so choosing both lists them twice: hosts()
// removes the repeat, but the site-count limit counts it.
const std::vector<WebsiteCategory>& PredefinedCategories::categories() {
  static const std::vector<WebsiteCategory> table{
      {"Streaming websites",
       {"netflix.com",         "hulu.com",           "disneyplus.com",    "primevideo.com",  "max.com",
        "hbomax.com",          "peacocktv.com",      "paramountplus.com", "tv.apple.com",    "crunchyroll.com",
        "youtube.com",         "twitch.tv",          "vimeo.com",         "dailymotion.com", "pluto.tv",
        "tubitv.com",          "sling.com",          "fubo.tv",           "crackle.com",     "mubi.com",
        "starz.com",           "discoveryplus.com",  "funimation.com",    "kick.com",        "roku.com",
        "amazon.com/gp/video", "facebook.com/watch", "nba.com/watch",     "mlb.com/tv",      "nhl.com/tv"}},
      {"Games websites",
       {"store.steampowered.com",
        "steamcommunity.com",
        "epicgames.com",
        "gog.com",
        "ea.com",
        "ubisoft.com",
        "blizzard.com",
        "battle.net",
        "riotgames.com",
        "leagueoflegends.com",
        "roblox.com",
        "minecraft.net",
        "playstation.com",
        "xbox.com",
        "nintendo.com",
        "itch.io",
        "humblebundle.com",
        "miniclip.com",
        "poki.com",
        "crazygames.com",
        "kongregate.com",
        "armorgames.com",
        "addictinggames.com",
        "y8.com",
        "friv.com",
        "chess.com",
        "rockstargames.com",
        "fortnite.com",
        "facebook.com/gaming",
        "apple.com/apple-arcade"}},
      {"Shopping websites",
       {"amazon.com",     "ebay.com",    "walmart.com",  "target.com",    "bestbuy.com",   "etsy.com",
        "aliexpress.com", "alibaba.com", "temu.com",     "shein.com",     "wayfair.com",   "costco.com",
        "homedepot.com",  "lowes.com",   "macys.com",    "nordstrom.com", "kohls.com",     "zara.com",
        "hm.com",         "asos.com",    "zalando.com",  "wish.com",      "overstock.com", "newegg.com",
        "ikea.com",       "sephora.com", "jcpenney.com", "rakuten.com",   "zappos.com",    "shopDisney.com"}},
      {"Social networks",
       {"facebook.com",    "instagram.com",  "twitter.com",   "x.com",        "tiktok.com",   "snapchat.com",
        "reddit.com",      "linkedin.com",   "pinterest.com", "tumblr.com",   "threads.net",  "bsky.app",
        "mastodon.social", "quora.com",      "vk.com",        "weibo.com",    "ok.ru",        "myspace.com",
        "flickr.com",      "deviantart.com", "9gag.com",      "imgur.com",    "nextdoor.com", "news.ycombinator.com",
        "truthSocial.com", "clubhouse.com",  "discord.com",   "telegram.org", "whatsapp.com", "messenger.com"}},
      {"Adult content websites",
       {"pornhub.com",  "xvideos.com",    "xnxx.com",       "xhamster.com",  "redtube.com",    "youporn.com",
        "tube8.com",    "spankbang.com",  "eporner.com",    "beeg.com",      "txxx.com",       "hclips.com",
        "tnaflix.com",  "porn.com",       "motherless.com", "youjizz.com",   "drtuber.com",    "sunporno.com",
        "hqporner.com", "chaturbate.com", "stripchat.com",  "bongacams.com", "livejasmin.com", "cam4.com",
        "camsoda.com",  "myfreecams.com", "onlyfans.com",   "brazzers.com",  "xtube.com",      "pornone.com"}},
      {"Dating websites", {"tinder.com",        "bumble.com",
                           "hinge.co",          "match.com",
                           "okcupid.com",       "pof.com",
                           "eharmony.com",      "zoosk.com",
                           "grindr.com",        "coffeemeetsbagel.com",
                           "badoo.com",         "happn.com",
                           "elitesingles.com",  "christianmingle.com",
                           "jdate.com",         "silversingles.com",
                           "ourtime.com",       "meetme.com",
                           "tagged.com",        "lovoo.com",
                           "feeld.co",          "plentyoffish.com",
                           "seeking.com",       "adultfriendfinder.com",
                           "ashleymadison.com", "dating.com",
                           "parship.com",       "meetic.com",
                           "mingle2.com",       "theleague.com"}},
      {"Messaging websites",
       {"whatsapp.com",     "messenger.com",       "telegram.org", "discord.com",      "web.whatsapp.com",
        "web.telegram.org", "slack.com",           "signal.org",   "skype.com",        "zoom.us",
        "meet.google.com",  "teams.microsoft.com", "viber.com",    "line.me",          "wechat.com",
        "kakao.com",        "chat.google.com",     "element.io",   "wire.com",         "threema.ch",
        "icq.com",          "messages.google.com", "groupMe.com",  "kik.com",          "whereby.com",
        "jitsi.org",        "gotomeeting.com",     "webex.com",    "chatroulette.com", "omegle.com"}},
      {"Music streaming websites",
       {"spotify.com", "open.spotify.com", "music.apple.com", "music.youtube.com",     "soundcloud.com",
        "pandora.com", "deezer.com",       "tidal.com",       "music.amazon.com",      "bandcamp.com",
        "last.fm",     "iheart.com",       "audiomack.com",   "napster.com",           "qobuz.com",
        "genius.com",  "shazam.com",       "mixcloud.com",    "siriusxm.com",          "tunein.com",
        "jango.com",   "accuradio.com",    "8tracks.com",     "beatport.com",          "boomplay.com",
        "anghami.com", "amazon.com/music", "vk.com/music",    "apple.com/apple-music", "hypem.com"}},
      {"News websites", {"cnn.com",         "bbc.com",         "bbc.co.uk",     "nytimes.com",     "washingtonpost.com",
                         "theguardian.com", "foxnews.com",     "nbcnews.com",   "cbsnews.com",     "abcnews.go.com",
                         "reuters.com",     "apnews.com",      "bloomberg.com", "wsj.com",         "usatoday.com",
                         "npr.org",         "politico.com",    "huffpost.com",  "news.google.com", "news.yahoo.com",
                         "msn.com",         "aljazeera.com",   "ft.com",        "economist.com",   "latimes.com",
                         "nypost.com",      "dailymail.co.uk", "axios.com",     "theatlantic.com", "vox.com"}},
      {"Gambling websites",
       {"bet365.com",     "williamhill.com", "paddypower.com", "betfair.com",  "draftkings.com", "fanduel.com",
        "pokerstars.com", "888casino.com",   "888poker.com",   "betway.com",   "unibet.com",     "bwin.com",
        "ladbrokes.com",  "coral.co.uk",     "skybet.com",     "betmgm.com",   "caesars.com",    "partypoker.com",
        "stake.com",      "roobet.com",      "bovada.lv",      "betonline.ag", "ggpoker.com",    "pinnacle.com",
        "betvictor.com",  "mrgreen.com",     "leovegas.com",   "casumo.com",   "betsson.com",    "1xbet.com"}},
  };
  return table;
}

// The result follows the table's order, not the selection's. Choosing "News websites" and then
// "Streaming websites" yields the streaming sites first.
std::vector<std::string> PredefinedCategories::websitesOf(const std::vector<std::string>& selectedCategories) {
  std::vector<std::string> websites;
  for (const auto& category : categories()) {
    // Names are compared exactly and case-sensitively. A selected name absent from the table adds
    // nothing, and one selected twice still adds its sites once.
    if (std::find(selectedCategories.begin(), selectedCategories.end(), category.name()) == selectedCategories.end())
      continue;
    websites.insert(websites.end(), category.websites().begin(), category.websites().end());
  }
  return websites;
}

// Values are kept as written, so a site both typed by the user and in a chosen category appears
// twice; tooManySites and blockListProblem count it twice.
std::vector<std::string> PredefinedCategories::entriesToBlock(const WebsiteBlockerSettings& settings) {
  std::vector<std::string> entries;
  for (const auto& domain : settings.domainsToBlock) entries.push_back(domain.value);
  const auto fromCategories = websitesOf(settings.selectedCategories);
  entries.insert(entries.end(), fromCategories.begin(), fromCategories.end());
  return entries;
}

}  // namespace norv::core
