#pragma once

#include "clips/vocabulary.h"
#include "levels/level1/step1.h"

// The clips of level 1, by family, and the words that they have in common.

namespace quillaby::level1 {

void addPropClips(Scripts& scripts);
void addPlaytimeClips(Scripts& scripts);
void addDreamClips(Scripts& scripts);

// Within a pose holder or a prop that stands on the level.
template <class... Actions>
Row inLevel(Actions... actions) {
    return script::in(Level1, 2, std::move(actions)...);
}

// The clip plays this many times from its first frame, and then ends so.
template <class... Actions>
Row afterPasses(int passes, Actions... ending) {
    return inLevel(script::checkFirst(passes - 1).from(1).exit(script::stop, std::move(ending)...));
}

} // namespace quillaby::level1
