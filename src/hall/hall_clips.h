#pragma once

#include "clips/vocabulary.h"
#include "hall/selection_screen.h"

// The hall's clip scripts, by family, and the words that they have in common.

namespace quillaby::script {

void addHallPoses(Scripts& scripts);
void addHallProps(Scripts& scripts);

using TheHall = SelectionScreen_Quillaby;

// In one of the hall's children: a pose holder, a door, a star.
template <class... Actions>
Row inHall(Actions... actions) {
    return in(Hall, 2, std::move(actions)...);
}

// The pass that leads to this level.
inline Condition beforeLevel(int level) {
    return equals(&Globals::currentLevel, level);
}

} // namespace quillaby::script
