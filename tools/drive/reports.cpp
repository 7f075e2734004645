/*
 * Writes the state of a play-through as JSON: the tree of clips, the global fields, the sounds
 * that are playing and a move of the auto player. Each report is built anew from the live game and
 * changes nothing in it. Bounds and volumes are rounded on the way out.
 */
#include "drive/reports.h"

namespace quillaby {

// The macro writes each field under its own name. A field that is missing from this list is
// missing from the report too. It stands in the namespace of `Globals` so that the JSON library
// finds the conversion.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Globals, currentLevel, Paused, startPause, levelup, clickLevelup, isReplayCalled,
                                   babyHappy, pauseHome, gameIsActive, starFlag, musicOff, soundOff, totalScore1,
                                   totalScore2, totalScore3, totalScore4, finalScore, star, starCount, isStar1, isStar2,
                                   isStar3, time2, barPos2, score2, time3, barPos3, score3, time4, barPos4, score4,
                                   dressType, dressColor, isDress, isColor, lipColor, eyeColor, mascaraColor,
                                   shadeColor, blushColor, hairType, isLipstick, isEyeliner, isMascara, isShade,
                                   isBrush, isComb, dropCrown, dropRing, dropNecklace, dropBracelet)

} // namespace quillaby

namespace quillaby::drive {
namespace {

// `steps` is the number of steps in one unit: with 10, 12.34 becomes 123.4, then 123, then 12.3.
double rounded(double value, double steps) {
    return std::round(value * steps) / steps;
}

Json rectOf(const Rect& rect) {
    return {rounded(rect.x, 10), rounded(rect.y, 10), rounded(rect.width, 10), rounded(rect.height, 10)};
}

} // namespace

// Unnamed pictures and areas are left out.
Json treeOf(const Clip& clip) {
    // Made an array from the start, because a default value would be written as null for a clip
    // without children.
    Json children = Json::array();
    // An unnamed clip with children is kept, or the named clips below it would be lost.
    for (const auto& child : clip.children())
        if (!child->name().empty() || !child->symbolName().empty() || !child->children().empty())
            children.push_back(treeOf(*child));
    return {{"name", clip.name()},
            {"symbol", clip.symbolName()},
            {"frame", clip.frame()},
            {"frames", clip.frameCount()},
            {"label", clip.label()},
            {"visible", clip.visible()},
            {"bounds", rectOf(clip.bounds())},
            {"text", clip.text()},
            {"children", std::move(children)}};
}

Json globalsOf(const Playthrough& game) {
    // Before the game has a root, the fields are reported with their starting values.
    const Globals start;
    const Globals& state = game.root() ? globals() : start;
    Json fields = state;
    // The jewel slots become fields beside the others, and one with the same name as a field would
    // replace it.
    fields.update(state.jewelSlots);
    // The controller itself cannot be written down, so only its presence is.
    fields["soundController"] = state.soundController != nullptr;
    fields["GameState"] = game.root() ? game.root()->GameState : "menu";
    return fields;
}

Json soundsOf(const Playthrough& game) {
    Json sounds = Json::array();
    for (const auto& [name, volume] : game.sounds())
        sounds.push_back({{"name", name}, {"volume", rounded(volume, 1000)}});
    return sounds;
}

Json moveOf(const Move& move) {
    // The words stand in the order of `Move::Kind`, which is used as the index.
    constexpr const char* words[] = {"wait", "tap", "move"};
    // The points need no rounding, as the moves already carry whole numbers.
    Json answer = {{"do", words[static_cast<int>(move.kind)]}, {"x", move.at.x}, {"y", move.at.y}};
    if (move.kind == Move::Kind::tap)
        answer.update({{"target", move.target}, {"bounds", rectOf(move.bounds)}});
    return answer;
}

} // namespace quillaby::drive
