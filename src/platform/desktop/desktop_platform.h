/*
 * Connects an App to a desktop window, sound and module files. run draws, passes on input until
 * the next step is due, answers module requests and then ticks the app, all on the calling thread.
 */
#pragma once

#include "platform/app.h"
#include "platform/desktop/window.h"
#include "platform/native/module_requests.h"
#include "platform/native/openal_audio.h"
#include "platform/native/silent_audio.h"

#include <filesystem>

union SDL_Event;

namespace quillaby {

class DesktopPlatform final : public Platform {
public:
    // Modules and their packs are looked for in `folder`.
    DesktopPlatform(Window& window, std::filesystem::path folder) : window_(window), folder_(std::move(folder)) {}

    // Until the game quits or the window is closed.
    void run(App& app);

    Size screenSize() const override { return window_.size(); }
    bool isArm() const override { return false; } // a desktop does not turn
    std::uint64_t randomSeed() const override;
    Audio& audio() override;
    void loadModule(std::string_view name, std::function<void(std::optional<Module>)> done) override;
    void openLink(std::string_view url) override;
    void setCursor(Cursor cursor) override { window_.setCursor(cursor); }
    void keepAwake() override;
    void quit() override { running_ = false; }
    void reportError(std::string_view message) override;

private:
    void handle(const SDL_Event& event, App& app);
    std::optional<Module> openModule(const std::string& name) const;

    // Held by reference, so the window must outlive the platform.
    Window& window_;
    std::filesystem::path folder_;
    // Requests wait here until run answers them, just before a tick.
    ModuleRequests requests_;
    // Both stay unset until audio() is first called; after that exactly one is set.
    std::unique_ptr<OpenAlAudio> speakers_;
    std::optional<SilentAudio> silence_;
    bool running_ = true;
};

} // namespace quillaby
