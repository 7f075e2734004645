#pragma once

#include "jewellery/piece_store.h"
#include "levels/level4/statue_items.h"
#include "levels/skeleton/glow_pulse.h"
#include "levels/skeleton/step.h"

namespace quillaby {

// Level 4, the treasury. Pimsy cannot open the jewel box, until the player finds its key. Four statues leap out; the
// player decorates the jewel of each, and gives them to her to wear.
//
// Only the first two wishes come in the bubble. From then on the player may take whatever glows.
class Step4_Quillaby final : public Step_Quillaby {
public:
    explicit Step4_Quillaby(Stage& stage);

    // The frame step and the ends: step4.cpp.
    void init() override;
    void onEnter() override;
    void onDown(const PointerEvent& event) override;
    void playEffects(std::string_view key) override;
    void updateScoreBar() override { score(1); }
    void setHintBaby() override;
    void gameOver(int code) override; // 1 wins, 0 is the time-out

    // What the clips report, in the order of the story: step4_story.cpp.
    void hereNThereDone() override;
    void actHint() override;
    void thinkGDone() override;
    void triedToOpen();
    void helpMe();
    void wrongKey();
    void noDone();
    void boxOpened();
    void niceJobDone();
    void dustGone();
    void wowDone() override;
    void setStatue();
    void setStatueGlow();
    void expDone() override;
    void statueGone();

    // The jewellery editor: step4_editor.cpp.
    void showGlow1();
    void decorationDone();
    bool isEditing() const;
    bool isFlyingBack() const;
    Ref palettePiece(std::string_view name) const; // empty if it is not on offer

    Ref box() const { return child("box"); }
    Ref statue() const { return child("statue"); }
    Ref zoomJewel() const { return child("zoomJewel"); }
    Ref popup() const { return child("popup"); }
    bool wantsATap() const { return hint()->label() == "canAct"; }

    std::string_view nextAction;         // "h_baby1", "h_baby2", "h_keys", "h_decorate", "h_wear"
    std::vector<Ref> glowArr;            // what pulses, and may be taken
    const StatueItem* myJewel = nullptr; // whose jewel is in the editor
    bool isDone = false;                 // the palette closes the editor behind it

private:
    // A drawing of a jewel that follows the editor.
    struct DisplayCopy {
        const StatueItem* item;
        std::string_view path;
        PieceStore store;
    };

    void setScreen();
    void showCursor();
    void stopPimsyLoopSounds();
    void guardButtons();
    void stepHappyTimer();
    void stepBubbleTimer();
    void setGlow1();
    void score(int steps);
    void pressButtons() override;
    void timeOut() override;
    void showLevelUp();
    void goOn() override;

    void dropDragObject() override;
    void clickActivity(std::string_view name) override;
    void setPose(std::string_view label);
    void restAt(std::string_view label);
    void laughAt(std::string_view label);
    void carryAs(std::string_view label);
    void stopGlow();
    void wishGranted();
    void decideFirstAction();
    void tapBaby();
    void takeKey(const Ref& key);
    void tryKey();
    void clearOldLook();
    void statueAppear();
    void listAllStatues();
    void beginWearing();
    void takeJewel(const StatueItem& item);
    void onBabyClick();
    void dismissStatues();

    void makePieceStores();
    void openEditor(const StatueItem& item);
    void aimJewel(const StatueItem& item);
    void flyJewel();
    void editorActivity(std::string_view name);
    void dropPiece();
    void placePiece(const Slot& slot);
    void setTweenValue();
    void clear();
    void done();
    void decorate();

    bool canShow = false; // the first wish is still to come
    int orderWait = 0;
    bool isHappy = false; // she is laughing, and the happy timer will end it
    int happyCnt = 0;
    bool endGame = false; // the panel is up, or the time has run out
    int barFrame = 1;     // where the score bar would stand if it had no end

    GlowPulse pulse{GlowPulse::green};
    std::vector<Ref> keyArray;    // not yet tried
    std::vector<Ref> statueArray; // not yet decorated; later, not yet worn

    int clearCnt = 0; // the free slots filled since the editor opened or was cleared

    // The zoomed jewel grows out of its statue and shrinks back into it. Home is where the art draws it.
    Point jewelHome;
    Point jewelFrom;
    float jewelFromScale = 1;
    std::vector<DisplayCopy> displayCopies;
};

} // namespace quillaby
