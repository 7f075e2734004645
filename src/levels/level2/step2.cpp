#include "levels/level2/step2.h"

#include "clips/painter.h"
#include "state/globals.h"

// The frame of level 2: its start and end, its glows, the genie's bubble and the hand.

namespace quillaby {
namespace {

constexpr int barFillDelay = 4;
constexpr int genieHintDelay = 4;

struct Pointing {
    std::string_view demand;
    std::string_view carrying;
    std::string_view hand;
};

constexpr Pointing pointings[] = {
    {"h_broom", "", "hand_broom"},
    {"h_pimsy", "Dpimsy", "hand_pimsydrop21"},
    {"h_cupboard", "", "hand_cupboard"},
    {"h_cupboard1", "", "hand_pimsy111"},
    {"h_genie", "", "hand_genie"},
    {"h_wand", "", "ginie_stick"},
    {"h_wand", "drag_wand", "hand_wanddrop"},
    {"h_pimsy33", "Dpimsy", "hand_pimsydropc"},
};

} // namespace

void Step2_Quillaby::init() {
    Globals& state = globals();
    start(state.time2, state.barPos2, state.score2);
    state.levelup = false;
    state.babyHappy = false;
    setInitState();
}

// The opening view starts the story when it has played.
void Step2_Quillaby::setInitState() {
    for (std::string_view absent : {"genie", "pimsy", "pimsy1", "pimsy2", "wand"})
        child(absent)->gotoAndStop("blank");
    for (std::string_view area : {"hit1", "hit2", "hit3", "hit4", "hitdrop", "hitcupboard"})
        child(area)->setMouseTarget(false);
    currentBaby = child("pimsy");
    child("roomview")->gotoAndPlay(2);
    cupboard()->gotoAndStop(2);
}

void Step2_Quillaby::timeOut() {
    isAtFinalPose() ? ShowLevelUp() : lose();
}

void Step2_Quillaby::stepTasks() {
    if (showGlow)
        pulse_.step(glowArr);
    if (barFilling)
        countDown1();
    popWhenDue(ghint(), charhintBubble, charhintCount, genieHintDelay);
}

void Step2_Quillaby::updateScoreBar() {
    Step_Quillaby::updateScoreBar();
    barFilling = globals().babyHappy = true;
}

// It counts on the counter of the level-up delay, which so begins only once the bar has filled.
void Step2_Quillaby::countDown1() {
    if (++timeCounter1 != barFillDelay)
        return;
    timeCounter1 = 0;
    barFilling = globals().babyHappy = false;
}

// What is asked for, and how it is shown.

std::string_view Step2_Quillaby::openDemand() const {
    if (pickDress)
        return atPalette;
    if (ghint()->label() == "end")
        return genieDemand();

    // These two have no bubble: they stand for as long as there is something to take.
    const std::string_view wish = demand();
    const bool stands = wish == "h_cardboard" ? showGlow || dragObject
                        : wish == "h_dress1"  ? !globals().isDress
                                              : hint()->label() == "end";
    return stands ? wish : "";
}

std::string_view Step2_Quillaby::carried() const {
    return isCarrying("Dobject") ? dragObject->label() : dragObject->name();
}

void Step2_Quillaby::SetHand() {
    for (const Pointing& pointing : pointings)
        if (pointing.demand == openDemand() && pointing.carrying == carried())
            hand()->gotoAndStop(pointing.hand);
}

void Step2_Quillaby::showGHint(std::string_view label) {
    charhintBubble = true;
    ghint()->setVisible(true);
    ghint()->child("hint")->gotoAndStop(label);
}

void Step2_Quillaby::resetGHint() {
    ghint()->setVisible(false);
    ghint()->gotoAndStop(1);
    ghint()->child("hint")->gotoAndStop("blank");
    hand()->gotoAndStop(1);
}

// Glows.

Filters Step2_Quillaby::greenGlow(float blur, float strength, int quality) {
    return {.glow = Glow{.color = GlowPulse::green, .blur = blur, .strength = strength, .quality = quality}};
}

void Step2_Quillaby::setFilters(const Ref& parent, const Names& names, const Filters& filters) {
    for (std::string_view name : names)
        parent->child(name)->setFilters(filters);
}

void Step2_Quillaby::startPulse(const Ref& parent, const Names& names) {
    glowArr.clear();
    for (std::string_view name : names)
        if (!name.empty())
            glowArr.push_back(parent->child(name));
    showGlow = true;
}

void Step2_Quillaby::setGlow() {
    startPulse(*this, cards);
}

void Step2_Quillaby::setGlow1() {
    setFilters(cupboard(), dresses, greenGlow(5, 3, 3));
}

// Choosing takes as long as it takes: the clock is held.
void Step2_Quillaby::butterFlyGlow() {
    startPulse(butterfly(), colours);
    pauseTime = true;
}

// The look.

void Step2_Quillaby::setDragBaby() {
    paintCarriedBaby(kind, child("Dpimsy"));
}

void Step2_Quillaby::setHintBaby() {
    paintHintBaby(kind, hint());
}

void Step2_Quillaby::RemoveTint() {
    child("pimsy1")->setTint(0x993300, 0);
}

} // namespace quillaby
