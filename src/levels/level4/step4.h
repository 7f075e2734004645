#pragma once

#include "levels/skeleton/step.h"

namespace quillaby {

class Step4_Quillaby final : public Step_Quillaby {
public:
    explicit Step4_Quillaby(Stage& stage) : Step_Quillaby(stage, level4Rules) {}

    void init() override { start(240, 1, 0); }
};

} // namespace quillaby
