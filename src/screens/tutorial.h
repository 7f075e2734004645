#pragma once

#include "stage/clip.h"

namespace quillaby {

// The intro card before each level: frame N for level N.
class Tutorial_Quillaby final : public Clip {
public:
    explicit Tutorial_Quillaby(Stage& stage) : Clip(stage, "Tutorial_Quillaby") { stop(); }

    void init();
};

} // namespace quillaby
