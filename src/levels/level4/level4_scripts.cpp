#include "levels/level4/level4_scripts.h"

#include "clips/vocabulary.h"
#include "levels/level4/pose_scripts.h"
#include "levels/level4/step4.h"

// The treasury's props.

namespace quillaby {

using namespace script;

namespace {

template <class... Actions>
Row onLevel(Actions... actions) {
    return in(Level4, 1, std::move(actions)...);
}

template <class... Actions>
Row inProp(Actions... actions) {
    return in(Level4, 2, std::move(actions)...);
}

void addBubble(Scripts& scripts) {
    // It tells the level when it has popped; its content has the baby in it painted.
    scripts.clip("hintbubblepimsystp5_1293").on(1, stop).on(3, onLevel(stop, call(&Host::actHint)));
    scripts.clip("Mc_hintbubblepimsystp5_1294").on(1, stop).on({1, 3}, inProp(hintBabyPaint));
}

void addBox(Scripts& scripts) {
    // A wrong key sticks in the lock.
    scripts.clip("Mc_Jewellboxcopy3_1201")
        .on(7, inProp(cue("keyMovement")))
        .on(11, inProp(stop, call(&Step4_Quillaby::wrongKey)));

    // The right key turns.
    scripts.clip("Mc_Jewellboxcopy2_1199")
        .on(5, inProp(cue("lockSparkle")))
        .on(13, inProp(stop, cue("boxOpen"), holder.to("open")));

    // The lid flies open.
    scripts.clip("Mc_Jewellboxcopy5_1205")
        .on(3, inProp(cue("spark")))
        .on(6, inProp(stop, call(&Step4_Quillaby::boxOpened)));

    // The empty box vanishes.
    scripts.clip("Mc_Jewellbox_dissappearing1_1214").on(5, inProp(stop, holder.to("blank")));
}

void addRoom(Scripts& scripts) {
    // The dust lifts.
    scripts.clip("Step4oldlook_1145").on({1, 7}, stop).on(7, onLevel(call(&Step4_Quillaby::dustGone)));

    // Gems that only lie about.
    scripts.clip("Mc_Jewell1copy_1221").on(1, staticProp);
    scripts.clip("Mc_Stardiamond_1226").on(1, staticProp);
}

void addStatues(Scripts& scripts) {
    // They leap out of the box, stand, and leave without the jewels that Pimsy wears.
    ClipScript& statues = scripts.clip("Mc_Jewellerycontent_1216")
                              .on({1, 6}, stop)
                              .on(2, onLevel(cue("statueAppear")))
                              .on(4, onLevel(hostChild("box").show(), hostChild("box").to("go_out")))
                              .on(5, onLevel(stop))
                              .on(10, onLevel(stop, call(&Step4_Quillaby::statueGone)));

    for (const StatueItem& item : statueItems()) {
        ClipScript& statue = scripts.clip(item.symbol).on(1, mouseChildrenOff);
        for (std::string_view part : item.parts) {
            statue.on(1, child(part).to(2));
            statues.on(7, when(isSet(item.worn), [&item, part](const Run& run) {
                           run.clip.child(item.name)->child(part)->setVisible(false);
                       }));
        }
    }

    // The sparkles on the finished jewels. One of them ends by letting the jewels pulse.
    scripts.clip("glow_Starmainsetcopy2_1251").on(1, stop, mouseTargetOff).on(6, stop);
    scripts.clip("glow_Starytjtyj_1241")
        .on(1, stop, mouseTargetOff)
        .on(7, inProp(stop, call(&Step4_Quillaby::setStatueGlow)));
}

void addEditor(Scripts& scripts) {
    // The zoom lets touches through while it is closed. Open, it brings the palette.
    scripts.clip("Mc_Jewelleryrecover_1258")
        .on(1, stop, mouseTargetOff, mouseChildrenOff)
        .on(4, stop, mouseTargetOn, mouseChildrenOn, child("btnClear").hide(),
            onLevel(hostChild("popup").playFrom(2), cue("swish")))
        .on(8, onLevel(stop, call(&Step4_Quillaby::decorationDone)));

    // The palette slides in, and on its way out closes the zoom.
    scripts.clip("Jewellerydaimondsobject_1264")
        .on(1, stop)
        .on(8, onLevel(stop, call(&Step4_Quillaby::showGlow1)))
        .on(14, onLevel(stop,
                        when(isSet(&Step4_Quillaby::isDone), hostChild("zoomJewel").playFrom("return"), cue("swish"))));

    // Its fourth column: flowers, or diamonds.
    scripts.clip("mc_newblockDiamonds_step4_1265").on(1, stop, mouseChildrenOn);
}

} // namespace

void addLevel4Scripts(Scripts& scripts) {
    for (auto add : {addBubble, addBox, addRoom, addStatues, addEditor, addLevel4PoseScripts})
        add(scripts);
}

} // namespace quillaby
