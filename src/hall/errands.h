#pragma once

#include "platform/draw_list.h"
#include "state/globals.h"

// What there is to carry in the hall, by the demand that asks for it.

namespace quillaby {

// A star opens its door.
struct StarErrand {
    std::string_view demand;
    std::string_view star;
    bool Globals::*taken;
    std::string_view hand; // while it is carried
    std::string_view dropArea;
    std::string_view doorStar;
    std::string_view waitingPose; // Pimsy's, until the door has opened
};

inline constexpr StarErrand starErrands[] = {
    {"h_star", "star1", &Globals::isStar1, "hand_star", "hitdoor", "doorStar", "lookDdoor"},
    {"h_star2", "star2", &Globals::isStar2, "hand_makeupdoor", "hitmdoor", "doorStar1", "Expnormal_wand"},
    {"h_star3", "star3", &Globals::isStar3, "hand_jdoor", "hitdoor1", "doorStar2", "Expnormal_wand"},
};

// Pimsy is carried from one pose holder to another.
struct Ride {
    std::string_view demand;
    std::string_view touched = "hitpimsy";
    std::string_view from;
    std::string_view proxy = "DpimsyWand";
    std::string_view hand; // while she is carried
    std::string_view dropArea;
    std::string_view to;
    std::string_view pose;

    // A ride to a rug brings the bubble along. A short cut ends at a door, and needs no star.
    Point bubbleAt{};
    float bubbleScaleX = 1;
    std::string_view nextDemand{}; // none if her pose will set it
    bool isShortCut = false;
};

// clang-format off
inline constexpr Ride rides[] = {
    {.demand = "h_pimsy1", .from = "pimsy2", .proxy = "Dbaby", .hand = "hand_pimsydrop",
     .dropArea = "hitpimsydrop", .to = "pimsy7", .pose = "look_door1", .bubbleAt = {441, 234}},

    {.demand = "h_pimsy2", .from = "pimsy2", .hand = "hand_pimsy22",
     .dropArea = "hitPimsy6", .to = "pimsy6", .pose = "Expnormal_wand", .bubbleAt = {679, 234},
     .nextDemand = "h_star2"},

    {.demand = "h_pimsy4", .touched = "pimsy1", .from = "pimsy1", .hand = "hand_pimsy22",
     .dropArea = "hitPimsy6", .to = "pimsy6", .pose = "Expnormal_wand", .bubbleAt = {395, 234}, .bubbleScaleX = -1,
     .nextDemand = "h_star3"},

    {.demand = "h_mpimsy", .from = "pimsy2", .hand = "hand_doll2",
     .dropArea = "hitmdoor", .to = "pimsy", .pose = "mdoor", .isShortCut = true},

    {.demand = "h_jpimsy", .touched = "pimsy1", .from = "pimsy1", .hand = "hand_jroom",
     .dropArea = "hitdoor1", .to = "pimsy6", .pose = "jdoor", .isShortCut = true},
};
// clang-format on

} // namespace quillaby
