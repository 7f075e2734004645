#pragma once

#include "platform/desktop/options.h"
#include "platform/native/compositor.h"
#include "platform/platform.h"

struct SDL_Window;
struct SDL_Cursor;

namespace quillaby {

class Window {
public:
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Why there is no window; empty if there is one.
    const std::string& failure() const { return failure_; }

    Size size() const;
    void show(const DrawList& frame, Size stage);
    void forgetPicture() { exposed_ = true; }

    // Also waits for those that are being decoded. The next frame shown decodes them all again.
    void forgetBitmaps() { compositor_.reset(); }
    void setIcon(const DrawList& icon, int side);
    void setCursor(Cursor cursor);

private:
    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    std::string failure_;
    std::optional<Compositor> compositor_;
    Cursor cursor_ = Cursor::arrow;
    bool exposed_ = false;
};

} // namespace quillaby
