/*
 * Registers the frame scripts of the two sound toggles, a few pictures and the end screens.
 * addScreenScripts only attaches actions to symbol frames; they read and write Globals and the
 * sound controller later, when a clip reaches such a frame or is clicked.
 */
#include "screens/screen_scripts.h"

#include "clips/vocabulary.h"

namespace quillaby {

using namespace script;

namespace {

// One of the settings' two toggles: frame 1 is on, frame 2 off.
struct Toggle {
    std::string_view symbol, turnsOff, turnsOn;
    bool Globals::*muted;
    void (SoundController_Quillaby::*setVolume)(int);
};

constexpr Toggle toggles[] = {
    {"SoundSymbol_Quillaby", "s1", "s2", &Globals::musicOff, &SoundController_Quillaby::setMusicVolume},
    {"SoundSymbol1_Quillaby", "s3", "s4", &Globals::soundOff, &SoundController_Quillaby::setSoundVolume},
};

void addToggle(Scripts& scripts, const Toggle& toggle) {
    // Holds the toggle by reference, which stays valid because the table it comes from lives as
    // long as the program.
    const auto press = [&toggle](Clip& clip, const PointerEvent& event) {
        if (event.name != toggle.turnsOff && event.name != toggle.turnsOn)
            return;
        const bool muted = globals().*toggle.muted = event.name == toggle.turnsOff;
        clip.gotoAndStop(muted ? 2 : 1);
        (soundController().*toggle.setVolume)(muted ? 0 : 80);
    };
    // The last action sends a toggle made while its flag is set to frame 2, so that the picture
    // agrees with the stored choice.
    scripts.clip(toggle.symbol).on(1, stop, buttonModeOn, onClick(self, press), when(isSet(toggle.muted), self.to(2)));
}

// To the nearest whole star.
Condition ratedAtMost(int stars) {
    // A rating of 1.4 rounds to 1 and stops the win screen at frame 7, while 1.5 rounds to 2 and
    // lets it run on to frame 12.
    return [stars](const Run&) { return std::lround(globals().star) <= stars; };
}

} // namespace

void addScreenScripts(Scripts& scripts) {
    for (const Toggle& toggle : toggles)
        addToggle(scripts, toggle);
    for (std::string_view picture : {"Mc_SoundClipcopy2_97", "Mc_SoundClip02copy2_101"})
        scripts.clip(picture).on({1, 2}, stop, buttonModeOn);

    scripts.clip("patch_86").on(1, mouseTargetOff, mouseChildrenOn);

    // The win screen rates the whole run.
    const Action rated = all(stop, set(&Globals::starFlag, true));
    scripts.clip("star_appe4_01_1344")
        .on(2, playSound(SOUND_STAR1))
        .on(7, when(ratedAtMost(1), rated))
        .on(8, stopSound(SOUND_STAR1), playSound(SOUND_STAR2))
        .on(12, when(ratedAtMost(2), rated))
        .on(13, stopSound(SOUND_STAR2), playSound(SOUND_STAR3))
        .on(18, rated);

    scripts.clip("Mc_BabyPimsyL3_4youlose_1336").on(1, pose());
}

} // namespace quillaby
