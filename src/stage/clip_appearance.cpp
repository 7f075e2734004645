/*
 * Works out where a clip lies and how it looks from two sources: what code has set in own_, and
 * otherwise what the parent's timeline or the symbol says. Setters start from the current
 * placement and store a whole matrix, after which the track no longer moves the clip, though its
 * alpha still follows. Bounds are gathered down the tree with matrices multiplied from the stage
 * inwards.
 */
#include "stage/clip.h"
#include "stage/content.h"

// Where and how a clip shows.

namespace quillaby {
namespace {

// Hidden children are left out, but the clip's own visibility is not asked. The window cuts the
// box last, so it limits the children too.
Rect boundsOf(const Clip& clip, const Matrix& toStage) {
    const Content content(clip);
    Rect box = content.area().empty() ? Rect{} : toStage(content.area());
    content.forEachPicture(
        [&](const Picture& picture, const Matrix& place) { box = box.united((toStage * place)(picture.bounds)); });
    for (const auto& child : clip.children())
        if (child->visible())
            box = box.united(boundsOf(*child, toStage * child->placement().matrix));
    return clip.window().empty() ? box : box.intersected(toStage(clip.window()));
}

} // namespace

Placement Clip::placement() const {
    Placement placement;
    if (span_ && parent_) {
        const Track& track = pack_->tracks[span_->track];
        // With the parent on frame 12 and a span from 10, entry 2 applies. A shorter track holds
        // its last entry, so one entry serves a clip that never moves.
        placement = track[std::clamp<std::ptrdiff_t>(parent_->frame_ - span_->first, 0, std::ssize(track) - 1)];
    }
    if (own_)
        placement = {own_->matrix.value_or(placement.matrix), own_->alpha.value_or(placement.alpha)};
    return placement;
}

Point Clip::position() const {
    return placement().matrix(Point{});
}

void Clip::setPosition(Point position) {
    Matrix matrix = placement().matrix;
    matrix.tx = position.x;
    matrix.ty = position.y;
    own().matrix = matrix;
}

float Clip::scaleX() const {
    const Matrix matrix = placement().matrix;
    // A mirrored matrix has a negative determinant. The mirroring is put down to x, even if y
    // caused it.
    return matrix.determinant() < 0 ? -matrix.stretchX() : matrix.stretchX();
}

// Each axis takes its direction from the other, so that it can come back from a scale of 0.
void Clip::setScaleX(float scale) {
    Matrix matrix = placement().matrix;
    const float other = matrix.stretchY();
    // Lays x at a right angle to y, which drops any skew. With c = -1, d = 0 and scale 2, a
    // becomes 0 and b becomes 2.
    matrix.a = other > 0 ? scale * matrix.d / other : scale;
    matrix.b = other > 0 ? scale * -matrix.c / other : 0;
    own().matrix = matrix;
}

void Clip::setScaleY(float scale) {
    // Signed, so a mirrored clip stays mirrored: with a = -1 and scale 2, d is 2 * -1 / -1 = 2.
    const float other = scaleX();
    Matrix matrix = placement().matrix;
    matrix.c = other != 0 ? scale * -matrix.b / other : 0;
    matrix.d = other != 0 ? scale * matrix.a / other : scale;
    own().matrix = matrix;
}

const Filters& Clip::filters() const {
    static const Filters none;
    return own_ ? own_->filters : none;
}

void Clip::setTint(std::uint32_t color, float amount) {
    own().tint = tintMatrix(color, amount);
}

// An empty window means no clipping, so setting one lifts the symbol's window.
Rect Clip::window() const {
    if (own_ && own_->window)
        return *own_->window;
    return symbol_ ? symbol_->window : Rect{};
}

std::string_view Clip::text() const {
    if (own_ && own_->text)
        return *own_->text;
    return span_ ? std::string_view(span_->text) : std::string_view();
}

Matrix Clip::toStage() const {
    return parent_ ? parent_->toStage() * placement().matrix : placement().matrix;
}

Rect Clip::bounds() const {
    return boundsOf(*this, toStage());
}

} // namespace quillaby
