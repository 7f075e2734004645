#include "levels/level3/errands.h"
#include "levels/level3/makeup_tools.h"
#include "levels/level3/step3.h"
#include "state/globals.h"

// The makeup zoom. Whatever starts a clip here sets `busy`, and the end of that clip clears it.

namespace quillaby {
namespace {

// Clear takes back all the points of a tool, but not all of its five frames on the bar.
constexpr int pointsPerTool = 100;
constexpr int barFramesTakenBack = 2;

} // namespace

// Opening and closing.

void Step3_Quillaby::openZoom() {
    busy = true;
    pauseTime = true;
    babyZoom()->gotoAndStop(1);
    currentBaby->setVisible(false);
    currentBaby = babyZoom()->child("pimsy");
    strikePose("normalzoom");
    babyZoom()->gotoAndPlay(2);
    for (const MakeupTool& tool : makeupTools)
        child(tool.hitArea)->setMouseTarget(true);
    resetHint();
}

void Step3_Quillaby::makeUpActivity() {
    showGlow1 = true;
    resetGlow();
}

// Done scores whatever she wears, even nothing.
void Step3_Quillaby::finishMakeup() {
    busy = true;
    isDone = true;
    showButtons(false);
    updateScoreBar();
    popup()->child("panel")->gotoAndPlay("return");
}

void Step3_Quillaby::boxVisibility() {
    child("box")->setVisible(true);
    child("box")->gotoAndStop("last");
    child("box.inbox")->gotoAndStop("shut");
    for (const Doll& doll : dolls)
        child(doll.slot)->gotoAndStop(1);
}

void Step3_Quillaby::zoomOut() {
    busy = false;
    child("box.inbox")->gotoAndStop("packed");
    cheer("clap1", "clap");
}

void Step3_Quillaby::showButtons(bool shown) {
    for (std::string_view button : {"btnClear", "btnDone"})
        babyZoom()->child(button)->setVisible(shown);
}

// The tools: all pulse but the one in use.

Ref Step3_Quillaby::pictureOf(const MakeupTool& tool) const {
    return child("babyZoom.makeupbox")->child(tool.picture);
}

void Step3_Quillaby::resetGlow() {
    glowArr.clear();
    for (const MakeupTool& tool : makeupTools)
        glowArr.push_back(pictureOf(tool));
}

void Step3_Quillaby::takeTool(const MakeupTool& tool) {
    busy = true;
    if (tool.tray != "hair") // the comb leaves the tool before it dark
        resetGlow();
    std::erase(glowArr, pictureOf(tool));
    pictureOf(tool)->setFilters({});
    popup()->gotoAndStop(tool.tray);
    resetHint();
    playEffects("makeupSelect");
}

// The choices.

bool Step3_Quillaby::canChoose() const {
    return popup()->find("panel")->label() == "activity" && currentBaby->label() == "normalzoom";
}

void Step3_Quillaby::pimsyMakeup(std::string_view name) {
    if (name == "btnDone")
        finishMakeup();
    const MakeupTool& tool = *toolWithTray(popup()->label());
    for (const Swatch& swatch : tool.swatches)
        if (name == swatch.touched && (tool.repeats || globals().*tool.value != swatch.value))
            apply(tool, swatch.value);
}

void Step3_Quillaby::apply(const MakeupTool& tool, std::string_view value) {
    PlayerLook& look = globals();
    busy = true;
    if ((look.*tool.value).empty()) {
        updateScoreBar();
        ++clearCnt;
        showButtons(true);
    }
    const bool isBlush = tool.tray == "blushbrush"; // her cheeks stay bare until the brush has been there
    look.*tool.chosen = !isBlush;
    (isBlush ? currBlush : look.*tool.value) = value;
    strikePose(tool.pose);
    if (tool.tray == "hair")
        combHair();
}

// The sparkle leads on to her "nice!", which she only says at a count of 0.
void Step3_Quillaby::combHair() {
    talkCount = 0;
    if (const Ref spark = currentBaby->find("inbaby.face.spark")) {
        spark->gotoAndPlay(2);
        playEffects("soundWand");
    } else {
        strikePose("nice2");
    }
}

// Her kiss clears `busy`.
void Step3_Quillaby::lipStickDone() {
    glowArr.push_back(pictureOf(*toolWithTray("lipstick")));
    strikePose("fKiss");
}

void Step3_Quillaby::blushDone() {
    globals().blushColor = currBlush;
    glowArr.push_back(pictureOf(*toolWithTray("blushbrush")));
    busy = false;
    cheer("laughZoom", "laugh");
}

void Step3_Quillaby::restAfter(std::string_view tray) {
    glowArr.push_back(pictureOf(*toolWithTray(tray)));
    busy = false;
    responseTime = 0;
    strikePose("normalzoom");
}

// Painting only ever adds, so what she wears is taken off here, under a burst of soap bubbles.
void Step3_Quillaby::clearMakeup() {
    babyZoom()->child("suds")->gotoAndPlay(2);
    for (const MakeupTool& tool : makeupTools) {
        globals().*tool.chosen = false;
        (globals().*tool.value).clear();
    }
    const Ref pose = currentBaby->child("inbaby");
    pose->find("lips.lips")->setFilters({});
    for (std::string_view part : {"face", "face.blush1", "face.blush2", "eye.shade1", "eye.shade2", "eye.lash1",
                                  "eye.lash2", "eye.eyelid1", "eye.eyelid2"})
        pose->find(part)->gotoAndStop("normal");

    gameScore -= clearCnt * pointsPerTool;
    showGameScore();
    gameBar()->gotoAndStop(gameBar()->frame() - clearCnt * barFramesTakenBack);
    clearCnt = 0;
}

} // namespace quillaby
