#pragma once

#include <map>
#include <string>

namespace quillaby {

// The fifty jewel slots, each with the name of the piece in it ("Cone4"). A slot is named by its jewel (bracelet,
// earrings, necklace, crown), its kind of piece and its number: "bc1Color" is the bracelet's first cone.
using JewelSlots = std::map<std::string, std::string, std::less<>>;

// Every slot with the bare variant of its piece.
const JewelSlots& bareJewelSlots();

// The player's choices. Each value is a frame label of the part it paints, and shows only while its flag is set.
struct PlayerLook {
    std::string dressType, dressColor;
    bool isDress = false, isColor = false;

    std::string lipColor, eyeColor, mascaraColor, shadeColor, blushColor, hairType;
    bool isLipstick = false, isEyeliner = false, isMascara = false, isShade = false, isBrush = false, isComb = false;

    bool dropCrown = false, dropRing = false, dropNecklace = false, dropBracelet = false; // worn
    JewelSlots jewelSlots = bareJewelSlots();
};

} // namespace quillaby
