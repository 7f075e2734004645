/*
 * Makes a click on the logo's "btnLogo" open the main site; the link is read from URLHandler at
 * the click, so a later setPortal still takes effect.
 */
#include "links/studio_logo.h"

#include "links/url_handler.h"
#include "stage/actions.h"
#include "stage/stage.h"

namespace quillaby {

using namespace script;

void addStudioLogoScripts(Scripts& scripts) {
    const auto openMainSite = [](Clip& logo, const PointerEvent& event) {
        if (event.name == "btnLogo")
            URLHandler::openMainSiteURL(logo.stage().platform());
    };
    scripts.clip("PZLogo_Quillaby").on(1, stop, onClick(self, openMainSite));
    scripts.clip("Orvanel_91").on(1, buttonModeOn, mouseChildrenOff);
}

} // namespace quillaby
