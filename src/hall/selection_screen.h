#pragma once

#include "levels/skeleton/skeleton.h"

namespace quillaby {

class SelectionScreen_Quillaby final : public Skeleton {
public:
    explicit SelectionScreen_Quillaby(Stage& stage) : Skeleton(stage, hallRules) {}

    void init() override { start(300, 1, 0); }
    void stopAll1(Clip& content) { content.stopAll(); }
};

} // namespace quillaby
