#pragma once

#include "clips/host_kind.h"
#include "stage/clip.h"

namespace quillaby {

// The host contract: what a clip may ask of whichever screen shows it. What a host does not offer does nothing.
// A host's own clips reach its further operations and fields through its class.
class Host : public Clip {
public:
    Host(Stage& stage, std::string_view symbol, HostKind kind) : Clip(stage, symbol), kind(kind) {}

    // Paints this host's look profile on the pose that `currentBaby` shows.
    virtual void setDressVisibility();
    virtual void setGoBaby() {}
    virtual void setDragBaby() {}
    virtual void setHintBaby() {}

    virtual void playEffects(std::string_view /*key*/) {}

    virtual void showHint(std::string_view /*demand*/) {}
    virtual void setHintPos(float /*x*/, float /*y*/) {}
    virtual void resetHint() {}
    virtual void actHint() {}
    virtual void SetHand() {}

    virtual void updateScoreBar() {}
    virtual void removeDragObject() {}
    virtual void gameOver(int /*code*/) {}

    // The done callbacks of Pimsy's shared clips.
    virtual void afterExpression() {} // level 2
    virtual void RemoveTint() {}
    virtual void resetGlow() {} // level 3
    virtual void expDone() {}   // level 4
    virtual void wowDone() {}
    virtual void hereNThereDone() {}
    virtual void thinkGDone() {}

    const HostKind kind;
    Ref currentBaby;              // the pose holder that is painted, and that the idle reaction drives
    int talkCount = 0;            // the one counter of all talk loops
    int responseTime = 0;         // frame steps without progress
    bool pimsyHintCalled = false; // the bubble has popped, so she may grow tense
    bool busy = false;            // taps on the scene are ignored
};

} // namespace quillaby
