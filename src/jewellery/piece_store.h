#pragma once

#include "jewellery/slots.h"
#include "stage/clip.h"

#include <map>

namespace quillaby {

// Keeps one drawing of a jewel in step with the player's choices; a slot clip alone keeps the piece it was made with.
// All variants for all slots are made beforehand, so a redraw only moves them.
class PieceStore {
public:
    PieceStore(Stage& stage, Jewel jewel);
    PieceStore(PieceStore&&) = default;

    void redraw(const Clip& drawing);

private:
    void show(const Slot& slot, const std::string& symbol, Clip& slotClip);

    Jewel jewel_;
    std::map<std::pair<const Slot*, std::string>, std::unique_ptr<Clip>> ready_; // by slot and symbol
};

} // namespace quillaby
