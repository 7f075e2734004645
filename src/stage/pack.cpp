/*
 * Answers lookups on the baked art: ink under a point, frames and labels of a symbol, and symbols
 * and sounds by name. The searches by name are linear and take the first match.
 */
#include "stage/pack.h"

namespace quillaby {

bool Picture::hasInkAt(Point point) const {
    if (!bounds.contains(point))
        return false;
    // The last column and row also take points past the mask's end, so the cell is always inside
    // the mask.
    const int column = std::min(static_cast<int>((point.x - bounds.x) / maskCell), maskSize.width - 1);
    const int row = std::min(static_cast<int>((point.y - bounds.y) / maskCell), maskSize.height - 1);
    const int cell = row * maskSize.width + column;
    // Cells fill each byte from its lowest bit: cell 10 is bit 2 of byte 1.
    return mask[cell / 8] >> cell % 8 & 1;
}

std::optional<int> Symbol::frameOf(std::string_view label) const {
    for (const Label& candidate : labels)
        if (candidate.name == label)
            return candidate.frame;
    return std::nullopt;
}

std::string_view Symbol::labelAt(int frame) const {
    std::string_view nearest;
    for (const Label& label : labels) {
        // Stopping here needs labels sorted by frame. Before the first label the answer is empty.
        if (label.frame > frame)
            break;
        nearest = label.name;
    }
    return nearest;
}

const Symbol* Pack::findSymbol(std::string_view name) const {
    for (const Symbol& symbol : symbols)
        if (symbol.name == name)
            return &symbol;
    return nullptr;
}

std::span<const std::uint8_t> Pack::findSound(std::string_view name) const {
    for (const Sound& sound : sounds)
        if (sound.name == name)
            return sound.ogg;
    return {};
}

} // namespace quillaby
