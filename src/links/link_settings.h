#pragma once

#include <array>
#include <string_view>

// Every link of the game. A publisher fills these in; only http and https links are ever opened.

namespace quillaby::link_settings {

// The first web site (portal "QRX").
constexpr std::string_view firstSite = "https://studio.example.org";
constexpr std::string_view firstSiteMoreGames = "https://studio.example.org/more-games";
constexpr std::string_view firstSiteAddGames = "https://studio.example.org/add-games";
constexpr std::string_view firstSiteSocialPage = "https://social.example.org/studio";

// The second web site (portal "PZW"), which is the main site of the store builds too.
constexpr std::string_view secondSite = "https://games.example.org";
constexpr std::string_view secondSiteAddGames = "https://games.example.org/add-games";
constexpr std::string_view secondSiteSocialPage = "https://social.example.org/games";

// The publisher's pages in the app stores, and the game's own page, where a parent can rate it.
constexpr std::string_view androidStoreMoreGames = "https://android-store.example.org/publisher";
constexpr std::string_view iosStoreMoreGames = "https://ios-store.example.org/publisher";
constexpr std::string_view amazonStoreMoreGames = "https://amazon-store.example.org/publisher";
constexpr std::string_view ratePage = "https://android-store.example.org/quillaby";

// The categories of the second site, this game's among them, and Pimsy's own series on the first.
constexpr std::array<std::string_view, 9> categories = {"adventure", "animal", "baby",   "colouring", "cooking",
                                                        "dress-up",  "makeup", "puzzle", "story"};
constexpr std::string_view category = "baby";
constexpr std::string_view seriesCategory = "pimsy";
constexpr std::string_view seriesPage = "https://studio.example.org/pimsy";

// The publisher's catalogue: a row for each page that a title has on a portal.
struct CataloguePage {
    std::string_view title, portal, url;
};
constexpr std::array<CataloguePage, 0> catalogue = {};

} // namespace quillaby::link_settings
