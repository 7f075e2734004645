/*
 * Holds the story of level 1 as tables: what is carried where, what a tap answers, which props
 * play when tapped, and where the hand points. Step1_Quillaby looks rows up by the current demand
 * and runs their actions at a pick-up, a drop or a tap. The story moves on where an action shows
 * the next hint, or sends Pimsy into a pose whose clip does so.
 */
#include "levels/level1/tasks.h"

#include "clips/vocabulary.h"

namespace quillaby::level1 {

using namespace script;

namespace {

constexpr Errand::Load baby{"Dpimsy"};
constexpr Errand::Load cat{"Dcat"};

// These loads share one proxy, and the label picks its frame. Errands with the same demand need
// different labels, because carriedErrand compares them.
constexpr Errand::Load thing(std::string_view label) {
    return {"Dobject", label};
}

// The drop counts when the dragged object overlaps the target, wherever the pointer is.
constexpr Errand::Destination touching(std::string_view path) {
    return {path, true};
}

// The drop counts when the pointer is over the target; the outline of the load does not matter.
constexpr Errand::Destination inside(std::string_view path) {
    return {path, false};
}

Action takeAway(std::string_view prop) {
    return child(prop).to("blank");
}

// An area switched on at pick-up has to be switched off in the drop, or it would go on taking
// taps.
Action takesTaps(std::string_view area, bool on = true) {
    return child(area).setMouseTarget(on);
}

Action liftBabyFor(std::string_view area) {
    return all(currentBaby.to("blank"), bubble.hide(), takesTaps(area));
}

// The new holder becomes current before the pose is set; the other way round, the pose would go to
// the place she has left.
Action setBabyDown(std::string_view area, std::string_view poseHolder, Target pose) {
    return all(takesTaps(area, false), makeCurrent(child(poseHolder)), currentBaby.to(std::move(pose)));
}

Action silencePiano() {
    return all(stopSound(SOUND_PIANO), stopSound(SOUND_IPIANO));
}

// With no shownByHand the errand opens when the bubble pops, and with no handToTarget the hand
// goes to frame 1 during the carry. The clip of the playing pose lays the toy back and calls
// checkComplete.
Errand wish(std::string_view asked, std::string_view toy, std::string_view label, Action onPickUp, Action playing) {
    return {.demand = asked,
            .take = toy,
            .load = thing(label),
            .onPickUp = all(takeAway(toy), std::move(onPickUp)),
            .target = touching("pimsy1.hitpimsy"),
            .onDrop = std::move(playing)};
}

// The boxed prop was sent to "blank" at the start of the level and appears at frame 1 on the drop.
// Her look at the box ends in checkComplete1, which counts it.
Errand putAway(std::string_view asked, std::string_view toy, std::string_view label, Action onPickUp,
               std::string_view boxed) {
    return {.demand = asked,
            .take = toy,
            .load = thing(label),
            .onPickUp = all(takeAway(toy), std::move(onPickUp)),
            .handToTarget = "hand_box",
            .target = inside("hittoybox"),
            .onDrop = all(currentBaby.to("look_box"), child(boxed).to(1))};
}

} // namespace

// For "h_doll", a tap on the doll after the bubble has popped blanks it and carries "Dobject" at
// "drag_doll". Dropped on "pimsy1.hitpimsy", it starts the toy sound and the pose "doll"; after
// four passes the clip puts the doll back to frame 1 and calls checkComplete.
std::span<const Errand> errands() {
    // Static, because callers keep pointers to the rows. Two rows share "h_mbook": the first opens
    // with the bubble, the second when the reading clip moves the hand to "pick_book1".
    static const Errand story[] = {
        // Pimsy wishes for each toy in turn, then wants it put away.
        wish("h_doll", "doll", "drag_doll", all(), all(cue("toySound"), currentBaby.to("doll"))),
        wish("h_piano", "piano", "drag_piano", all(), currentBaby.to("piano")),
        wish("h_remote", "remote", "drag_remote", silencePiano(), all(currentBaby.to("remote"), child("car").to(2))),
        putAway("h_doll1", "doll", "drag_doll", stopSound(SOUND_CAR), "ddoll"),
        putAway("h_piano1", "piano", "drag_piano", silencePiano(), "dpiano"),
        putAway("h_car", "car", "drag_car", stopSound(SOUND_CAR), "dcar"),

        // She looks for a book at the shelf. It is a dull one, so she phones her friend.
        {.demand = "h_shelf",
         .take = "pimsy1.hitpimsy",
         .load = baby,
         .onPickUp = liftBabyFor("hitdrop"),
         .handToTarget = "hand_pimsydrop",
         .target = inside("hitdrop"),
         .onDrop = all(setBabyDown("hitdrop", "pimsy", "Book search"), bubble.setScaleX(1))},
        {.demand = "h_mobile",
         .take = "mobile",
         .load = thing("drag_mobile"),
         .onPickUp = takeAway("mobile"),
         .target = touching("pimsy.hitpimsy"),
         .onDrop = currentBaby.to("Dialphone")},

        // The cat has come in, and they play ball.
        {.demand = "h_pimsy1",
         .take = "pimsy.hitpimsy",
         .load = baby,
         .onPickUp = liftBabyFor("hitdrop1"),
         .handToTarget = "hand_pimsydrop1",
         .target = inside("hitdrop1"),
         .onDrop = all(setBabyDown("hitdrop1", "pimsy2", "normal"), bubble.setScaleX(-1), showHint("h_katty1"),
                       setHintPos(379, 212))},
        {.demand = "h_katty1",
         .take = "cat",
         .load = cat,
         .onPickUp = all(takeAway("cat"), child("ball").show(), takesTaps("hitdrop")),
         .handToTarget = "hand_kattydrop",
         .target = touching("hitdrop"),
         .onDrop = all(child("cat1").to("normal"), currentBaby.to("normal"), takesTaps("hitdrop", false),
                       showHint("h_ball2"))},
        {.demand = "h_ball2",
         .take = "ball",
         .load = thing("drag_ball"),
         .onPickUp = takeAway("ball"),
         .handToTarget = "hand_kattydrop",
         .target = inside("cat1"),
         .onDrop = currentBaby.to("Play ball")},

        // The ball has knocked the mystery book down. She reads it in bed, and has it put back.
        {.demand = "h_bedPimsy",
         .take = "pimsy2.hitpimsy",
         .load = baby,
         .onPickUp = liftBabyFor("hitdrop21"),
         .handToTarget = "hand_bed",
         .target = inside("hitdrop21"),
         .onDrop = all(setBabyDown("hitdrop21", "pimsy4", "normal"), setHintPos(559, 154), showHint("h_mbook"))},
        {.demand = "h_mbook",
         .take = "mbook",
         .load = thing("drag_mbook"),
         .onPickUp = takeAway("mbook"),
         .target = touching("pimsy4"),
         .onDrop = all(takesTaps("hitPause"), currentBaby.to("pageturn"))},
        {.demand = "h_mbook",
         .shownByHand = "pick_book1",
         .take = "hitBook",
         .load = thing("drag_mbook1"),
         .onPickUp = all(currentBaby.to("normal"), takesTaps("hitBook", false), takesTaps("hitRack")),
         .handToTarget = "drop_book1",
         .target = touching("hitRack"),
         .onDrop = all(takesTaps("hitRack", false), child("mysterybook").show(), currentBaby.to("normal"),
                       setHintPos(559, 154), showHint("pimsy_sleep"))},

        // In her dream she walks in at the castle's door.
        {.demand = "h_pimsy2",
         .take = "pimsy2.hitpimsy",
         .load = baby,
         .onPickUp = liftBabyFor("hitdrop3"),
         .handToTarget = "hand_entry",
         .target = inside("hitdrop3"),
         .onDrop = all(takesTaps("hitdrop3", false), makeCurrent(child("pimsy3")), cue("appear"),
                       currentBaby.playFrom(2), child("gameBar").to("endFrame"))},
    };
    return story;
}

// Unlike an errand, a task does not wait for the bubble to pop: clickActivity compares just the
// demand and the last name of the path, so "lion.l1" is answered by "l1".
std::span<const TapTask> tapTasks() {
    // With the demand blank, a second tap during the reaction finds no row.
    static const Action answered = demand.to("blank");
    static const TapTask story[] = {
        {"h_read", "pimsy.hitpimsy", all(answered, currentBaby.to("read book"))},
        {"pimsy_sleep", "pimsy4.hitpimsy",
         all(answered, takesTaps("hitPause"), takesTaps("clock", false), takesTaps("butterfly1", false),
             takesTaps("butterfly2", false), takesTaps("butterfly3", false), currentBaby.to("go_sleep"),
             child("cloth").to(2), cue("sleep"))},

        // The lion stays the demand until she has said "wow"; the running fountain has no `l1` to tap again.
        {"h_lion", "lion.l1", all(child("lion").to(2), cue("fountainSound"), currentBaby.to("looklion"))},
        {"h_soldier", "soldier",
         all(answered, child("soldier").to(2), child("soldier1").to(2), currentBaby.to("looksoldier"))},
        {"h_statue", "statue",
         all(answered, child("statue").playFrom(2), child("door").to(2), cue("sparkling"),
             child("door.sprinkle1").playFrom(2), currentBaby.to("excited"))},
    };
    return story;
}

// A show moves its prop off frame 1, and clickActivity starts one only from there. The demands
// listed last keep a prop still while an errand needs it.
std::span<const Plaything> playthings() {
    const auto plays = [](std::string_view prop, std::string_view key) { return all(child(prop).to(2), cue(key)); };
    // The car goes to frame 3 here, because frame 2 is the drive that the remote steers.
    static const Plaything things[] = {
        {"car", child("car").to(3), {"h_remote", "h_car"}},
        {"piano", plays("piano", "ipiano"), {"h_piano", "h_piano1"}},
        {"ball", plays("ball", "ballToss"), {"h_ball2"}},
        {"clock", plays("clock", "meow")},
        {"butterfly1", plays("butterfly1", "shake")},
        {"butterfly2", plays("butterfly2", "shake")},
        {"butterfly3", plays("butterfly3", "shake")},
    };
    return things;
}

// Empty for a demand without a place, such as "h_doll"; SetHand then leaves the hand where it is.
std::string_view handFor(std::string_view asked) {
    constexpr std::pair<std::string_view, std::string_view> places[] = {
        {"h_shelf", "hand_pimsy11"}, {"h_read", "hand_pimsy"}, {"h_mobile", "hand_mobile"},
        {"h_mbook", "hand_mbook"},   {"h_lion", "hand_lion"},  {"h_soldier", "hand_soldier"},
        {"h_statue", "hand_statue"},
    };
    for (const auto& [label, place] : places)
        if (label == asked)
            return place;
    return {};
}

} // namespace quillaby::level1
