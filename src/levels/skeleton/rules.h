#pragma once

#include "clips/host_kind.h"

#include <string_view>

namespace quillaby {

// The constants by which the hall and the levels differ. Delays are in frame steps.
struct Rules {
    HostKind kind;
    std::string_view symbol;
    int level = 0; // none for the hall
    int hintDelay = 6;
    int idleStep = 70;
    int barStep = 4; // frames for each 100 points
    int levelUpDelay = 12;
    int bonusFactor = 7; // points for each second left
    int bonusCapOffset = 80;
    int threeStarsAbove = 30; // seconds left
    int twoStarsAbove = 15;
    float parkedAt = -700;
    bool hidesSystemPointer = false;
    std::string_view babyProxy = "Dpimsy"; // she is silent while it is carried
    bool showsBubbleAtOnce = true;         // a new demand's bubble stands until it pops; otherwise it appears then
    bool stopsCryWithVoices = true;        // the cry is among the voices that a drop silences
};

inline constexpr Rules hallRules{.kind = Hall, .symbol = "SelectionScreen_Quillaby", .babyProxy = "Dbaby"};

inline constexpr Rules level1Rules{.kind = Level1,
                                   .symbol = "Step1_Quillaby",
                                   .level = 1,
                                   .hintDelay = 4,
                                   .barStep = 5,
                                   .levelUpDelay = 6,
                                   .showsBubbleAtOnce = false,
                                   .stopsCryWithVoices = false};

inline constexpr Rules level2Rules{
    .kind = Level2, .symbol = "Step2_Quillaby", .level = 2, .bonusCapOffset = 70, .hidesSystemPointer = true};

inline constexpr Rules level3Rules{
    .kind = Level3, .symbol = "Step3_Quillaby", .level = 3, .idleStep = 60, .barStep = 5, .hidesSystemPointer = true};

inline constexpr Rules level4Rules{.kind = Level4,
                                   .symbol = "Step4_Quillaby",
                                   .level = 4,
                                   .hintDelay = 5,
                                   .barStep = 2,
                                   .levelUpDelay = 18,
                                   .bonusFactor = 10,
                                   .bonusCapOffset = 75,
                                   .threeStarsAbove = 50,
                                   .twoStarsAbove = 25,
                                   .parkedAt = -500,
                                   .hidesSystemPointer = true,
                                   .babyProxy = ""};

} // namespace quillaby
