#pragma once

#include "clips/vocabulary.h"
#include "levels/level2/step2.h"

// Level 2's clips, by family, and the words that they have in common.

namespace quillaby::script::wardrobe {

void addProps(Scripts& scripts);
void addPoses(Scripts& scripts);
void addGenie(Scripts& scripts);

using Level = Step2_Quillaby;

inline constexpr Subject genie = hostChild("genie");
inline constexpr Subject pimsy1 = hostChild("pimsy1");

// For a clip inside a child of the level: a pose in its holder, or the animation of a prop.
template <class... Actions>
Row inLevel(Actions... actions) {
    return in(Level2, 2, std::move(actions)...);
}

// For a child of the level itself.
template <class... Actions>
Row onLevel(Actions... actions) {
    return in(Level2, 1, std::move(actions)...);
}

inline Action showGHint(std::string_view label) {
    return call(&Level::showGHint, label);
}

} // namespace quillaby::script::wardrobe
