/*
 * Steps a play-through tick by tick, with the auto player making the moves or with nobody playing.
 * The waiting methods test their condition before each tick and again at the end, so one that
 * comes true on the final tick counts. The condition must therefore bear repeated calls.
 */
#include "support/playing.h"

namespace quillaby {

Playing::~Playing() {
    EXPECT_THAT(platform().misses, testing::IsEmpty());
}

bool Playing::playUntil(const std::function<bool()>& holds, int maxTicks) {
    for (; maxTicks > 0 && !holds(); --maxTicks) {
        const drive::Move move = drive::nextMove(*this);
        if (move.kind == drive::Move::Kind::tap) {
            const bool inJewelEditor = host() && host()->find("zoomJewel")->frame() > 1;
            // The limits lie a tenth below 60 and 44, which leaves room for rounding.
            EXPECT_GE(std::min(move.bounds.width, move.bounds.height), inJewelEditor ? 43.9f : 59.9f)
                << move.target << " on " << screen();
        }
        perform(move);
        tick();
    }
    return holds();
}

bool Playing::playTo(std::string_view wanted) {
    return playUntil([&] { return screen() == wanted; }, 40'000);
}

bool Playing::waitUntil(const std::function<bool()>& holds, int maxTicks) {
    for (; maxTicks > 0 && !holds(); --maxTicks)
        tick();
    return holds();
}

void Playing::tapOn(const Ref& target) {
    const drive::Move move = drive::tap(target);
    EXPECT_TRUE(move) << "no touch reaches '" << target->name() << "' on " << screen();
    perform(move);
    tick();
}

std::optional<double> Playing::volumeOf(std::string_view sound) const {
    for (const auto& [name, volume] : sounds())
        if (name == sound)
            return volume;
    // Not playing differs from playing at 0, so hears() is true for a listed sound whose volume is
    // 0.
    return std::nullopt;
}

} // namespace quillaby
