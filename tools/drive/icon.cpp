#include "drive/icon.h"

#include "platform/native/compositor.h"

namespace quillaby::drive {

// The compositor's screen is opaque, so the alpha comes from how much of two different backdrops shows through.
Surface iconOf(Shell& shell, int side, const std::string& symbol) {
    const Size size{side, side};
    Compositor onBlack(size), onWhite(size);
    onBlack.setBackdrop(0);
    for (Compositor* compositor : {&onBlack, &onWhite})
        compositor->draw(shell.drawIcon(side, symbol), size);

    Surface icon(size);
    for (std::size_t at = 0; at < icon.pixels().size(); ++at) {
        const std::uint32_t dark = onBlack.screen().pixels()[at], light = onWhite.screen().pixels()[at];
        icon.pixels()[at] = (255 - ((light - dark) & 255)) << 24 | (dark & 0xffffff);
    }
    return icon;
}

} // namespace quillaby::drive
