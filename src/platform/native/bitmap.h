#pragma once

#include "platform/render/bitmap_recipe.h"
#include "platform/render/pixels.h"

namespace quillaby {

enum class Cover { none, partial, opaque };

// Pixels ready to be drawn, and a coarse map of where they are clear or opaque.
class Bitmap {
public:
    // Clear pixels all round, so that drawing may read a little past an edge.
    static constexpr int margin = 4;

    // An image that cannot be decoded gives a clear bitmap. Safe on any thread.
    explicit Bitmap(const BitmapRecipe& recipe);

    // About the most bytes that decoding `image` holds for a while, whatever the size of its bitmap: a picture with
    // clear parts keeps its whole plane of transparency, twice, and as four bytes a pixel unless it has a palette. The
    // bands of an image count together, as they decode at once.
    static std::size_t decodingBytes(const Image& image);

    Size size() const { return size_; }
    int stride() const { return size_.width + 2 * margin; }
    const Pixel* at(int x, int y) const { return &pixels_[indexOf(x, y)]; }

    // It errs towards `partial`.
    Cover coverOf(const Rect& area) const;

private:
    static constexpr int cellSide = 16;
    enum Holds : std::uint8_t { ink = 1, gaps = 2 };

    int indexOf(int x, int y) const { return (y + margin) * stride() + x + margin; }
    int cellsAcross() const { return (size_.width + cellSide - 1) / cellSide; }

    void decode(const BitmapRecipe& recipe);
    void mapCells();

    Size size_;
    std::vector<Pixel> pixels_;
    std::vector<std::uint8_t> cells_;
};

} // namespace quillaby
