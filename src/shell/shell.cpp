#include "shell/shell.h"

#include "stage/drawing.h"

namespace quillaby {

Shell::Shell(Platform& platform, std::shared_ptr<const Pack> shellPack) : stage_(platform) {
    stage_.addPack(std::move(shellPack), MainClass::scripts());
    main_ = stage_.root().addChild(stage_.make<MainClass>());
    stage_.tidyUp();
}

bool Shell::allowsTurn(Orientation from, Orientation to) const {
    return mainClass().onOrientationChanging(from, to);
}

DrawList Shell::drawIcon(float side) {
    const auto icon = stage_.make("app_icon");
    stage_.tidyUp();
    const Rect square{0, 0, side, side};
    return drawingOf(*icon, Matrix::onto(square) * Matrix::onto(icon->bounds()).inverse().value_or(Matrix{}), square);
}

} // namespace quillaby
