#pragma once

#include "levels/skeleton/step.h"

namespace quillaby {

class Step3_Quillaby final : public Step_Quillaby {
public:
    explicit Step3_Quillaby(Stage& stage) : Step_Quillaby(stage, level3Rules) {}

    void init() override { start(240, 1, 0); }
};

} // namespace quillaby
