/*
 * Runs the shell and the linked-in game on the headless platform, and plays it by touches and
 * ticks. The auto player reads the game, performs one move and lets one tick pass, over and over.
 * The reports on screen, host and sounds are read from the live objects at each call, and have an
 * answer for the time before the game has a root.
 */
#include "drive/playthrough.h"

#include "game/container.h"
#include "game/game_class.h"
#include "levels/skeleton/step.h"
#include "platform/native/files.h"
#include "stage/pack_file.h"
#include "stage/picking.h"

#include <stdexcept>

namespace quillaby::drive {
namespace {

std::shared_ptr<const Pack> loadPack(const std::string& name) {
    // A missing file is read as empty bytes, so it ends in the same error as a damaged one.
    auto pack = readPack(mapFile(executableFolder() / name).value_or(SharedBytes()));
    if (!pack)
        throw std::runtime_error("cannot read " + (executableFolder() / name).string());
    return std::make_shared<Pack>(std::move(*pack));
}

// The game is linked in, so that the driver can look into it.
std::optional<Module> loadLinkedGame(const std::string& name) {
    // A missing game pack is reported as no module and does not throw, unlike in `loadPack`.
    auto pack = mapFile(executableFolder() / (name + ".pack"));
    if (!pack)
        return std::nullopt;
    // The entry point is found by name here, and a name other than "Quillaby" gives null.
    return Module{name, std::move(*pack),
                  [](const std::string& entry) { return entry == "Quillaby" ? &gameClass : nullptr; }};
}

} // namespace

std::shared_ptr<const Pack> shellPack() {
    // Read at the first call and shared from then on. If the reading throws, nothing is kept and
    // the next call tries again.
    static const auto pack = loadPack("shell.pack");
    return pack;
}

std::shared_ptr<const Pack> gamePack() {
    static const auto pack = loadPack("Quillaby.pack");
    return pack;
}

Playthrough::Playthrough(std::uint64_t seed, Size screen) {
    // The platform is filled in before the shell is made, because the shell's constructor already
    // receives it.
    platform_.seed = seed;
    platform_.screen = screen;
    platform_.loader = loadLinkedGame;
    shell_ = std::make_unique<Shell>(platform_, shellPack());
}

void Playthrough::tick(int count) {
    // Ticks left over after the game has quit are dropped, and `ticks_` does not count them.
    for (; count > 0 && !platform_.hasQuit; --count) {
        ++ticks_;
        platform_.passTime();
        shell_->tick();
    }
}

void Playthrough::tap(Point at) {
    // Both touches fall between two ticks, so no game time passes while the finger is down.
    touch(Touch::Phase::down, at);
    touch(Touch::Phase::up, at);
}

void Playthrough::back() {
    // When the shell has no use for the back key, the app quits.
    if (!shell_->back())
        platform_.quit();
}

void Playthrough::perform(const Move& move) {
    if (move.kind == Move::Kind::tap)
        tap(move.at);
    else if (move.kind == Move::Kind::move)
        touch(Touch::Phase::move, move.at);
}

void Playthrough::playOneTick() {
    // The move is chosen from the state before the tick, and the tick then lets the game respond
    // to it.
    perform(nextMove(*this));
    tick();
}

bool Playthrough::play(std::string_view wanted, int maxTicks) {
    // At most `maxTicks` ticks are played, and none if the wanted screen is already there. The
    // check after the loop also catches a screen reached by the very last tick.
    for (; maxTicks > 0 && screen() != wanted && !platform_.hasQuit; --maxTicks)
        playOneTick();
    return screen() == wanted;
}

Skeleton* Playthrough::host() const {
    if (!root())
        return nullptr;
    // A container holds the level as its step. Without one, the host is the hall.
    const auto* container = root()->container.as<Container_Quillaby>();
    return (container ? container->step : root()->selectionscreen).as<Skeleton>();
}

std::string Playthrough::screen() const {
    if (!root())
        return "loading";
    const std::string level = std::to_string(globals().currentLevel);
    // The cast tells a level from the hall, since `host` may return either. With currentLevel 2
    // the answer is "level2", or "panel2" once the level-up clip has the label "end".
    if (const auto* step = dynamic_cast<Step_Quillaby*>(host()))
        return (step->levelUp()->label() == "end" ? "panel" : "level") + level;
    if (root()->selectionscreen)
        return "hall" + level;
    if (root()->tutorial)
        return "intro" + level;
    return root()->youWin ? "win" : root()->youLose ? "lose" : "menu";
}

Ref Playthrough::at(Point point) const {
    return pick(shell_->stage().root(), point);
}

std::vector<HeardSound> Playthrough::sounds() const {
    std::vector<HeardSound> heard;
    if (!root())
        return heard;
    const auto add = [&](std::span<const SoundEntry> table, std::span<const std::optional<CustomSound>> slots) {
        // The id of an entry is its index among the slots, so each entry of the table needs a
        // filled slot.
        for (const SoundEntry& entry : table)
            if (slots[entry.id]->isPlaying())
                heard.push_back({entry.name, slots[entry.id]->volume()});
    };
    add(musicTable(), soundController().musics);
    add(effectTable(), soundController().sounds);
    return heard;
}

} // namespace quillaby::drive
