/*
 * Ties the game together for whoever starts it: one function gathers the scripts of every family
 * into a single table, the other makes the root clip.
 */
#include "game/game_class.h"

#include "characters/pimsy_scripts.h"
#include "game/quillaby.h"
#include "hall/hall_scripts.h"
#include "jewellery/slot_scripts.h"
#include "levels/level1/level1_scripts.h"
#include "levels/level2/level2_scripts.h"
#include "levels/level3/level3_scripts.h"
#include "levels/level4/level4_scripts.h"
#include "levels/skeleton/hud_scripts.h"
#include "links/studio_logo.h"
#include "screens/screen_scripts.h"
#include "stage/stage.h"

namespace quillaby {
namespace {

Scripts allScripts() {
    Scripts scripts;
    for (auto add : {addStudioLogoScripts, addScreenScripts, addPimsyScripts, addHudScripts, addJewelSlotScripts,
                     addLevel1Scripts, addHallScripts, addLevel2Scripts, addLevel3Scripts, addLevel4Scripts})
        add(scripts);
    return scripts;
}

std::unique_ptr<GameRoot> createRoot(Stage& stage) {
    return stage.make<Quillaby>();
}

} // namespace

// Holds just two function pointers, so it is ready before any dynamic initialisation, and no
// script is built until allScripts is called.
constinit const GameClass gameClass{allScripts, createRoot};

} // namespace quillaby
