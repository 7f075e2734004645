#pragma once

#include <string_view>

// What the player carries in level 3, and where to.

namespace quillaby {

// One demand of the bubble, answered by carrying something.
struct Errand {
    std::string_view demand;
    std::string_view source;      // goes blank when it is taken
    std::string_view babyProxy{}; // if Pimsy herself is carried, by her `hitpimsy`
    std::string_view carries{};   // if not, the label of `Dobject`
    std::string_view target{};
    bool touchingIsEnough = false; // the thing need only overlap its target
    std::string_view baby{};       // the holder that answers,
    std::string_view pose{};       // and how
    std::string_view cue{};
    std::string_view handAtSource{}, handAtTarget{};
};

// In the order of the story. The dolls and the makeup come between "h_box" and "h_hmirror".
// clang-format off
inline constexpr Errand errands[] = {
    // She is carried to the mirror, and is shocked by its dust.
    {.demand = "h_pimsy41", .source = "pimsy", .babyProxy = "Dpimsy1", .target = "hitdrop",
     .baby = "pimsy1", .pose = "shock", .cue = "tense",
     .handAtSource = "hand_pimsyclick", .handAtTarget = "hand_dropmirror"},

    // The cloth is never put down: it leaves the finger when the mirror is clean.
    {.demand = "h_cloth", .source = "cloth", .carries = "drag_cloth", .handAtSource = "hand_cloth"},

    // Her wand restores the room.
    {.demand = "h_wand4", .source = "wand", .carries = "drag_wand", .target = "pimsy1.hitpimsy",
     .touchingIsEnough = true, .baby = "pimsy1", .pose = "move stick", .cue = "soundWand"},

    // At the toy box she misses her dolls.
    {.demand = "h_box", .source = "pimsy1", .babyProxy = "Dpimsy", .target = "hitdrop1",
     .baby = "pimsy2", .pose = "finddolls",
     .handAtSource = "hand_box3", .handAtTarget = "hand_drop3"},

    // Made up, she admires herself, and takes her wand back.
    {.demand = "h_hmirror", .source = "hMirror", .carries = "drag_mirror", .target = "pimsy2",
     .baby = "pimsy2", .pose = "Look mirror"},
    {.demand = "h_wand1", .source = "wand", .carries = "drag_wand", .target = "pimsy2.hitpimsy",
     .baby = "pimsy2", .pose = "happywand", .cue = "laugh"},
};
// clang-format on

constexpr const Errand* errandFor(std::string_view demand) {
    for (const Errand& errand : errands)
        if (errand.demand == demand)
            return &errand;
    return nullptr;
}

struct Doll {
    std::string_view name; // also its label on `Dobject`, and its name on the card
    std::string_view path;
    std::string_view place; // moves on a frame when the doll is taken
    std::string_view slot;
    std::string_view target;
};

inline constexpr Doll dolls[] = {
    {"doll1", "box1.box.doll1", "box1.box", "box.inbox.doll.boxdoll1", "box.inbox.doll.boxdoll1"},
    {"doll2", "doll2", "doll2", "box.inbox.doll.boxdoll2", "box.inbox.doll.boxdoll2.bdoll2"},
    {"doll3", "doll3", "doll3", "box.inbox.doll.boxdoll3", "box.inbox.doll.boxdoll3.bdoll3"},
};

constexpr const Doll* dollNamed(std::string_view name) {
    for (const Doll& doll : dolls)
        if (doll.name == name)
            return &doll;
    return nullptr;
}

} // namespace quillaby
