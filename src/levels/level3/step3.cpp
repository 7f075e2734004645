#include "levels/level3/step3.h"

#include "clips/painter.h"
#include "levels/level3/makeup_tools.h"
#include "state/globals.h"

// Level 3's start, its share of the frame step, and its other pictures of Pimsy.

namespace quillaby {
namespace {

constexpr int cheerSteps = 20;

// In between, the wall mirror is off the wall: coming close, being rubbed, or going back.
constexpr int mirrorLeavesWall = 2;
constexpr int mirrorReachesWall = 9;

} // namespace

void Step3_Quillaby::init() {
    Globals& state = globals();
    start(state.time3, state.barPos3, state.score3);
    state.levelup = false;
    state.babyHappy = false;
    setInitState();
    setMirrorVisibility();
}

void Step3_Quillaby::setInitState() {
    for (SoundId hallFire : {SOUND_AAG1, SOUND_AAG2})
        soundController().sounds[hallFire]->setVolume(0);
    for (std::string_view notYetSeen : {"pimsy1", "pimsy2", "babyZoom", "wand", "mirror"})
        child(notYetSeen)->gotoAndStop("blank");
    for (std::string_view dropArea : {"hitdrop", "hitdrop1"})
        child(dropArea)->setMouseTarget(false);
    for (const MakeupTool& tool : makeupTools)
        child(tool.hitArea)->setMouseTarget(false);

    currentBaby = child("pimsy");
    strikePose("Expnormalwand");
    showHint("h_pimsy41");
    setHintPos(386, 130);
}

void Step3_Quillaby::timeOut() {
    if (!isAtFinalPose())
        lose();
}

void Step3_Quillaby::stepTimers() {
    if (isHappy && ++happyCnt >= cheerSteps)
        endCheer();
    if (showGlow1)
        toolPulse.step(glowArr);
}

void Step3_Quillaby::babyReaction() {
    if (const int frame = child("mirror")->frame(); frame < mirrorLeavesWall || frame > mirrorReachesWall)
        Step_Quillaby::babyReaction();
}

// Poses.

// Her reflection takes the pose at once, so that it starts in step with her.
void Step3_Quillaby::strikePose(std::string_view pose) {
    currentBaby->gotoAndStop(pose);
    setDressVisibility();
    setMirrorVisibility();
}

// She claps or laughs until `endCheer`.
void Step3_Quillaby::cheer(std::string_view pose, std::string_view cue) {
    strikePose(pose);
    playEffects(cue);
    isHappy = true;
}

// If she has left the pose she cheered in, the timer waits until she shows one that it ends.
void Step3_Quillaby::endCheer() {
    const std::string_view pose = currentBaby->label();
    if (pose != "clap" && pose != "clap1" && pose != "laughZoom")
        return;
    soundController().stopSound(SOUND_LAUGH);
    soundController().stopSound(SOUND_CLAP);
    isHappy = false;
    happyCnt = 0;

    if (pose == "clap") { // for the last doll: the box opens on the makeup
        strikePose("look_down1");
        child("box.inbox")->gotoAndStop("opening");
        playEffects("boxOpen");
    } else if (pose == "clap1") { // for her new look, which she wants to see
        strikePose("normal");
        showHint("h_hmirror");
        setHintPos(232, 174);
    } else { // she laughed at the tickling brush
        strikePose("normalzoom");
        busy = false;
    }
}

// Her other pictures.

void Step3_Quillaby::setMirrorVisibility() {
    const Ref mirror = child("mirror");
    const Ref reflection = child("mpimsy");
    const bool onTheWall = mirror->frame() == 1 || mirror->label() == "end";
    const bool inFrontOfIt = currentBaby == child("pimsy1") && currentBaby->visible();
    reflection->gotoAndStop(onTheWall && inFrontOfIt ? currentBaby->label() : "blank");
    paintDress(reflection->find("inbaby"));

    // Close up, the glass shows her as she stands, frame for frame.
    const Ref closeUp = mirror->find("inmirror.reflection.inbaby");
    if (!closeUp)
        return;
    paintDress(closeUp);
    if (const Ref her = child("pimsy1"); her->label() == "normal")
        closeUp->gotoAndStop(her->child("inbaby")->frame());
}

// Her close-up keeps her new hair also while it shrinks back, when she is no longer the one painted.
void Step3_Quillaby::setDressVisibility() {
    Step_Quillaby::setDressVisibility();
    const PlayerLook& look = globals();
    const Ref face = babyZoom()->find("pimsy.inbaby.face");
    if (!face || !look.isComb || look.hairType.empty())
        return;
    face->gotoIfLabelled(look.hairType);
    for (std::string_view jewel : {"crown", "ering1", "ering2"})
        face->find(jewel)->setVisible(false);
}

void Step3_Quillaby::setDragBaby() {
    paintCarriedBaby(kind, child("Dpimsy"));
}

void Step3_Quillaby::setHintBaby() {
    paintHintBaby(kind, hint());
}

} // namespace quillaby
