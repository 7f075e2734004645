/*
 * Finds the clip under a point by walking the tree from front to back, taking the point into each
 * clip's own coordinates on the way down. Hits on unnamed art travel up until an ancestor can
 * claim them.
 */
#include "stage/picking.h"

#include "stage/content.h"

namespace quillaby {
namespace {

struct Hit {
    bool touched = false;
    Clip* element = nullptr; // none while only unnamed art has been hit
};

bool hasOwnInkAt(const Content& content, Point point) {
    bool inked = content.area().contains(point);
    content.forEachPicture([&](const Picture& picture, const Matrix& place) {
        inked = inked || picture.hasInkAt({point.x - place.tx, point.y - place.ty});
    });
    // Drawn items count by their whole window, not by their ink.
    for (const DrawItem& item : content.drawing())
        inked = inked || item.window.contains(point);
    return inked;
}

Hit hitIn(Clip& clip, Point outside) {
    if (!clip.visible() || !(clip.mouseTarget() || clip.mouseChildren()))
        return {};
    // A matrix without an inverse squashes the clip flat, so nothing in it can be hit.
    const auto inward = clip.placement().matrix.inverse();
    const Point point = inward ? (*inward)(outside) : Point{};
    if (!inward || (!clip.window().empty() && !clip.window().contains(point)))
        return {};

    const Content content(clip);
    const Hit self{true, content.isElement() ? &clip : nullptr};
    for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
        const Hit hit = hitIn(**child, point);
        // A child's element wins if the clip lets its children take input. Otherwise the child
        // merely serves as part of this clip's own shape, provided that the clip is a target
        // itself; if not, the search goes on to the children behind.
        if (hit.element && clip.mouseChildren())
            return hit;
        if (hit.touched && clip.mouseTarget())
            return self;
    }
    return clip.mouseTarget() && hasOwnInkAt(content, point) ? self : Hit{};
}

} // namespace

Ref pick(Clip& root, Point point) {
    Clip* element = hitIn(root, point).element;
    return element ? Ref(*element) : Ref();
}

} // namespace quillaby
