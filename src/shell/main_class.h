#pragma once

#include "platform/app.h"
#include "shell/class_loader.h"

namespace quillaby {

// The clip that the device starts: it plays the loading screen, and hands the stage over to the game.
class MainClass final : public Clip, public ShellServices {
public:
    explicit MainClass(Stage& stage);

    static Scripts scripts();

    void checkOs();
    bool onOrientationChanging(Orientation from, Orientation to) const; // false refuses the turn
    void setPortal(std::string_view code = "GP");
    void trackScreen(std::string_view) override {}

    Ref loadedObject;

private:
    void playBar1();
    void hurryLoadingScreen();
    void load();
    void handOver();
    void removePreloader();
    void callPause();

    std::unique_ptr<ClassLoader> loader;
};

} // namespace quillaby
