/*
 * Connects the buttons of the main menu and its overlays to actions of GameFlow or to links. Each
 * init builds a table for listenForButtons, which plays the click after an action unless the entry
 * is silent. The exit question adds a step: its answers count only once its slide has ended.
 */
#include "screens/menus.h"

#include "links/link_settings.h"
#include "links/url_handler.h"
#include "screens/buttons.h"
#include "stage/stage.h"
#include "state/globals.h"

namespace quillaby {
namespace {

// Keeps a view of the address, not a copy, so the text must outlive the listener.
auto opens(std::string_view url) {
    return [url](GameFlow& flow) { URLHandler::open(flow.stage().platform(), url); };
}

} // namespace

void Welcome_Quillaby::init() {
    const auto startPlaying = [this](GameFlow& flow) {
        // Sounds and listeners of the menu go before the tutorial is made.
        remove();
        flow.createTutorial();
    };
    const auto close = [](GameFlow& flow) {
        // Set first, so that the flag is already up while closeGame runs.
        flow.goingToClose = true;
        flow.closeGame();
    };
    listenForButtons(*this, Event::down,
                     {
                         {"BtnPlay", startPlaying},
                         {"BtnInstruction", &GameFlow::createInstruction},
                         {"BtnSetting", &GameFlow::createSetting},
                         {"BtnMoreGame", [](GameFlow&) {}},
                         {"BtnClose", close, silent},
                     });
    stage().pointer().show();
}

void Welcome_Quillaby::remove() {
    for (SoundId sound : {SOUND_LAUGH, SOUND_FOUNTAIN, SOUND_FOUNTAIN1})
        soundController().stopSound(sound);
    stopListening();
}

void Instruction_Quillaby::init() {
    listenForButtons(*this, Event::down, {{"BtnBack", &GameFlow::createWelcome}});
}

// The two toggles take their own clicks.
void SettingScreen_Quillaby::init() {
    // Acts on click, where the other screens here act on down.
    listenForButtons(*this, Event::click,
                     {
                         {"BtnBack", &GameFlow::removeSettingScreen},
                         {"BtnCredit", &GameFlow::createCreditScreen},
                         {"BtnFacebook", opens(link_settings::secondSiteSocialPage)},
                         {"BtnRate", opens(link_settings::ratePage)},
                     });
}

// Back leaves the settings up.
void CreditScreen_Quillaby::init() {
    listenForButtons(*this, Event::down,
                     {
                         {"BtnBack", &GameFlow::createWelcome},
                         {"btnPZWUrl", opens(link_settings::secondSite), silent},
                         {"btnQRXUrl", opens(link_settings::firstSite), silent},
                     });
}

void ExitScreen_Quillaby::init() {
    // Wraps a GameFlow method in a check of canClick. The check is made at the press, not when the
    // table is built, so the same listener starts to answer once the slide is over.
    const auto answer = [this](void (GameFlow::*act)()) {
        return [this, act](GameFlow& flow) {
            if (!canClick)
                return;
            // Played here because the entries are silent; a press that comes too early thus makes
            // no sound.
            soundController().playSound(SOUND_CLICK);
            (flow.*act)();
        };
    };
    listenForButtons(*this, Event::down,
                     {
                         {"btnYes", answer(&GameFlow::closeGame), silent},
                         {"btnNo", answer(&GameFlow::removeExitScreen), silent},
                     });

    const Ref question = child("exitpopup"), patch = child("blackPatch");
    // Starting values for the two tweens: the patch clear, the question above the stage at y -240.
    patch->setAlpha(0);
    question->setPosition({400, -240});
    // Slides down to y 250 in 0.6 seconds, and its end is what lets the answers through.
    stage().tweens().start(
        question, {.to = {400, 250}, .seconds = 0.6f, .ease = Ease::back, .onComplete = [this] { exitComplete(); }});
    // Darkens to 0.9 in 0.2 seconds, so the menu is dimmed well before the question arrives.
    stage().tweens().start(patch, {.to = {400, 240}, .alpha = 0.9f, .seconds = 0.2f, .ease = Ease::back});
}

} // namespace quillaby
