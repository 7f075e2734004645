/*
 * Puts MainClass on a stage and passes the device's questions about turning on to it; it also
 * draws icons from the same stage's symbols.
 */
#include "shell/shell.h"

#include "stage/drawing.h"

namespace quillaby {

Shell::Shell(Platform& platform, std::shared_ptr<const Pack> shellPack) : stage_(platform) {
    // Added before MainClass is made, so that its symbols and scripts are there for it.
    stage_.addPack(std::move(shellPack), MainClass::scripts());
    main_ = stage_.root().addChild(stage_.make<MainClass>());
    stage_.tidyUp();
}

bool Shell::allowsTurn(Orientation from, Orientation to) const {
    return mainClass().onOrientationChanging(from, to);
}

// Each is drawn from (0, 0) to (128, 128).
DrawList Shell::drawIcon(float side, const std::string& symbol) {
    constexpr float artSide = 128;
    const auto icon = stage_.make(symbol);
    stage_.tidyUp();
    return drawingOf(*icon, Matrix::scaling(side / artSide, side / artSide), {0, 0, side, side});
}

} // namespace quillaby
