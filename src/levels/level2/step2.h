#pragma once

#include "levels/skeleton/step.h"

namespace quillaby {

class Step2_Quillaby final : public Step_Quillaby {
public:
    explicit Step2_Quillaby(Stage& stage) : Step_Quillaby(stage, level2Rules) {}

    void init() override { start(240, 1, 0); }
};

} // namespace quillaby
