#pragma once

#include "platform/native/layer.h"
#include "platform/native/surface.h"
#include "platform/render/bitmap_cache.h"

#include <memory>

namespace quillaby {

// Turns draw lists into the pixels of a screen. It finds for each tile of the screen which sprites can be seen there,
// and draws the tile again only if they are not those of the frame before.
class Compositor {
public:
    // Aside, a bitmap that is at hand at another size is drawn at that size while another thread decodes its own, so
    // that a zoom does not hold up a frame; what a frame shows then depends on the timing.
    enum class Decoding { inTheFrame, aside };

    explicit Compositor(Size screen, Decoding decoding = Decoding::inTheFrame);
    Compositor(const Compositor&) = delete;
    ~Compositor();

    // Stretches `stage` over the screen. Returns the areas of the screen that changed.
    std::vector<Rect> draw(const DrawList& list, Size stage);

    const Surface& screen() const { return screen_; }

    // The colour beneath everything, from the first frame on.
    void setBackdrop(std::uint32_t color) { backdrop_ = color; }

private:
    // What is seen in one tile.
    struct Stack {
        std::vector<int> sprites; // front to back
        bool isOpaque = false;
    };

    struct Frame {
        std::vector<Sprite> sprites;
        std::vector<Stack> stacks; // of each tile, row after row
    };

    class Aside;

    Rect areaOf(int column, int row) const;
    void prepareLayers();
    void decodeInTheFrame(std::vector<BitmapCache<Bitmap>::Order> orders);
    void takeFromAside();
    void stackSprites();
    std::vector<int> changedTiles() const;
    void drawTile(int index);

    std::uint32_t backdrop_ = 0xffffff;
    Surface screen_;
    int columns_, rows_;
    BitmapCache<Bitmap> bitmaps_;
    Frame frame_, before_;
    std::vector<Layer> layers_; // of each of the frame's sprites
    std::unique_ptr<Aside> aside_;
};

} // namespace quillaby
