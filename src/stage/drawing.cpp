/*
 * Flattens a clip and its descendants into a list of draw items, ordered from back to front.
 * Draughtsman walks down the tree with a "manner", a draw item that gathers matrix, window, alpha,
 * colours and blur; each level gets its own copy, so siblings do not affect one another. A clip
 * with a glow is walked twice, first as a silhouette and then as itself.
 */
#include "stage/drawing.h"

#include "stage/content.h"
#include "stage/stage.h"

namespace quillaby {
namespace {

// One step of an 8-bit channel. Two nested alphas of 0.05 give 0.0025, which is less, so that
// child is skipped with all within it.
constexpr float leastAlpha = 1.0f / 255;

// A soft silhouette in the glow's colour, to lay beneath the clip.
DrawItem silhouette(DrawItem item, const Glow& glow) {
    // Replaces the colours gathered so far instead of combining with them, so the shape takes the
    // glow's colour alone.
    item.colors = tintMatrix(glow.color, 1);
    (*item.colors)[18] = glow.strength;
    item.alpha *= glow.alpha;
    // A blur of 10 at quality 4 adds 5 * 2 * 1.4 = 14. A quality below 1 counts as 1.
    item.blur += glow.blur / 2 * std::sqrt(static_cast<float>(std::max(glow.quality, 1))) * 1.4f;
    return item;
}

void recolor(DrawItem& item, const std::optional<ColorMatrix>& colors) {
    if (colors)
        item.colors = item.colors ? combined(*item.colors, *colors) : *colors;
}

// Walks the tree. What a clip hands down to its children travels as a draw item without an image.
struct Draughtsman {
    bool withCursor;
    DrawList list{};
    // Set during the silhouette pass, when tints, filters and glows further down are ignored so
    // that they cannot alter the one silhouette.
    bool inGlow = false;

    void add(const DrawItem& item) {
        // An image fills the unit square before its matrix applies. The blur widens the box, so an
        // item just outside the window still counts if its soft edge reaches in.
        if (item.matrix(Rect{0, 0, 1, 1}).grown(item.blur).overlaps(item.window))
            list.push_back(item);
    }

    void draw(const Clip& clip, DrawItem manner) {
        const Content content(clip);
        const Filters& filters = clip.filters();
        // Narrowed before the glow is drawn, so the window cuts the glow as well.
        if (!clip.window().empty())
            manner.window = manner.window.intersected(manner.matrix(clip.window()));
        if (!inGlow) {
            recolor(manner, content.tint());
            recolor(manner, filters.colors);
            manner.blur += filters.blur / 2;
        }
        if (filters.glow && filters.glow->strength > 0 && !inGlow) {
            inGlow = true;
            drawInside(content, silhouette(manner, *filters.glow));
            inGlow = false;
        }
        drawInside(content, manner);
    }

    void drawInside(const Content& content, const DrawItem& manner) {
        // The stored items are in the clip's own space, windows included, so both are mapped
        // before use.
        for (DrawItem item : content.drawing()) {
            item.matrix = manner.matrix * item.matrix;
            item.window = manner.matrix(item.window).intersected(manner.window);
            item.alpha *= manner.alpha;
            add(item);
        }
        content.forEachPicture([&](const Picture& picture, const Matrix& place) {
            DrawItem item = manner;
            item.image = &picture.image;
            item.matrix = manner.matrix * place * Matrix::onto(picture.bounds);
            add(item);
        });
        for (const auto& child : content.clip.children())
            drawChild(*child, manner);
    }

    // Visibility and placement are dealt with here, so neither is applied to the clip that the
    // walk starts from.
    void drawChild(const Clip& child, DrawItem manner) {
        const Content content(child);
        if (!child.visible() || (inGlow && content.isDecoration()) || (content.isOnlyForMouse() && !withCursor))
            return;
        const Placement placement = child.placement();
        manner.matrix = manner.matrix * placement.matrix;
        manner.alpha *= placement.alpha;
        // Once one ancestor moves, nothing beneath it counts as still.
        manner.still = manner.still && !content.isAnimated();
        if (manner.alpha >= leastAlpha)
            draw(child, manner);
    }
};

DrawList drawingOf(const Clip& clip, const Matrix& place, const Rect& window, bool withCursor) {
    DrawItem manner;
    manner.matrix = place;
    manner.window = window;
    manner.still = true;
    Draughtsman draughtsman{withCursor};
    draughtsman.draw(clip, manner);
    return std::move(draughtsman.list);
}

} // namespace

DrawList drawingOf(const Clip& clip, const Matrix& place, const Rect& window) {
    return drawingOf(clip, place, window, clip.stage().pointer().isMouse());
}

// A cursor in it would stand frozen beside the live one.
DrawList snapshotOf(const Clip& clip, const Rect& area) {
    DrawItem white;
    white.matrix = Matrix::onto(area);
    white.window = area;
    // The identity matrix leaves out the clip's own placement, so `area` is in the clip's
    // coordinates.
    DrawList snapshot = drawingOf(clip, {}, area, false);
    snapshot.insert(snapshot.begin(), white);
    return snapshot;
}

} // namespace quillaby
