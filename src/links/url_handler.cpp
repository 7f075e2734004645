/*
 * Fills the static link tables from link_settings and selects one channel's links as the current
 * ones. Making a URLHandler resets the current links, so setPortal has to come after it.
 */
#include "links/url_handler.h"

#include "links/link_settings.h"

#include <tuple>

namespace quillaby {

namespace settings = link_settings;

GameURL::GameURL() {
    // If a title is listed twice for one portal, the later row wins.
    for (const auto& [title, portal, url] : settings::catalogue)
        gamesurls[std::string(title)][std::string(portal)] = url;
}

URLHandler::URLHandler() {
    // The key "baby" gives the second site's address followed by "/baby-games".
    const auto categoryPage = [](std::string_view key) {
        return std::string(settings::secondSite) + "/" + std::string(key) + "-games";
    };
    PORTAL = playmoregamesURL = addgamesURL = mainsiteURL = FBURL = "";
    CATEGORY = settings::category;
    QRXMore = settings::firstSiteMoreGames;
    QRXAddGames = settings::firstSiteAddGames;
    QRXLogo = settings::firstSite;
    QRXFBLogo = settings::firstSiteSocialPage;
    PZWMore = categoryPage(CATEGORY);
    PZWAddGames = settings::secondSiteAddGames;
    PZWLogo = settings::secondSite;
    PZWFBLogo = settings::secondSiteSocialPage;
    GPMore = settings::androidStoreMoreGames;
    APPSMore = settings::iosStoreMoreGames;
    AZSMore = settings::amazonStoreMoreGames;

    categoryArray = {
        {std::string(settings::seriesCategory), {{"QRX", std::string(settings::seriesPage)}, {"PZW", ""}}}};
    for (std::string_view key : settings::categories)
        categoryArray[std::string(key)] = {{"QRX", ""}, {"PZW", categoryPage(key)}};
    gameURLS = GameURL();
}

void URLHandler::setPortal(std::string_view code) {
    PORTAL = code;
    // These are tuples of references, so assigning to one copies the strings into the statics it
    // names. A store sets just two of them: addgamesURL and FBURL keep what they held before.
    auto site = std::tie(playmoregamesURL, addgamesURL, mainsiteURL, FBURL);
    auto store = std::tie(playmoregamesURL, mainsiteURL);
    if (code == "QRX")
        site = std::tie(QRXMore, QRXAddGames, QRXLogo, QRXFBLogo);
    else if (code == "PZW")
        site = std::tie(PZWMore, PZWAddGames, PZWLogo, PZWFBLogo);
    else if (code == "GP")
        store = std::tie(GPMore, PZWLogo);
    else if (code == "APPS")
        store = std::tie(APPSMore, PZWLogo);
    else if (code == "AZS")
        store = std::tie(AZSMore, PZWLogo);
}

void URLHandler::open(Platform& platform, std::string_view url) {
    // The match is case-sensitive, and other text is dropped without a report.
    if (url.starts_with("https://") || url.starts_with("http://"))
        platform.openLink(url);
}

} // namespace quillaby
