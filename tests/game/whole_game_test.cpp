#include "jewellery/slots.h"
#include "platform/web/web_screen.h"
#include "support/playing.h"

#include <set>

namespace quillaby {
namespace {

// The pieces in all slots of a drawing, however deep they lie, by the names of their slots.
void collectPieces(const Clip& drawing, std::map<std::string_view, std::string_view>& pieces) {
    for (const auto& child : drawing.children())
        collectPieces(*child, pieces);
    if (!drawing.name().empty() && drawing.children().size() == 2)
        pieces[drawing.name()] = drawing.children()[1]->symbolName();
}

class WholeGame : public testing::TestWithParam<int> {};

TEST_P(WholeGame, TapsAloneLeadToTheWinScreenWithAllJewelsWorn) {
    const int seed = GetParam();
    Playing game(seed, seed % 2 ? Size{1280, 768} : Size{1024, 768});
    ASSERT_TRUE(game.playTo("win"));
    game.tick();

    const Globals& state = globals();
    const Ref win = game.root()->youWin;
    const int total = static_cast<int>(state.totalScore1 + state.totalScore2 + state.totalScore3 + state.totalScore4);
    EXPECT_GT(std::min({state.totalScore1, state.totalScore2, state.totalScore3}), 0);
    EXPECT_GT(state.totalScore4, 6500);
    EXPECT_EQ(win->child("finalScore")->text(), std::to_string(total));

    std::map<std::string_view, std::string_view> worn;
    for (std::string_view jewel : {"face.crown", "face.ering1", "face.ering2", "dress.necklace", "rhand.bracelet"}) {
        const Ref drawing = win->child("pimsy.inbaby")->child(jewel);
        EXPECT_TRUE(drawing->visible()) << jewel;
        collectPieces(*drawing, worn);
    }
    for (const Pool& pool : allPools()) {
        for (const Slot& slot : pool.slots) {
            EXPECT_FALSE(slot.isFree()) << slot.value;
            EXPECT_EQ(worn[slot.path.substr(slot.path.find('.') + 1)], pool.symbolOf(slot.piece())) << slot.value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Range(1, 13));

// In each level and hall the room lies at the bottom of every frame, covers the stage and has no clear pixel, so that
// a phone draws nothing beneath it, not even white.
TEST(WholeGameRooms, CoverTheStageAndHaveNoClearPixel) {
    Playing game(1, {800, 480});
    std::set<std::string> rooms;
    const auto check = [&] {
        const std::string screen = game.screen();
        if (!screen.starts_with("level") && !screen.starts_with("hall"))
            return screen == "win";
        const DrawList list = game.shell().draw();
        const Size stage = game.shell().stageSize();
        const DrawItem& room = list.at(0);
        const Matrix& m = room.matrix;
        constexpr float slack = 0.01f; // of the sums of floats
        EXPECT_TRUE(room.image && m.b == 0 && m.c == 0 && room.alpha == 1 && m.tx <= slack && m.ty <= slack &&
                    m.tx + m.a >= stage.width - slack && m.ty + m.d >= stage.height - slack)
            << screen << " at tick " << game.ticks();
        if (room.image && rooms.insert(screen).second) {
            EXPECT_TRUE(WebScreen::hasNoClearPixel(*room.image)) << screen;
        }
        return false;
    };
    ASSERT_TRUE(game.playUntil(check));
    EXPECT_EQ(rooms.size(), 7u);
}

} // namespace
} // namespace quillaby
