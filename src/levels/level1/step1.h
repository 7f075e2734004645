#pragma once

#include "levels/skeleton/step.h"

namespace quillaby {

class Step1_Quillaby final : public Step_Quillaby {
public:
    explicit Step1_Quillaby(Stage& stage) : Step_Quillaby(stage, level1Rules) {}

    void init() override { start(240, 1, 0); }
};

} // namespace quillaby
