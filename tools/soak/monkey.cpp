/*
 * Plays random input into a running game and keeps a script of it. A bout draws a number per deed,
 * turns it into touches, a button press, the back key or a spell in the background, then lets some
 * ticks pass. Touches and ticks go through two helpers that act on the game first and append their
 * script line after, so the script keeps the order of play. The same generator feeds each choice,
 * so an added or reordered draw changes what a seed does from there on.
 */
#include "soak/monkey.h"

#include "drive/player/move.h"
#include "stage/stage.h"

#include <cmath>

namespace quillaby::soak {
namespace {

// Coordinates are rounded to whole numbers, halves away from zero: 12.5 is written as 13.
std::string line(std::string_view command, Point at) {
    return std::string(command) + " " + std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y));
}

// The menu's close button and the exit question's Yes end the app, and the bout with it.
bool quits(std::string_view name) {
    return name == "BtnClose" || name == "btnYes";
}

// Buttons by their instance names: Play, Home, Replay, Next, pause, the toggles and the links.
bool looksLikeAButton(const Clip& clip) {
    const std::string_view name = clip.name();
    return clip.isOnStage() && clip.visible() && !quits(name) &&
           (name.starts_with("btn") || name.starts_with("Btn") || name == "hitPause");
}

// Goes into the children of hidden clips and of buttons too; the test applies to each clip by
// itself.
void collectButtons(const Clip& clip, std::vector<Ref>& buttons) {
    for (const auto& child : clip.children()) {
        if (looksLikeAButton(*child))
            buttons.push_back(Ref(*child));
        collectButtons(*child, buttons);
    }
}

} // namespace

void Monkey::wait(int ticks) {
    if (ticks <= 0)
        return;
    for (int tick = 0; tick < ticks; ++tick) {
        game_.tick();
        watch_();
    }
    // One line covers the whole run of ticks, and a wait of 0 leaves no line.
    script_.push_back("tick " + std::to_string(ticks));
}

void Monkey::touch(Touch::Phase phase, Point at) {
    game_.touch(phase, at);
    script_.push_back(line(phase == Touch::Phase::down ? "down" : phase == Touch::Phase::up ? "up" : "move", at));
}

Point Monkey::anywhere() {
    const Size stage = game_.shell().stageSize();
    for (;;) {
        const Point at{static_cast<float>(between(0, stage.width - 1)),
                       static_cast<float>(between(0, stage.height - 1))};
        // The touch may hit a part inside a quitting button, so its parents are checked as well. A
        // bad point is thrown away and a new one drawn.
        Ref touched = game_.at(at);
        while (touched && !quits(touched->name()))
            touched = touched->parent();
        if (!touched)
            return at;
    }
}

void Monkey::pressAButton() {
    std::vector<Ref> buttons;
    collectButtons(game_.shell().stage().root(), buttons);
    if (buttons.empty())
        return;
    const drive::Move press = drive::tap(buttons[between(0, static_cast<int>(buttons.size()) - 1)]);
    if (press) {
        touch(Touch::Phase::down, press.at);
        touch(Touch::Phase::up, press.at);
    }
}

void Monkey::bout(int deeds) {
    for (int deed = 0; deed < deeds && !game_.platform().hasQuit; ++deed) {
        // Of 100 rolls, 35 tap, 10 double tap, 12 scribble, 15 press a button, 4 go back, 4 send
        // the app away and 20 only wait.
        const int roll = between(0, 99);
        if (roll < 35) {
            const Point at = anywhere();
            touch(Touch::Phase::down, at);
            touch(Touch::Phase::up, at);
        } else if (roll < 45) {
            const Point at = anywhere();
            for (int again = 0; again < 2; ++again) {
                touch(Touch::Phase::down, at);
                touch(Touch::Phase::up, at);
            }
        } else if (roll < 57) {
            Point at = anywhere();
            touch(Touch::Phase::down, at);
            for (int stroke = between(2, 12); stroke > 0; --stroke) {
                at = {at.x + between(-60, 60), at.y + between(-40, 40)};
                touch(Touch::Phase::move, at);
                wait(1);
            }
            touch(Touch::Phase::up, at);
        } else if (roll < 72) {
            pressAButton();
        } else if (roll < 76) {
            game_.back();
            script_.push_back("back");
        } else if (roll < 80) {
            game_.deactivate();
            script_.push_back("deactivate");
            // These ticks run while the app is deactivated, so the watcher also sees that state.
            wait(between(0, 30));
            game_.activate();
            script_.push_back("activate");
        }
        wait(between(0, roll < 80 ? 6 : 80));
    }
}

} // namespace quillaby::soak
