/*
 * Paints the player's choices onto a picture of Pimsy. Each step reads the look and moves, tints,
 * shows or hides a few named parts, and a profile is the ordered list of steps for one kind of
 * picture. `paint` runs a profile against the global look, and the public functions choose the
 * picture and the profile. Order matters: `dress` and `hair` hide jewels that later steps may show
 * again.
 */
#include "clips/painter.h"

#include "clips/lip_tint.h"
#include "state/globals.h"

namespace quillaby {
namespace {

using Step = void (*)(const Clip& picture, const PlayerLook& look);
using Profile = std::vector<Step>;
using Paths = std::initializer_list<std::string_view>;

// A choice that has not been made leaves the parts on the frame they are on; nothing is reset
// here.
void choose(const Clip& picture, Paths parts, bool chosen, const std::string& label) {
    if (chosen)
        for (std::string_view part : parts)
            picture.find(part)->gotoIfLabelled(label);
}

void setVisible(const Clip& picture, Paths parts, bool visible) {
    for (std::string_view part : parts)
        picture.find(part)->setVisible(visible);
}

void dress(const Clip& picture, const PlayerLook& look) {
    choose(picture, {"dress"}, look.isDress, look.dressType);
    if (look.isDress)
        setVisible(picture, {"dress.necklace", "dress.dress.necklace"}, false);
    // The colour follows the type, because `dress.dress` is looked up inside the clip that the
    // type may just have moved to another frame.
    choose(picture, {"dress.dress"}, look.isColor, look.dressColor);
}

void hair(const Clip& picture, const PlayerLook& look) {
    choose(picture, {"face"}, look.isComb, look.hairType);
    if (look.isComb)
        setVisible(picture, {"face.crown", "face.ering1", "face.ering2"}, false);
}

void lashesAndLiner(const Clip& picture, const PlayerLook& look) {
    choose(picture, {"eye.lash1", "eye.lash2"}, look.isMascara, look.mascaraColor);
    choose(picture, {"eye.eyelid1", "eye.eyelid2"}, look.isEyeliner, look.eyeColor);
}

void eyes(const Clip& picture, const PlayerLook& look) {
    choose(picture, {"eye.shade1", "eye.shade2"}, look.isShade, look.shadeColor);
    lashesAndLiner(picture, look);
}

void cheeks(const Clip& picture, const PlayerLook& look) {
    choose(picture, {"face.blush1", "face.blush2"}, look.isBrush, look.blushColor);
}

void lips(const Clip& picture, const PlayerLook& look) {
    if (look.isLipstick)
        tintLips(picture.find("lips.lips"), look.lipColor);
}

void headJewels(const Clip& picture, const PlayerLook& look) {
    setVisible(picture, {"face.crown"}, look.dropCrown);
    setVisible(picture, {"face.ering1", "face.ering2"}, look.dropRing);
}

// Without a hair style the jewels keep whatever visibility they had, where `headJewels` alone
// would set it either way.
void headJewelsOnStyledHair(const Clip& picture, const PlayerLook& look) {
    if (look.isComb)
        headJewels(picture, look);
}

// Only ever shows, as `dress` has hidden both necklaces earlier in the profile. With a dress and a
// dropped necklace, `dress.necklace` comes back and `dress.dress.necklace` stays hidden.
void necklace(const Clip& picture, const PlayerLook& look) {
    if (look.dropNecklace && look.isDress)
        setVisible(picture, {"dress.necklace"}, true);
}

void noBracelets(const Clip& picture, const PlayerLook&) {
    setVisible(picture, {"lhand.bracelet", "rhand.bracelet"}, false);
}

// The left one is hidden in either case; only the right hand follows the look.
void bracelet(const Clip& picture, const PlayerLook& look) {
    setVisible(picture, {"lhand.bracelet"}, false);
    setVisible(picture, {"rhand.bracelet"}, look.dropBracelet);
}

// Level 4's bubble holds the shades and the rest of her face loose, under names of their own; its eyes take only
// the lashes and the liner, so that the shades are not laid on twice.
void looseFace(const Clip& picture, const PlayerLook& look) {
    choose(picture, {"shade1", "shade2"}, look.isShade, look.shadeColor);
    choose(picture, {"face1"}, look.isComb, look.hairType);
    if (look.isComb)
        setVisible(picture, {"face1.crown", "face1.ering1", "face1.ering2"}, false);
    if (look.isBrush)
        setVisible(picture, {"face1.blushL", "face1.blushR"}, true);
    choose(picture, {"face1.blushL", "face1.blushR"}, look.isBrush, look.blushColor);
}

// The table is built on the first call and then shared. It is keyed by single hosts, so a combined
// value such as Hall | Level3 makes `at` throw. Level 1 has an empty profile, which paints
// nothing.
const Profile& profileOf(HostKind host) {
    static const std::map<HostKind, Profile> profiles = {
        {Level1, {}},
        {Level2, {dress}},
        {Hall, {dress, hair, eyes, cheeks, lips}},
        {Level3, {dress, hair, eyes, cheeks, lips, noBracelets}},
        {Level4, {dress, hair, eyes, cheeks, lips, headJewels, necklace, bracelet}},
        {WinScreen, {dress, hair, eyes, cheeks, lips, headJewels, necklace, bracelet}},
        {LoseScreen, {dress, hair, eyes, cheeks, lips, headJewelsOnStyledHair, necklace, bracelet}},
    };
    return profiles.at(host);
}

void paint(const Ref& picture, const Profile& profile) {
    if (picture)
        for (Step step : profile)
            step(*picture, globals());
}

} // namespace

void paintPose(HostKind host, const Ref& pose) {
    paint(pose, profileOf(host));
}

// Outside the hall a carried baby gets the short profile, without eyes or cheeks.
void paintCarriedBaby(HostKind host, const Ref& proxy) {
    paint(proxy, host == Hall ? profileOf(Hall) : Profile{dress, hair, lips});
}

// The hall paints the full pose in `inbaby` if the bubble's content has one. Otherwise the content
// itself is the picture: level 4 adds the loose face, lashes, liner and lips, and the other hosts
// paint the dress alone.
void paintHintBaby(HostKind host, const Ref& bubble) {
    const Ref content = bubble->find("hint");
    if (const Ref pose = content->find("inbaby"); pose && host == Hall)
        paintPose(Hall, pose);
    else
        paint(content, host == Level4 ? Profile{dress, looseFace, lashesAndLiner, lips} : Profile{dress});
}

void paintWalkingBaby(const Ref& body) {
    paintPose(Hall, body);
}

void paintDress(const Ref& picture) {
    paint(picture, {dress});
}

void paintLips(const Ref& picture) {
    paint(picture, {lips});
}

} // namespace quillaby
