#pragma once

#include "levels/skeleton/glow_pulse.h"
#include "levels/skeleton/step.h"

#include <array>

namespace quillaby {

// Level 2, the wardrobe. Pimsy sweeps the cobwebs and unlocks the cupboard with three cards, but a spell keeps the
// dresses in. A genie lends her the wand that breaks it, and she puts on a dress and has it coloured.
class Step2_Quillaby final : public Step_Quillaby {
public:
    using Names = std::array<std::string_view, 4>; // of up to four instances or labels

    static constexpr Names webs{"web1", "web2", "web3", "web4"};
    static constexpr Names rubAreas{"hit1", "hit2", "hit3", "hit4"};
    static constexpr Names cards{"c1", "c2", "c3"};
    static constexpr Names dresses{"d1", "d2", "d3", "d4"};
    static constexpr Names colours{"red", "pink", "blue", "green"}; // each is the own colour of its dress

    // No bubble asks for this one: dresses may be swapped and coloured until Done.
    static constexpr std::string_view atPalette = "palette";

    explicit Step2_Quillaby(Stage& stage) : Step_Quillaby(stage, level2Rules) {}

    void init() override;
    void onMove(const PointerEvent& event) override;

    // The demand, Pimsy's or the genie's, that the player may answer now. Empty while the story plays on by itself.
    std::string_view openDemand() const;

    // The label of the carried item, or "Dpimsy". Empty if nothing is carried.
    std::string_view carried() const;

    Ref ghint() const { return child("ghint"); }
    Ref slotOf(std::string_view card) const { return cupboard()->child("D" + std::string(card)); }
    Ref cupboard() const { return child("cupboard"); }
    Ref butterfly() const { return child("butterfly"); }

    // What the clips call.
    void updateScoreBar() override;
    void SetHand() override;
    void setDragBaby() override;
    void setHintBaby() override;
    void RemoveTint() override;
    void afterExpression() override;
    void removedHand();
    void applaudSweep();
    void setGlow();
    void setGlow1();
    void butterFlyGlow();
    void showGHint(std::string_view label);
    void setGHintPos(float x, float y) { ghint()->setPosition({x, y}); }
    void actGHint() { SetHand(); }

    int cleanCount = 0; // cobwebs wiped away
    int waitCount = 0;  // passes of the shaking lamp
    int potCount = 0;   // passes of whichever pots shake

private:
    static Filters greenGlow(float blur, float strength, int quality);
    static void setFilters(const Ref& parent, const Names& names, const Filters& filters);

    // The frame: step2.cpp.
    void setInitState();
    void timeOut() override;
    bool isAtFinalPose() const override { return child("pimsy2")->label() == "happywand"; }
    void stepTasks() override;
    void countDown1();
    void startPulse(const Ref& parent, const Names& names);
    void resetGHint();
    void setDemand(std::string_view label) { child("hint.hint")->gotoAndStop(label); }
    std::string_view genieDemand() const { return child("ghint.hint")->label(); }

    // The rules: step2_rules.cpp.
    void attachDragObject() override;
    void dropDragObject() override;
    void clickActivity(std::string_view name) override;

    // Cobwebs, cards, cupboard and genie: step2_story.cpp.
    void takeBroom();
    void rub(std::size_t web);
    void takeCard();
    void placeCard();
    void liftPimsy();
    void setPimsyDown(std::string_view holder);
    void reachCupboard();
    void openCupboard();
    void reachForDress();
    void takeLamp();
    void giveLamp();
    void askGenie();
    void takeGeniesWand();
    void giveGeniesWand();
    void waveWand();
    void takeWand();
    void giveWand();

    // Dresses and colours: step2_dresses.cpp.
    void takeFirstDress();
    void putOnDress();
    void reachPalette();
    void takeOtherDress();
    void swapDress();
    void chooseColour();
    void closePalette();
    void positiveExpression();

    bool barFilling = false;

    GlowPulse pulse_{GlowPulse::green};
    std::vector<Ref> glowArr;
    bool showGlow = false;

    bool charhintBubble = false; // a pop of the genie's bubble is due
    int charhintCount = 0;

    std::array<int, 4> rubTimers_{}; // moves over each cobweb since it last thinned
    int cardCount = 0;
    bool pickDress = false;
    std::vector<std::string_view> positiveExpArray; // the happy poses not yet shown
};

} // namespace quillaby
