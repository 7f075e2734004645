#pragma once

#include "shell/main_class.h"
#include "stage/stage.h"

namespace quillaby {

// The app, as every platform runs it: a stage with MainClass on it.
class Shell final : public App {
public:
    Shell(Platform& platform, std::shared_ptr<const Pack> shellPack);

    void tick() override { stage_.tick(); }
    void touch(const Touch& touch) override { stage_.touch(touch); }
    void activate() override { stage_.broadcast(Event::activate); }
    void deactivate() override { stage_.broadcast(Event::deactivate); }
    void screenResized() override { mainClass().checkOs(); }
    bool back() override { return stage_.broadcast(Event::back); }
    bool allowsTurn(Orientation from, Orientation to) const override;
    Size stageSize() const override { return stage_.size(); }
    DrawList draw() const override { return stage_.draw(); }

    // The app's icon, or one of its layers (`app_icon_ground`, `app_icon_face`) for a launcher that cuts icons to its
    // own shape, filling a square of this side.
    DrawList drawIcon(float side, const std::string& symbol = "app_icon");

    Stage& stage() { return stage_; }
    MainClass& mainClass() const { return *main_.as<MainClass>(); }

private:
    Stage stage_;
    Ref main_;
};

} // namespace quillaby
