#include "jewellery/slot_scripts.h"

#include "clips/vocabulary.h"
#include "jewellery/slots.h"
#include "stage/stage.h"

namespace quillaby {
namespace {

// Every pose of Pimsy holds all her jewels, worn or not, so a slot clip makes no piece but the one it shows. It shows
// it settled: only a piece that the player puts in pops.
Action showPieceOf(const Pool& pool, const Slot& slot) {
    return [&pool, &slot](const Run& run) {
        const Ref piece = run.clip.addChild(run.clip.stage().make(pool.symbolOf(slot.piece())));
        piece->gotoAndStop(piece->frameCount());
    };
}

} // namespace

void addJewelSlotScripts(Scripts& scripts) {
    for (const Pool& pool : allPools())
        for (const Slot& slot : pool.slots)
            for (std::string_view symbol : slot.clips)
                scripts.clip(symbol).on(1, script::staticProp, showPieceOf(pool, slot));
}

} // namespace quillaby
