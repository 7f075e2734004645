#include "jewellery/piece_store.h"

#include "stage/stage.h"

namespace quillaby {

PieceStore::PieceStore(Stage& stage, Jewel jewel) : jewel_(jewel) {
    for (const Pool& pool : poolsOf(jewel)) {
        for (int variant = 1; variant <= pieceVariants; ++variant) {
            const std::string symbol = pieceName(pool.art, variant);
            for (const Slot& slot : pool.slots)
                ready_[{&slot, symbol}] = stage.make(symbol);
        }
    }
}

void PieceStore::redraw(const Clip& drawing) {
    for (const Pool& pool : poolsOf(jewel_))
        for (const Slot& slot : pool.slots)
            if (const Ref slotClip = drawing.child(slot.path))
                show(slot, pool.symbolOf(slot.piece()), *slotClip);
}

// A slot clip's first child is its setting, and its second the piece, which pops in.
void PieceStore::show(const Slot& slot, const std::string& symbol, Clip& slotClip) {
    if (slotClip.children().size() > 1) {
        Clip& shown = *slotClip.children()[1];
        if (shown.symbolName() == symbol)
            return;
        auto& place = ready_[{&slot, std::string(shown.symbolName())}];
        place = shown.takeFromParent();
    }
    if (auto& piece = ready_[{&slot, symbol}])
        slotClip.addChild(std::move(piece))->gotoAndPlay(1);
}

} // namespace quillaby
