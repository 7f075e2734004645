#include "characters/clip_families.h"
#include "levels/level3/level3_scripts.h"
#include "levels/level3/step3.h"

namespace quillaby {

using namespace script;

namespace {

using Level = Step3_Quillaby;

void addZoom(Scripts& scripts) {
    const Subject standingBaby = hostChild("pimsy2");
    const Subject zoomedBaby = child("pimsy");

    // Her face comes close and rests; from "return" it goes back, and the clock runs again.
    scripts.clip("Mc_Pimsyzoom_1071")
        .on({1, 4, 8, 9}, stop)
        .on(2, in(Level3, 1, hostChild("box").hide()))
        .on(4, child("btnClear").hide(), child("btnDone").hide(),
            in(Level3, 1, zoomedBaby.to("normalzoom"), makeCurrent(zoomedBaby), hostChild("pimsy").to("blank"),
               call(&Level::makeUpActivity), set(&Host::busy, false)))
        .on(6, in(Level3, 1, standingBaby.to("normal"), set(&Host::responseTime, 0), makeCurrent(standingBaby),
                  dressRefresh))
        .on(7, in(Level3, 1, set(&Skeleton::pauseTime, false), call(&Level::boxVisibility), standingBaby.to("normal")))
        .on(8, in(Level3, 1, standingBaby.show(), call(&Level::zoomOut)));

    // Her pose holder in it.
    scripts.clip("Mc_PZfrstep3Makeup1_1072")
        .on({1, range(7, 14), 19, 20}, pose())
        .on({2, 3, 18}, pose(SOUND_LAUGH))
        .on(4, pose(SOUND_WATCH))
        .on({5, 16}, pose(SOUND_TENSED))
        .on({6, 17}, pose(SOUND_SOB))
        .on({1, 14, range(18, 20)}, mouseChildrenOff);

    // She waits for a tool, and laughs at the brush.
    scripts.clip("PZ_NormalFrmakeupnormalinzoom_1073").on(1, inZoom(dressRefresh));
    scripts.clip("PZ_LaughFrMakeup_1075").on({1, 3, 5}, inZoom(dressRefresh));

    // The sign for makeup.
    scripts.clip("mc_MakeupIcons_1135").on(1, staticProp, mouseTargetOn);
}

// A tray slides in and waits. It only slides out for Done, and then takes the zoom with it.
// Its swatches have their labels from the art, so that they come in already in their colours.
void addTrays(Scripts& scripts) {
    const Action takesTapsAgain = all(stop, in(Level3, 2, set(&Host::busy, false)));
    const auto tray = [&](std::string_view symbol, int restingFrame) {
        scripts.clip(symbol)
            .on(2, in(Level3, 2, cue("makeupAppear")))
            .on({restingFrame, 14}, takesTapsAgain)
            .on(14, in(Level3, 2, when(isSet(&Level::isDone), hostChild("babyZoom").playFrom("return"))));
    };
    tray("Makeupobjectbix_1134", 8);      // lipstick
    tray("Makeupobjectbixcopy2_1137", 7); // eyeliner
    tray("Makeupobjectbixcopy3_1138", 8); // mascara
    tray("Makeupobjectbixcopy4_1139", 8); // hair
    tray("Makeupobjectbixcopy5_1140", 8); // eye shadow
    tray("Makeupobjectbixcopy6_1141", 8); // blush
}

// Each shows its tool in the chosen colour, does one side and then the other, and reports to the level.
void addApplications(Scripts& scripts) {
    scripts.clip("PZ_NormalFrapplylipstick_1084")
        .on(1, inZoom(toValue(child("lipstick"), &Globals::lipColor), dressRefresh))
        .on(7, inZoom(stop, call(&Level::lipStickDone)));

    // The eyeliner, and its pencil.
    scripts.clip("PZ_NormalFreyebrowCcopy_1102")
        .on(1, inZoom(dressRefresh))
        .on(7, inZoom(toValue(child("eyeline1"), &Globals::eyeColor)))
        .on(14, stop, inZoom(call(&Level::eyeLinerDone)));
    scripts.clip("Mc_Eyelinecolor_1105").on(1, toValue(child("eyeliner"), &Globals::eyeColor));

    // The mascara, and its brush.
    scripts.clip("PZ_NormalFreyebrowC_1092")
        .on(1, inZoom(dressRefresh))
        .on(7, toValue(child("lashe1"), &Globals::mascaraColor))
        .on(13, stop, toValue(child("lashe2"), &Globals::mascaraColor), inZoom(call(&Level::maskaraDone)));
    scripts.clip("Mc_MascaracolorA_1098").on(1, toValue(child("mascara"), &Globals::mascaraColor));

    // The eye shadow.
    scripts.clip("PZ_NormalFreyeshadeC_1088")
        .on(1, inZoom(dressRefresh, toValue(child("shade"), &Globals::shadeColor)))
        .on(15, stop, inZoom(call(&Level::eyeShadowDone)));

    // The blush comes up on two cheeks of the clip's own, in place of her face's.
    scripts.clip("PZ_NormalFrstep3_1090")
        .on(1, inZoom(dressRefresh, toValue(child("blush1"), &Level::currBlush), child("face.blush1").hide()))
        .on(6, set(&Globals::isBrush, true), child("face.blush2").hide())
        .on(11, inZoom(stop, call(&Level::blushDone)));

    // A new hair style sparkles on her face, and she finds it nice.
    scripts.clip("glow_StarmainsetA_267")
        .on({14, 15}, stop)
        .on(14, in(Level3, 5, stopSound(SOUND_WAND), ancestor<3>.to("nice2")));
}

} // namespace

void addMakeupScripts(Scripts& scripts) {
    addZoom(scripts);
    addTrays(scripts);
    addApplications(scripts);
}

} // namespace quillaby
