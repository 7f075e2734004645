#include "jewellery/slots.h"

#include "state/globals.h"

#include <algorithm>

namespace quillaby {

// By jewel. Where two slots lie under the pointer, the earlier one takes the piece.
std::span<const Pool> allPools() {
    using enum Jewel;
    // clang-format off
    static const Pool pools[] = {
        {"StarBraclet", bracelet, "Star", {
            {"bStar1", "bs1Color", {"Starbraclet11"}},
            {"bStar2", "bs2Color", {"Starbraclet21"}},
        }},
        {"FlowerBraclet", bracelet, "Flower", {
            {"bFlower1", "bf1Color", {"Flower_braclet11"}},
            {"bFlower2", "bf2Color", {"Flower_braclet21"}},
        }, "FlowerBraclet"},
        {"ConeBraclet", bracelet, "Cone", {
            {"bCone1", "bc1Color", {"ConeBraclet11"}},
            {"bCone2", "bc2Color", {"ConeBraclet21"}},
            {"bCone3", "bc3Color", {"ConeBraclet31"}},
            {"bCone4", "bc4Color", {"ConeBraclet41"}},
        }},
        {"BeadBraclet", bracelet, "Bead", {
            {"bBead", "bbColor", {"BeadBraclet"}},
        }},
        {"StarEarRing", earrings, "Star", {
            {"Lring.eStar1", "es1Color", {"StarEarRing111", "StarEarRing121"}},
            {"Rring.eStar2", "es2Color", {"StarEarRing211", "StarEarRing221"}},
        }},
        {"FlowerEarRing", earrings, "Flower", {
            {"Lring.eFlower1", "ef1Color", {"FlowerEarRing11", "FlowerEarRing12"}},
            {"Lring.eFlower2", "ef2Color", {"FlowerEarRing21", "FlowerEarRing22"}},
            {"Rring.eFlower3", "ef3Color", {"FlowerEarRing31", "FlowerEarRing33"}},
            {"Rring.eFlower4", "ef4Color", {"FlowerEarRing41", "FlowerEarRing43"}},
        }},
        {"ConeEarRing", earrings, "Cone", {
            {"Lring.eCone1", "ec1Color", {"ConeEarRing11", "ConeEarRing12"}},
            {"Rring.eCone2", "ec2Color", {"ConeEarRing21", "ConeEarRing23"}},
        }},
        {"BeadEarRing", earrings, "Bead", {
            {"Lring.eBead1", "eb1Color", {"BeadEarRing11", "BeadEarRing12"}},
            {"Lring.eBead2", "eb2Color", {"BeadEarRing21", "BeadEarRing22"}},
            {"Rring.eBead3", "eb3Color", {"BeadEarRing31", "BeadEarRing33"}},
            {"Rring.eBead4", "eb4Color", {"BeadEarRing41", "BeadEarRing43"}},
        }},
        {"DiamondNecklace", necklace, "Diamond", {
            {"nDiamond", "ndColor", {"DiamondNecklace1", "Mc_Diamond_necklace12"}},
        }},
        {"StarNecklace", necklace, "Star", {
            {"nStar1", "ns1Color", {"StarNecklace11", "StarNecklace12"}},
            {"nStar2", "ns2Color", {"StarNecklace21", "StarNecklace22"}},
            {"nStar3", "ns3Color", {"StarNecklace31", "StarNecklace32"}},
        }},
        {"ConeNecklace", necklace, "Cone", {
            {"nCone1", "nc1Color", {"ConeNecklace11", "ConeNecklace12"}},
            {"nCone2", "nc2Color", {"ConeNecklace21", "ConeNecklace22"}},
            {"nCone3", "nc3Color", {"ConeNecklace31", "ConeNecklace32"}},
            {"nCone4", "nc4Color", {"ConeNecklace41", "ConeNecklace42"}},
            {"nCone5", "nc5Color", {"ConeNecklace51", "ConeNecklace52"}},
            {"nCone6", "nc6Color", {"ConeNecklace61", "ConeNecklace62"}},
            {"nCone7", "nc7Color", {"ConeNecklace71", "ConeNecklace72"}},
            {"nCone8", "nc8Color", {"ConeNecklace81", "ConeNecklace82"}},
        }},
        {"BeadNecklace", necklace, "Bead", {
            {"nBead1", "nb1Color", {"BeadNecklace11", "BeadNecklace12"}},
            {"nBead2", "nb2Color", {"BeadNecklace21", "BeadNecklace22"}},
        }},
        {"StarCrown", crown, "Star", {
            {"cStar1", "cs1Color", {"StarCrown11", "StarCrown12"}},
        }},
        {"ConeCrown", crown, "Cone", {
            {"cCone1", "cc1Color", {"ConeCrown11", "ConeCrown12"}},
            {"cCone2", "cc2Color", {"ConeCrown21", "ConeCrown22"}},
            {"cCone3", "cc3Color", {"ConeCrown31", "ConeCrown32"}},
            {"cCone4", "cc4Color", {"ConeCrown41", "ConeCrown42"}},
            {"cCone5", "cc5Color", {"ConeCrown51", "ConeCrown52"}},
            {"cCone6", "cc6Color", {"ConeCrown61", "ConeCrown62"}},
            {"cCone7", "cc7Color", {"ConeCrown71", "ConeCrown72"}},
            {"cCone8", "cc8Color", {"ConeCrown81", "ConeCrown82"}},
        }},
        {"BeadCrown", crown, "Bead", {
            {"cBead1", "cb1Color", {"BeadCrown11", "BeadCrown12"}},
            {"cBead2", "cb2Color", {"BeadCrown21", "BeadCrown22"}},
        }},
        {"FlowerCrown", crown, "Flower", {
            {"cFlower1", "cf1Color", {"FlowerCrown11", "FlowerCrown12"}},
            {"cFlower2", "cf2Color", {"FlowerCrown21", "FlowerCrown22"}},
            {"cFlower3", "cf3Color", {"FlowerCrown31", "FlowerCrown32", "Mc_Flowerdiamonds_crown31copy"}},
            {"cFlower4", "cf4Color", {"FlowerCrown41", "FlowerCrown42", "Mc_Flowerdiamonds_crown41copy"}},
        }},
    };
    // clang-format on
    return pools;
}

std::span<const Pool> poolsOf(Jewel jewel) {
    const auto found = std::ranges::equal_range(allPools(), jewel, {}, &Pool::jewel);
    return {found.begin(), found.end()};
}

std::span<const Slot> slotsFor(Jewel jewel, std::string_view kind) {
    for (const Pool& pool : poolsOf(jewel))
        if (pool.kind == kind)
            return pool.slots;
    return {};
}

void clearJewel(Jewel jewel) {
    for (const Pool& pool : poolsOf(jewel))
        for (const Slot& slot : pool.slots)
            slot.piece() = slot.barePiece();
}

std::string& Slot::piece() const {
    return globals().jewelSlots.find(value)->second;
}

const std::string& Slot::barePiece() const {
    return bareJewelSlots().find(value)->second;
}

} // namespace quillaby
