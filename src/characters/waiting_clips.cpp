/*
 * Registers the frames at which each waiting pose paints the look again, and the hosts in which it
 * does so. The actions built first are shared by the clips after them, and each carries its own
 * host condition, so one frame can hold rows for different hosts. None of these rows stops its
 * clip or hands off to another pose.
 */
#include "characters/clip_families.h"

// Poses that loop until their holder is moved, and only keep the player's look painted.

namespace quillaby::script {

void addWaitingClips(Scripts& scripts) {
    const Frames thrice{1, 8, 15};
    const Action anywhere = refreshIn(hallAndLevels);
    // At most one of the two applies, as the first asks for level 3 and the second for level 4.
    const Action inZoomOrLevel4 = all(inZoom(dressRefresh), refreshIn(Level4));
    const Action inDoorWalk = in(Hall, 4, doorWalkRefresh);
    // Passes 3 where `posedIn` passes 2: in level 3 this is the place that `inZoom` names, and the
    // hall is added to it.
    const Action oneDeeper = in(Hall | Level3, 3, dressRefresh);

    // Standing.
    scripts.clip("PZ_NormalFrMup_921").on(1, anywhere);
    scripts.clip("PZ_NormalFr_245").on(1, refreshIn(Hall | Level2 | Level3), inDoorWalk);
    scripts.clip("PZ_normalwand_367").on(1, refreshIn(Level2 | Level3), inDoorWalk);
    // Frames 1 and 15 carry both rows, frame 8 only `oneDeeper`.
    scripts.clip("PZ_NormalFrmakeupnormalinzoomcopy2_362").on({1, 15}, refreshIn(Hall)).on(thrice, oneDeeper);
    scripts.clip("PZ_NormalFrmakeupnormalinzoomcopy3_1109").on({1, 13}, refreshIn(Hall)).on({1, 7, 13}, oneDeeper);
    scripts.clip("PZ_NormalFrmupjewel_1151").on(thrice, refreshIn(Level4 | WinScreen));
    scripts.clip("PZ_NormalFrmupjewelyouwin_1341").on(1, refreshIn(Level4 | WinScreen));

    // Growing impatient.
    scripts.clip("PZ_watch_293").on(thrice, mouth(8), anywhere);
    scripts.clip("PZ_watchinzoom_813").on(1, refreshIn(Hall | Level2 | Level3));
    scripts.clip("PZ_TenseFrmakeup_1082").on(thrice, inZoomOrLevel4);
    scripts.clip("PZ_sob_302").on(thrice, mouth(1), anywhere);
    scripts.clip("PZ_sobwidwand_943").on(1, refreshIn(Hall | Level2 | Level3));
    scripts.clip("PZ_SobFrmakeup_1083").on(thrice, inZoomOrLevel4);
    scripts.clip("PZ_SobFrmakeupcopy_439").on(thrice, refreshIn(Hall | Level4));
    scripts.clip("PZ_SobFrmakeupyouloose_1325").on(1, refreshIn(Level4 | LoseScreen));

    // Laughing.
    scripts.clip("PZ_LaughFrendlaugh_1186").on(1, inZoomOrLevel4);
    scripts.clip("PZ_LaughFrlaugh1_1154").on({1, 3, 5}, inZoomOrLevel4);
    // The mouth has a host condition on frame 1 only; on frames 3 and 5 this row sets none.
    scripts.clip("PZ_LaughFrstp3_948").on(1, posedIn(Level2 | Level3, mouth(8), dressRefresh)).on({3, 5}, mouth(8));

    // Gestures.
    scripts.clip("PZThumbs_319").on(1, anywhere);
    scripts.clip("PZ_Think2_306").on(thrice, anywhere);
    scripts.clip("PZ_No2_308").on({1, 3, 5, 9, 12, 15, 18, 23}, anywhere);
    scripts.clip("PZ_Wrong_312").on(1, anywhere);
}

} // namespace quillaby::script
