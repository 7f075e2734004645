#pragma once

#include "clips/painter.h"
#include "clips/vocabulary.h"

// Pimsy's shared expression clips, by family, and the words that they have in common.

namespace quillaby::script {

void addWaitingClips(Scripts& scripts);
void addDelightClips(Scripts& scripts);
void addWandClips(Scripts& scripts);
void addStoryClips(Scripts& scripts);

constexpr HostKind hallAndLevels = Hall | Level2 | Level3 | Level4; // all that show the look during play

// In a pose holder that stands on one of these hosts.
template <class... Actions>
Row posedIn(HostKind hosts, Actions... actions) {
    return in(hosts, 2, std::move(actions)...);
}

// In the pose holder of level 3's makeup zoom.
template <class... Actions>
Row inZoom(Actions... actions) {
    return in(Level3, 3, std::move(actions)...);
}

// Not as her own reflection, which plays the same clips in level 3's mirror.
template <class... Actions>
Row asHerself(HostKind hosts, Actions... actions) {
    return posedIn(hosts, when(holder.isNamed("pimsy1"), actions...));
}

inline Row refreshIn(HostKind hosts) {
    return posedIn(hosts, dressRefresh);
}

} // namespace quillaby::script
