#include "levels/level4/step4.h"
#include "stage/easing.h"
#include "stage/stage.h"
#include "state/globals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// The frames of the palette's arrival, over which the jewel comes out of its statue.
constexpr int openingFrames = 7;

// The showcase comes down over the room faster than the jewel comes out, and goes up over the palette's going and the
// zoom's closing, to be gone on the zoom's last visible frame.
constexpr int droppingFrames = 4;
constexpr int liftingFrames = 7;
constexpr float showcaseHeight = 600;

Point between(Point from, Point to, float part) {
    return {from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part};
}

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
    child("lesson")->setVisible(true);
    zoomJewel()->gotoAndPlay(2);
    aimJewel(item);
    flyJewel();
    popup()->child("block4")->gotoAndStop(slotsFor(item.jewel, "Diamond").empty() ? 1 : 2);
    playEffects("swish");
    updateScoreBar();
}

// Where the jewel leaves its statue, and how small it is there. The burst that it comes out of lies there too.
void Step4_Quillaby::aimJewel(const StatueItem& item) {
    Rect onStatue;
    for (std::string_view part : item.parts)
        onStatue = onStatue.united(statue()->child(item.name)->child(part)->bounds());
    const Ref jewel = zoomJewel()->child("jewel");
    jewel->setPosition(jewelHome);
    jewel->setScaleX(1);
    jewel->setScaleY(1);
    const Matrix toZoom = zoomJewel()->toStage().inverse().value_or(Matrix{});
    const Rect from = toZoom(onStatue);
    const Rect home = toZoom(jewel->bounds());
    jewelFrom = from.center();
    jewelFromScale = std::clamp(home.empty() ? 1 : from.width / home.width, 0.1f, 0.5f);
    zoomJewel()->child("burst")->setPosition(jewelFrom);
}

// The jewel's way follows the frames: out of the statue while the palette comes, and back while the zoom closes,
// with the burst it leaves in trailing behind it. The showcase comes down behind it as it comes out, and goes up
// again before it goes home.
void Step4_Quillaby::flyJewel() {
    const int zoom = zoomJewel()->frame();
    const Ref jewel = zoomJewel()->child("jewel");
    float away = 0; // from home towards the statue
    float scale = 1;
    float lifted = 0; // the showcase, from down over the room to up above the stage
    if (zoom < 4 || (zoom == 4 && popup()->frame() <= openingFrames + 1)) {
        const int come = zoom < 4 ? std::max(0, zoom - 2) : std::min(popup()->frame(), openingFrames);
        const float part = static_cast<float>(come) / openingFrames;
        away = 1 - eased(Ease::out, part);
        scale = jewelFromScale + (1 - jewelFromScale) * eased(Ease::back, part * part);
        lifted = 1 - eased(Ease::out, std::min(1.f, static_cast<float>(come) / droppingFrames));
    } else {
        // After Done: the palette's frames since it stood open, then the zoom's own.
        const int going = popup()->frame() - openingFrames - 1 + std::max(0, zoom - 5);
        lifted = eased(Ease::smooth, static_cast<float>(going - 1) / liftingFrames);
        if (zoom == 4) {
            // It swells with pride while the palette goes.
            scale = 1 + 0.06f * std::sin(std::numbers::pi_v<float> * going / 6);
        } else {
            // It is back on its statue on the zoom's last visible frame.
            away = eased(Ease::in, std::min(zoom - 4, 3) / 3.f);
            scale = 1 + (jewelFromScale - 1) * away;
        }
    }
    jewel->setPosition(between(jewelHome, jewelFrom, away));
    jewel->setScaleX(scale);
    jewel->setScaleY(scale);
    zoomJewel()->find("trail")->setPosition(jewel->position());
    if (const Ref showcase = zoomJewel()->find("showcase"))
        showcase->setY(-showcaseHeight * lifted);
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

// The lesson's hand goes too, wherever it was on its way: nothing is left to point at.
void Step4_Quillaby::done() {
    busy = isDone = true;
    child("lesson")->setVisible(false);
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
