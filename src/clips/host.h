#pragma once

#include "clips/host_kind.h"
#include "stage/clip.h"

namespace quillaby {

// The host contract: what a clip may ask of whichever screen shows it. What a host does not offer does nothing.
// A host's own clips reach its further operations and fields through its class.
class Host : public Clip {
public:
    Host(Stage& stage, std::string_view symbol, HostKind kind) : Clip(stage, symbol), kind(kind) {}

    // Beside each, the hosts whose clips rely on it; a host may offer more.

    // Paints this host's look profile on the pose that `currentBaby` shows. Every host but level 1.
    virtual void setDressVisibility();
    virtual void setGoBaby() {}   // the hall
    virtual void setDragBaby() {} // the hall, which paints none of its carried babies, and level 3
    virtual void setHintBaby() {} // the hall, levels 2 to 4

    virtual void playEffects(std::string_view /*key*/) {} // the hall, levels 1 to 4

    virtual void showHint(std::string_view /*demand*/) {} // the hall, levels 1 to 3
    virtual void setHintPos(float /*x*/, float /*y*/) {}  // the hall, levels 1 to 3
    virtual void resetHint() {}                           // level 2
    virtual void actHint() {}                             // the hall, levels 1 to 4
    virtual void SetHand() {}                             // the hall, level 1

    virtual void updateScoreBar() {}       // levels 2 and 3
    virtual void removeDragObject() {}     // level 2
    virtual void gameOver(int /*code*/) {} // the hall

    // The done callbacks of Pimsy's shared clips.
    virtual void afterExpression() {} // level 2
    virtual void RemoveTint() {}      // level 2
    virtual void resetGlow() {}       // level 3
    virtual void expDone() {}         // level 4
    virtual void wowDone() {}         // level 4
    virtual void hereNThereDone() {}  // level 4
    virtual void thinkGDone() {}      // level 4

    const HostKind kind;
    Ref currentBaby;              // the pose holder that is painted, and that the idle reaction drives (not level 1)
    int talkCount = 0;            // the one counter of all talk loops (the hall, levels 1 to 4)
    int responseTime = 0;         // frame steps without progress (levels 2 and 3)
    bool pimsyHintCalled = false; // the bubble has popped, so she may grow tense (the hall, levels 2 and 3)
    bool busy = false;            // taps on the scene are ignored (level 3)
};

} // namespace quillaby
