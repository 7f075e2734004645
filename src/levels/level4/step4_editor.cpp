#include "levels/level4/step4.h"
#include "stage/stage.h"
#include "state/globals.h"

// The jewellery editor. The zoom opens on one jewel and brings the palette; Done sends both away again.

namespace quillaby {
namespace {

// The palette's columns. A piece that misses flies back to its own.
struct Column {
    std::string_view kind;
    std::string_view within;
    float x;
};

constexpr Column columns[] = {
    {"Bead", "popup", 243},          {"Cone", "popup", 355},           {"Star", "popup", 466},
    {"Flower", "popup.block4", 572}, {"Diamond", "popup.block4", 572},
};

constexpr float paletteY = 427;
constexpr float flightSeconds = 0.4f;

const Column* columnOf(std::string_view piece) {
    const auto* found = std::ranges::find(columns, kindOf(piece), &Column::kind);
    return found == std::end(columns) ? nullptr : found;
}

} // namespace

void Step4_Quillaby::makePieceStores() {
    for (const StatueItem& item : statueItems()) {
        displayCopies.push_back({&item, "zoomJewel.jewel", {stage(), item.jewel}});
        for (std::string_view drawing : item.drawings)
            displayCopies.push_back({&item, drawing, {stage(), item.jewel}});
    }
}

bool Step4_Quillaby::isEditing() const {
    return popup()->label() == "activity" && zoomJewel()->label() == "activity";
}

bool Step4_Quillaby::isFlyingBack() const {
    return stage().tweens().isMoving(dragObject);
}

Ref Step4_Quillaby::palettePiece(std::string_view name) const {
    const Column* column = columnOf(name);
    return column ? child(column->within)->find(name) : Ref();
}

// Opening. The clock is held for as long as the child likes to decorate.

void Step4_Quillaby::openEditor(const StatueItem& item) {
    busy = pauseTime = true;
    stopGlow();
    soundController().stopSound(SOUND_HIGHLIGHT);
    restAt("normal");
    myJewel = &item;
    std::erase(statueArray, statue()->child(item.name));

    zoomJewel()->child("jewel")->gotoAndStop(item.name);
    zoomJewel()->setVisible(true);
    zoomJewel()->gotoAndPlay(2);
    popup()->child("block4")->gotoAndStop(slotsFor(item.jewel, "Diamond").empty() ? 1 : 2);
    playEffects("swish");
    updateScoreBar();
}

// The palette stands open. Its pieces keep the glow at which the pulse stopped.
void Step4_Quillaby::showGlow1() {
    busy = false;
    for (const Column& column : columns)
        for (int variant = 2; variant <= pieceVariants; ++variant)
            palettePiece(pieceName(column.kind, variant))->setFilters({.glow = pulse.gf});
}

// Decorating.

void Step4_Quillaby::editorActivity(std::string_view name) {
    if (name == "btnClear")
        clear();
    else if (name == "btnDone")
        done();
    else if (palettePiece(name))
        carryAs(name);
}

void Step4_Quillaby::dropPiece() {
    const Ref jewel = zoomJewel()->child("jewel");
    for (const Slot& slot : slotsFor(myJewel->jewel, kindOf(dragObject->label()))) {
        if (jewel->child(slot.path)->hitTest(pointerPosition())) {
            placePiece(slot);
            return;
        }
    }
    setTweenValue();
}

// Only a slot's first piece scores and chimes; the bracelet's first star chimes for every piece.
void Step4_Quillaby::placePiece(const Slot& slot) {
    if (slot.isFree() || slot.path == "bStar1")
        playEffects("decorate");
    if (slot.isFree()) {
        updateScoreBar();
        ++clearCnt;
        zoomJewel()->child("btnClear")->setVisible(true);
    }
    slot.piece() = dragObject->label();
    removeDragObject();
}

// A miss costs nothing. The flight belongs to the proxy, and so ends with the level.
void Step4_Quillaby::setTweenValue() {
    stage().pointer().stopDrag();
    stage().tweens().start(dragObject, {.to = {columnOf(dragObject->label())->x, paletteY},
                                        .seconds = flightSeconds,
                                        .onComplete = [this] { removeDragObject(); }});
    playEffects("drop");
}

void Step4_Quillaby::clear() {
    score(-clearCnt);
    showGameScore();
    clearCnt = 0;
    clearJewel(myJewel->jewel);
}

// Shows the player's choices in the editor and on the statue.
void Step4_Quillaby::decorate() {
    for (DisplayCopy& copy : displayCopies)
        if (copy.item == myJewel)
            copy.store.redraw(*child(copy.path));
}

// Closing.

void Step4_Quillaby::done() {
    busy = isDone = true;
    zoomJewel()->child("btnDone")->setVisible(false);
    zoomJewel()->child("btnClear")->setVisible(false);
    clearCnt = 0;
    updateScoreBar();
    popup()->gotoAndPlay("return");
    playEffects("swish");
}

void Step4_Quillaby::decorationDone() {
    decorate(); // a pause may have held back every frame step since the last piece
    myJewel = nullptr;
    zoomJewel()->gotoAndStop(1);
    busy = pauseTime = false;
    if (statueArray.empty())
        beginWearing();
    else
        glowArr = statueArray;
}

} // namespace quillaby
