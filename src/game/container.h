#pragma once

#include "stage/clip.h"

namespace quillaby {

// Holds the level that `currentLevel` names, and hands it the events. It is made anew for each start of a level.
class Container_Quillaby final : public Clip {
public:
    using Clip::Clip;

    // Called before the container is placed, so nothing that a level's set-up does can end it.
    void init();
    void removeListeners();

    Ref step;
};

} // namespace quillaby
