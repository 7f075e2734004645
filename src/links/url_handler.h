#pragma once

#include "platform/platform.h"

#include <map>

namespace quillaby {

using PagesByPortal = std::map<std::string, std::string>;

// The publisher's catalogue.
struct GameURL {
    GameURL();

    std::map<std::string, PagesByPortal> gamesurls;
};

// The links of each distribution channel, and the current ones. Making a handler builds its tables anew.
class URLHandler {
public:
    URLHandler();

    // "QRX" and "PZW" are the web sites, "GP", "APPS" and "AZS" the stores. Any other code keeps the current links.
    static void setPortal(std::string_view code);
    static void openMainSiteURL(Platform& platform) { open(platform, mainsiteURL); }

    // In the system's browser, if it is a web link.
    static void open(Platform& platform, std::string_view url);

    static inline std::string PORTAL, CATEGORY;
    static inline std::string QRXMore, PZWMore, GPMore, APPSMore, AZSMore;
    static inline std::string QRXAddGames, PZWAddGames, QRXLogo, PZWLogo, QRXFBLogo, PZWFBLogo;
    static inline std::string playmoregamesURL, addgamesURL, mainsiteURL, FBURL;
    static inline std::map<std::string, PagesByPortal> categoryArray;
    static inline GameURL gameURLS;
};

} // namespace quillaby
