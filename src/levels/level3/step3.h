#pragma once

#include "levels/skeleton/glow_pulse.h"
#include "levels/skeleton/step.h"

namespace quillaby {

struct Doll;
struct Errand;
struct MakeupTool;

// Level 3: Pimsy gets her mirror wiped, her dolls put away and her face made up.
// The story is in errands.h, the makeup in makeup_tools.h. Most demands are set by the clip that ends the step before.
class Step3_Quillaby final : public Step_Quillaby {
public:
    explicit Step3_Quillaby(Stage& stage) : Step_Quillaby(stage, level3Rules) {}

    void init() override;
    void onMove(const PointerEvent& event) override;

    void setDressVisibility() override;
    void setDragBaby() override;
    void setHintBaby() override;
    void SetHand() override;

    // The doll card has opened.
    void showGlow();

    // The zoom has opened, is closing, and has closed.
    void makeUpActivity();
    void boxVisibility();
    void zoomOut();

    // A tool has done its work.
    void lipStickDone();
    void eyeLinerDone() { restAfter("eyeliner"); }
    void maskaraDone() { restAfter("mascara"); }
    void eyeShadowDone() { restAfter("eyeshadow"); }
    void blushDone();
    void resetGlow() override;

    Ref pimsy2() const { return child("pimsy2"); } // by the toy box
    Ref babyZoom() const { return child("babyZoom"); }
    Ref popup() const { return child("popup"); } // shows the tray of the tool in use

    bool isAskingForDolls() const;
    bool isAskingForMakeup() const { return demand() == "h_pimsyclick" && hint()->label() == "end"; }
    bool isZoomOpen() const { return babyZoom()->label() == "activity"; }
    bool canChoose() const; // a tray is open, and she sits still

    bool isDone = false;   // the zoom closes once the tray has gone
    std::string currBlush; // joins the look only when both cheeks are done

private:
    // step3.cpp: the start and the frame step.
    void setInitState();
    bool isAtFinalPose() const override { return pimsy2()->label() == "happywand"; }
    void timeOut() override;
    void stepTimers() override;
    void babyReaction() override;
    void stepTasks() override { setMirrorVisibility(); }
    void setMirrorVisibility();
    void strikePose(std::string_view pose);
    void cheer(std::string_view pose, std::string_view cue);
    void endCheer();

    // step3_errands.cpp: picking up, putting down and rubbing.
    void attachDragObject() override;
    void dropDragObject() override;
    void clickActivity(std::string_view name) override;
    void carryThing(std::string_view label);
    void beginErrand(const Errand& errand);
    void finishErrand(const Errand& errand);

    // step3_dolls.cpp
    void takeDoll(const Doll& doll);
    void putAway(const Doll& doll);
    void checkDollAction();
    void setDollGlow();
    void resetDollGlow();

    // step3_makeup.cpp
    void openZoom();
    void takeTool(const MakeupTool& tool);
    void pimsyMakeup(std::string_view name);
    void apply(const MakeupTool& tool, std::string_view value);
    void combHair();
    void restAfter(std::string_view tray);
    void clearMakeup();
    void finishMakeup();
    void showButtons(bool shown);
    Ref pictureOf(const MakeupTool& tool) const;

    bool isHappy = false; // she claps or laughs until the happy timer moves her on
    int happyCnt = 0;
    int rubTimer2 = 0; // rubs since the dust last thinned
    int dollCount = 0; // in the box
    int clearCnt = 0;  // tools that have scored since the last Clear

    bool showGlow1 = false;
    std::vector<Ref> glowArr; // the tools that pulse
    GlowPulse toolPulse{GlowPulse::white};
};

} // namespace quillaby
