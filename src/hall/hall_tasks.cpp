#include "hall/errands.h"
#include "hall/selection_screen.h"

// What the child does in the hall, and what comes of it.
//
// Before level 2: light the lamps, open the trapdoor, call Pimsy down, carry her to the dress door, bring its star.
// Before level 3: tap her to wave the wand, carry her to the makeup door, bring its star.
// Before level 4: carry her to the jewellery door, bring its star.

namespace quillaby {
namespace {

constexpr Glow gf{.color = 0x00ff00, .blur = 10, .strength = 3, .quality = 3}; // around the wanted star

// Where the hand points while nothing is carried.
struct Pointing {
    std::string_view demand;
    std::string_view hand;
};

constexpr Pointing pointings[] = {
    {"h_updoor", "hand_updoor"}, {"h_pimsy21", "hand_pimsy21"}, {"h_pimsyclick", "hand_pimsy2"},
    {"h_mpimsy", "hand_pimsy2"}, {"h_pimsy4", "hand_frpimsy"},  {"h_jpimsy", "hand_frpimsy"},
};

template <class Rule, std::size_t count>
const Rule* ruleFor(const Rule (&table)[count], std::string_view demand) {
    const Rule* rule = std::ranges::find(table, demand, &Rule::demand);
    return rule == std::end(table) ? nullptr : rule;
}

} // namespace

// Hints.

void SelectionScreen_Quillaby::actHint() {
    if (const StarErrand* errand = ruleFor(starErrands, demand())) {
        const Ref star = child(errand->star);
        star->setFilters({.glow = gf});
        playEffects("starGlow");
        star->gotoAndStop(1);
        star->child("star")->gotoAndPlay(2);
        child("updoor")->setMouse(false);
    }
    Skeleton::actHint();
}

void SelectionScreen_Quillaby::SetHand() {
    const auto pointBy = [this](const auto& table) {
        if (const auto* rule = ruleFor(table, demand()))
            hand()->gotoAndStop(rule->hand);
    };
    if (!dragObject)
        pointBy(pointings);
    else if (isCarrying("Dstar"))
        pointBy(starErrands);
    else
        pointBy(rides);
}

// Taps.

void SelectionScreen_Quillaby::clickActivity(std::string_view name) {
    for (int number = 1; number <= lamps; ++number)
        if (name == lampPad(number)->name() && lampGlows(number))
            lightLamp(number);

    for (const StarErrand& errand : starErrands) {
        if (name == errand.star && child(name)->frame() == 1) {
            child(name)->gotoAndStop(2);
            playEffects("shake");
        }
    }

    if (name == "hitupdoor" && demand() == "h_updoor") {
        openTrapdoor();
    } else if (name == "hitpimsy" && demand() == "h_pimsy21") {
        grantWish("pimsy", "Pimsy down stairs");
    } else if (name == "hitpimsy" && demand() == "h_pimsyclick" && hint()->label() == "end") {
        playEffects("soundWand");
        grantWish("pimsy2", "movestick");
    }
}

void SelectionScreen_Quillaby::lightLamp(int number) {
    lamp(number)->child("lamp")->gotoAndStop(1);
    lamp(number)->gotoAndPlay(2);
    lampPad(number)->setMouse(false);
    playEffects("fireLow");
    if (++lampCount == lamps) {
        soundController().stopSound(SOUND_AAG1);
        playEffects("fireHigh");
        child("patch")->gotoAndPlay(2);
    }
    updateScoreBar();
}

void SelectionScreen_Quillaby::openTrapdoor() {
    // The hand points here before the bubble pops. A pop after the tap would show an empty bubble.
    hintBubble = false;
    hintCount = 0;

    clearDemand();
    child("hitupdoor")->setMouse(false);
    child("updoor")->setMouse(false);
    child("updoor")->gotoAndPlay(2);
    playEffects("swish");
    updateScoreBar();
}

void SelectionScreen_Quillaby::grantWish(std::string_view holder, std::string_view pose) {
    clearDemand();
    child(holder)->gotoAndStop(pose);
    updateScoreBar();
}

void SelectionScreen_Quillaby::clearDemand() {
    child("hint.hint")->gotoAndStop("blank");
    resetHint();
}

// Carrying.

void SelectionScreen_Quillaby::attachDragObject() {
    if (hint()->label() != "end")
        return;
    if (const StarErrand* errand = ruleFor(starErrands, demand()); errand && str == errand->star)
        pickStar(*errand);
    else if (const Ride* ride = ruleFor(rides, demand()); ride && str == ride->touched)
        pickPimsy(*ride);
}

// A star need only touch its door; Pimsy must be set down where the finger is.
void SelectionScreen_Quillaby::dropDragObject() {
    if (const StarErrand* errand = ruleFor(starErrands, demand())) {
        if (dragObject->hitTest(child(errand->dropArea)))
            placeStar(*errand);
    } else if (const Ride* ride = ruleFor(rides, demand()); ride && isUnderPointer(ride->dropArea)) {
        setPimsyDown(*ride);
    }
}

void SelectionScreen_Quillaby::pickStar(const StarErrand& errand) {
    for (const StarErrand& each : starErrands) {
        const Ref star = child(each.star);
        star->setMouse(false);
        star->setFilters({});
        star->gotoAndStop(1);
        star->child("star")->gotoAndStop(1);
    }
    child(errand.star)->child("star")->gotoAndStop("blank");
    soundController().stopSound(SOUND_GLOW);
    globals().*errand.taken = true;
    child("Dstar")->gotoAndStop(errand.star);
    carry(child("Dstar"));
}

// From here on the pass plays itself to its end, and the pause button is covered.
void SelectionScreen_Quillaby::placeStar(const StarErrand& errand) {
    child("hitPause")->setMouse(true);
    glowCount = 0;
    resetHint();
    const Ref doorStar = child(errand.doorStar);
    doorStar->setVisible(true);
    doorStar->child("dstar")->gotoAndPlay(2);
    doorStar->child("flames")->gotoAndPlay(2);
    currentBaby->gotoAndStop(errand.waitingPose);
    setDressVisibility();
    removeDragObject();
    updateScoreBar();
}

void SelectionScreen_Quillaby::pickPimsy(const Ride& ride) {
    child(ride.from)->gotoAndStop("blank");
    if (!ride.isShortCut) {
        hint()->setVisible(false);
        child(ride.dropArea)->setMouse(true);
    }
    carry(child(ride.proxy));
}

void SelectionScreen_Quillaby::setPimsyDown(const Ride& ride) {
    removeDragObject();
    updateScoreBar();
    if (ride.isShortCut) {
        walkThrough(ride.to, ride.pose);
        return;
    }
    child(ride.dropArea)->setMouse(false);
    showPimsy(ride.to, ride.pose);
    hint()->setScaleX(ride.bubbleScaleX);
    hint()->setPosition(ride.bubbleAt);
    if (!ride.nextDemand.empty())
        showHint(ride.nextDemand);
}

// She goes on in this holder, and what she wished for until now is done.
void SelectionScreen_Quillaby::showPimsy(std::string_view holder, std::string_view pose) {
    resetHint();
    currentBaby = child(holder);
    currentBaby->gotoAndStop(pose);
    setDressVisibility();
}

// The doors.

void SelectionScreen_Quillaby::lookDoor1() {
    showPimsy("pimsy7", "normal");
    showHint("h_star");
}

void SelectionScreen_Quillaby::openLeaves(std::string_view door) {
    playEffects("door");
    for (std::string_view leaf : {"leftd", "rightd"})
        child(door)->child(leaf)->gotoAndStop(2);
}

void SelectionScreen_Quillaby::openDoor3() {
    child("door3")->gotoAndStop(3);
    openLeaves("door3");
}

void SelectionScreen_Quillaby::door1Done() {
    child("door.sprinkle1")->setVisible(false);
    walkThrough("pimsy7", "ddoor");
}

void SelectionScreen_Quillaby::door2Done() {
    child("door2.sprinkle1")->setVisible(false);
    child("door2.sprinkle2")->setVisible(false);
    walkThrough("pimsy6", "mdoor");
}

void SelectionScreen_Quillaby::door3Done() {
    clearDemand();
    walkThrough("pimsy6", "jdoor");
    updateScoreBar();
}

void SelectionScreen_Quillaby::walkThrough(std::string_view holder, std::string_view walk) {
    playEffects("appear");
    showPimsy(holder, walk);
}

} // namespace quillaby
