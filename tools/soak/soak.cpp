/*
 * Runs one seeded game in three stages: automatic play to a random moment, a bout of random input,
 * then automatic play until a win, a quit or the tick limit. A watcher checks the sounds after
 * each tick, and misses, errors and a missing win are looked at once play is over. The first fault
 * found is kept, so a wrong sound hides a later miss. Replay lines are added stage by stage and
 * must stay in that order.
 */
#include "soak/soak.h"

#include "drive/playthrough.h"
#include "soak/monkey.h"
#include "state/globals.h"

namespace quillaby::soak {
namespace {

constexpr int longestStart = 5'400; // about a whole game
constexpr int mostTicksToWin = 40'000;

bool isVoice(std::string_view sound) {
    constexpr std::string_view voices[] = {"SOUND_WATCH", "SOUND_TENSED", "SOUND_LAUGH",
                                           "SOUND_SOB",   "SOUND_CLAP",   "SOUND_TALK"};
    return std::ranges::find(voices, sound) != std::end(voices);
}

bool isFire(std::string_view sound) {
    return sound == "SOUND_AAG1" || sound == "SOUND_AAG2";
}

// A name that isn't in the effect table counts as not looping.
bool loops(std::string_view sound) {
    for (const SoundEntry& entry : effectTable())
        if (entry.name == sound)
            return entry.loops;
    return false;
}

// What must not be heard where it is.
std::string wrongSound(const drive::Playthrough& game) {
    if (!game.root())
        return {};
    const std::string screen = game.screen();
    const bool quiet = screen == "menu" || screen.starts_with("intro");
    for (const drive::HeardSound& sound : game.sounds()) {
        // Music is passed over only while the game runs; under the pause, anything with volume
        // above 0 is wrong, music included. Unpaused, SOUND_AAG1 on the menu gives "SOUND_AAG1
        // sounds on menu".
        if (sound.volume <= 0 || (sound.name.starts_with("MUSIC_") && !globals().Paused))
            continue;
        if (globals().Paused || (quiet && (isVoice(sound.name) || loops(sound.name))) ||
            (isFire(sound.name) && !screen.starts_with("hall")))
            return std::string(sound.name) + " sounds on " + screen + (globals().Paused ? " under the pause" : "");
    }
    return {};
}

} // namespace

Size screenFor(std::uint64_t seed) {
    return seed % 2 ? Size{800, 480} : Size{1024, 768};
}

Outcome soakOne(std::uint64_t seed, Size screen) {
    Outcome outcome;
    drive::Playthrough game(seed, screen);
    const auto watch = [&] {
        if (outcome.fault.empty())
            outcome.fault = wrongSound(game);
    };

    // Draws come in a fixed order: the start, the monkey's seed, the number of deeds. Swapping
    // them would give old seeds a different game.
    std::mt19937_64 random(seed);
    const int start = std::uniform_int_distribution(0, longestStart)(random);
    int played = 0;
    for (; played < start && game.screen() != "win"; ++played) {
        game.playOneTick();
        watch();
    }
    // Holds the ticks really played, which is fewer than drawn if the win came first.
    outcome.replay.push_back("play win " + std::to_string(played));

    Monkey monkey(game, random(), watch);
    monkey.bout(std::uniform_int_distribution(10, 120)(random));
    outcome.replay.insert(outcome.replay.end(), monkey.script().begin(), monkey.script().end());
    outcome.quit = game.platform().hasQuit;

    int more = 0;
    for (; more < mostTicksToWin && game.screen() != "win" && !game.platform().hasQuit; ++more) {
        game.playOneTick();
        watch();
    }
    // Writes the limit, not the ticks taken, so this line is the same for each seed.
    outcome.replay.push_back("play win " + std::to_string(mostTicksToWin));

    const auto& misses = game.platform().misses;
    if (!misses.empty() && outcome.fault.empty())
        outcome.fault = "a miss: " + *misses.begin();
    if (!game.platform().errors.empty() && outcome.fault.empty())
        outcome.fault = "an error: " + game.platform().errors.front();
    // A quit ends the game without a win, so it isn't counted as being stuck.
    if (!outcome.quit && game.screen() != "win" && outcome.fault.empty())
        outcome.fault = "the auto player is stuck on " + game.screen();
    return outcome;
}

} // namespace quillaby::soak
