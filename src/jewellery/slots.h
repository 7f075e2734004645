#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The fifty slots of the four jewels. What lies in each is part of the player's look.

namespace quillaby {

enum class Jewel { bracelet, earrings, necklace, crown };

// A piece is named by its kind and its variant: "Cone4". The first variant is the inlay of a bare slot.
inline constexpr int pieceVariants = 5;

inline std::string pieceName(std::string_view kind, int variant) {
    return std::string(kind) + std::to_string(variant);
}

inline std::string_view kindOf(std::string_view piece) {
    return piece.substr(0, piece.size() - 1);
}

struct Slot {
    std::string_view path;               // within a drawing of its jewel
    std::string_view value;              // its name in the look
    std::vector<std::string_view> clips; // the symbols that show it

    std::string& piece() const;
    const std::string& barePiece() const;
    bool isFree() const { return piece() == barePiece(); }
};

// The slots of one jewel that take one kind of piece.
struct Pool {
    std::string_view name;
    Jewel jewel;
    std::string_view kind;
    std::vector<Slot> slots;
    std::string_view art = kind; // its pieces' symbols, without the variant

    std::string symbolOf(std::string_view piece) const { return std::string(art) + piece.back(); }
};

std::span<const Pool> allPools();
std::span<const Pool> poolsOf(Jewel jewel);

// None if the jewel has no use for that kind.
std::span<const Slot> slotsFor(Jewel jewel, std::string_view kind);

void clearJewel(Jewel jewel);

} // namespace quillaby
