/*
 * Runs level 1 as a chain of demands: three wished-for toys, three toys to put away, and at the
 * castle two wonders and the statue. The current demand decides which row of the tables in
 * tasks.cpp answers a tap, a pick-up or a drop, and that row's actions run through asScript().
 * When a reaction ends, its clip calls a check here, which counts it and moves the story on.
 */
#include "levels/level1/step1.h"

#include "stage/stage.h"
#include "state/globals.h"

namespace quillaby {

using namespace level1;

namespace {

constexpr int secondsToPlay = 240;
// Must equal the lengths of orderArray and orderArray1, because the counters decide when a group
// is over.
constexpr int toys = 3;
constexpr int wonders = 2;

// A touch reports the last name of a path.
std::string_view nameIn(std::string_view path) {
    // A path without a dot comes back whole, since npos + 1 wraps to 0; "pimsy1.hitpimsy" gives
    // "hitpimsy".
    return path.substr(path.rfind('.') + 1);
}

} // namespace

void Step1_Quillaby::init() {
    start(secondsToPlay, 1, 0);
    globals().levelup = false;
    globals().babyHappy = false;
    setInitState();
}

// The drop areas and the pause pad are drawn without pointer input.
void Step1_Quillaby::setInitState() {
    for (std::string_view absent : {"pimsy2", "pimsy", "cat1", "cat", "ddoll", "dcar", "dpiano", "mbook", "pimsy4"})
        child(absent)->gotoAndStop("blank");
    currentBaby = child("pimsy1");
    getOrder();
}

// Once she is walking in at the castle's door, the level can no longer be lost.
void Step1_Quillaby::timeOut() {
    if (currentBaby->name() != "pimsy3")
        lose();
}

// The three groups of demands.

std::string_view Step1_Quillaby::drawFrom(Demands& demands) {
    const auto drawn = demands.begin() + stage().random(static_cast<int>(demands.size()));
    // Taken out before erase invalidates the iterator. It views a literal, so it outlives the
    // list's element.
    const std::string_view label = *drawn;
    demands.erase(drawn);
    return label;
}

void Step1_Quillaby::getOrder() {
    if (orderArray.empty())
        return;
    showHint(drawFrom(orderArray));
    if (demand() == "h_piano")
        child("piano")->gotoAndStop(1);
    // A car set going by a tap is parked again; dropping the remote on her will start it from
    // frame 2.
    if (demand() == "h_remote")
        child("car")->gotoAndStop(1);
    hint()->setScaleX(-1);
    setHintPos(211, 156);
}

void Step1_Quillaby::checkComplete() {
    currentBaby->gotoAndStop("normal");
    resetHint();
    // Counts 1 and 2 draw another wish; count 3 finds orderArray used up and goes over to the
    // tidying.
    ++totalToyCount < toys ? getOrder() : getOrder1();
}

void Step1_Quillaby::getOrder1() {
    if (!orderArray1.empty())
        showHint(drawFrom(orderArray1));
}

void Step1_Quillaby::checkComplete1() {
    const bool tidy = ++totalToyCount1 == toys;
    currentBaby->gotoAndStop(tidy ? "Thumbs" : "normal");
    child("hittoybox")->setMouseTarget(!tidy);
    // The clip of the thumbs-up asks for the shelf at its end, so nothing is drawn here.
    if (tidy)
        return;
    resetHint();
    getOrder1();
}

void Step1_Quillaby::getOrder2() {
    child("hitPause")->setMouseTarget(false);
    if (!orderArray2.empty())
        askByHand(drawFrom(orderArray2));
}

void Step1_Quillaby::checkComplete2() {
    currentBaby->gotoAndStop("normal");
    // A count of 1 draws the other wonder; from 2 on the statue is asked for.
    if (++totalToyCount2 >= wonders) {
        askByHand("h_statue");
        return;
    }
    resetHint();
    getOrder2();
}

// No bubble pops for a wonder, so she never grows tense over one.
void Step1_Quillaby::askByHand(std::string_view wonder) {
    hint()->gotoAndStop("end");
    hint()->setVisible(false);
    // The label comes before SetHand, which finds the hand's place from the demand.
    child("hint.hint")->gotoAndStop(wonder);
    pimsyHintCalled = false;
    SetHand();
}

void Step1_Quillaby::openDoor() {
    child("statue")->gotoAndStop(1);
    child("door")->gotoAndStop(3);
    playEffects("doorOpen");
    child("door.door")->gotoAndStop(2);
}

// Hints.

// A toy that she asks for ends its own show, and lies still to be picked up.
void Step1_Quillaby::actHint() {
    if (demand() == "h_piano" || demand() == "h_piano1") {
        child("piano")->gotoAndStop(1);
        soundController().stopSound(SOUND_PIANO);
        soundController().stopSound(SOUND_IPIANO);
    } else if (demand() == "h_car") {
        child("car")->gotoAndStop(1);
        soundController().stopSound(SOUND_CAR);
    }
    Step_Quillaby::actHint();
}

void Step1_Quillaby::SetHand() {
    // A carried load comes first: the hand shows where to drop it, or goes to frame 1 if the
    // errand names no place.
    if (const Errand* errand = carriedErrand())
        errand->handToTarget.empty() ? hand()->gotoAndStop(1) : hand()->gotoAndStop(errand->handToTarget);
    else if (const std::string_view place = handFor(demand()); !place.empty())
        hand()->gotoAndStop(place);
}

// The player's taps.

const Errand* Step1_Quillaby::openErrand() const {
    for (const Errand& errand : errands()) {
        // An errand that names a hand label is open while the hand stands there; the others open
        // once the bubble has popped.
        const bool shown = errand.shownByHand.empty() ? bubbleHasPopped() : hand()->label() == errand.shownByHand;
        if (errand.demand == demand() && shown)
            return &errand;
    }
    return nullptr;
}

const Errand* Step1_Quillaby::carriedErrand() const {
    // The label tells apart errands that share a demand and a proxy, as the two for "h_mbook" do.
    for (const Errand& errand : errands())
        if (errand.demand == demand() && isCarrying(errand.load.proxy) && dragObject->label() == errand.load.label)
            return &errand;
    return nullptr;
}

void Step1_Quillaby::attachDragObject() {
    const Errand* errand = openErrand();
    if (!errand || str != nameIn(errand->take))
        return;
    const Ref proxy = child(errand->load.proxy);
    if (!errand->load.label.empty())
        proxy->gotoAndStop(errand->load.label);
    errand->onPickUp(asScript());
    carry(proxy);
}

void Step1_Quillaby::dropDragObject() {
    const Errand* errand = carriedErrand();
    if (!errand)
        return;
    const auto& [path, byOverlap] = errand->target;
    if (!(byOverlap ? dragObject->hitTest(child(path)) : isUnderPointer(path)))
        return;
    if (isCarrying("Dobject"))
        stopBabySound();
    // The errand is looked up before this, as the lookup needs both the demand and the load. Its
    // onDrop comes last, since it may show the next hint.
    resetHint();
    removeDragObject();
    updateScoreBar();
    errand->onDrop(asScript());
}

void Step1_Quillaby::clickActivity(std::string_view name) {
    for (const TapTask& task : tapTasks()) {
        if (task.demand == demand() && name == nameIn(task.tap)) {
            resetHint();
            updateScoreBar();
            task.onTap(asScript());
            return;
        }
    }
    // Frame 1 means at rest, so a tap during a show does not start it again.
    for (const Plaything& thing : playthings())
        if (name == thing.name && child(name)->frame() == 1 && !thing.isNeededFor(demand()))
            thing.show(asScript());
}

} // namespace quillaby
