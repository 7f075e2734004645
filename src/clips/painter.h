#pragma once

#include "clips/host_kind.h"
#include "stage/clip.h"

// Copies the player's look onto a picture of Pimsy. Parts that a picture lacks are skipped, and painting twice gives
// the same as painting once.

namespace quillaby {

// An expression clip, with the host's look profile.
void paintPose(HostKind host, const Ref& pose);

// The variants: the carried baby, the baby in the content of the hint bubble, and the body of a door walk.
void paintCarriedBaby(HostKind host, const Ref& proxy);
void paintHintBaby(HostKind host, const Ref& bubble);
void paintWalkingBaby(const Ref& body);

// Single steps, for clips that paint themselves.
void paintDress(const Ref& picture); // with its colour
void paintLips(const Ref& picture);

} // namespace quillaby
