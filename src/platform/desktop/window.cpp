/*
 * Opens the SDL window and shows the frames that a Compositor paints in memory. show copies only
 * the changed areas to the screen, or the whole picture after exposed_ was set. The constructor
 * reports trouble through failure_ instead of throwing, and the destructor shuts SDL down.
 */
#include "platform/desktop/window.h"

#include "platform/desktop/quietly.h"

#include <SDL.h>

#include <utility>

namespace quillaby {
namespace {

using View = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The view borrows the surface's pixels without copying them, so it must not outlive the surface.
View viewOf(const Surface& surface) {
    const auto [width, height] = surface.size();
    return {SDL_CreateRGBSurfaceWithFormatFrom(surface.pixels().data(), width, height, 32, 4 * width,
                                               SDL_PIXELFORMAT_XRGB8888),
            SDL_FreeSurface};
}

} // namespace

Window::Window(const Options& options) {
    // Otherwise SDL would also send each touch as a mouse event, and the app would get it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); // until the game asks to be kept awake
    if (quietly([] { return SDL_Init(SDL_INIT_VIDEO); }) != 0) {
        failure_ = std::string("no display: ") + SDL_GetError();
        return;
    }
    // Without a display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so it is accepted even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        failure_ = "no display";
        return;
    }
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); // loading OpenGL would cost more than it gives

    // Full screen also covers the screen where no window manager is there to make it so.
    SDL_DisplayMode screen{};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0)
        window_ = SDL_CreateWindow("Quillaby", 0, 0, screen.w, screen.h,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    else
        window_ = SDL_CreateWindow("Quillaby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                                   options.size.height,
                                   SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_)
        failure_ = std::string("cannot open a window: ") + SDL_GetError();
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

Window::~Window() {
    SDL_FreeCursor(hand_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

Size Window::size() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    // At least 1 each way, since mouse positions are divided by this size.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void Window::show(const DrawList& frame, Size stage) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || target->w < 1 || target->h < 1)
        return;
    // The compositor is tied to one size, so a resized window gets a new one.
    if (const Size size{target->w, target->h}; !compositor_ || compositor_->screen().size() != size)
        compositor_.emplace(size, Compositor::Decoding::aside);

    std::vector<SDL_Rect> changed;
    for (const Rect& area : compositor_->draw(frame, stage))
        changed.push_back({static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                           static_cast<int>(area.height)});
    if (std::exchange(exposed_, false))
        changed = {{0, 0, target->w, target->h}};

    const View picture = viewOf(compositor_->screen());
    // Each area is taken by value because SDL_BlitSurface writes the clipped rectangle back into
    // its last argument; changed must stay intact for the update below.
    for (SDL_Rect area : changed)
        SDL_BlitSurface(picture.get(), &area, target, &area);
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

void Window::setIcon(const DrawList& icon, int side) {
    Compositor compositor({side, side});
    compositor.draw(icon, {side, side});
    // SDL makes its own copy of the icon, so the compositor may go afterwards.
    SDL_SetWindowIcon(window_, viewOf(compositor.screen()).get());
}

void Window::setCursor(Cursor cursor) {
    // Nothing is done when the cursor stays the same.
    if (std::exchange(cursor_, cursor) == cursor)
        return;
    // If the system has no hand cursor, the default one is shown.
    SDL_SetCursor(cursor == Cursor::hand && hand_ ? hand_ : SDL_GetDefaultCursor());
    SDL_ShowCursor(cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
}

} // namespace quillaby
