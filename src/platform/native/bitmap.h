#pragma once

#include "platform/native/shrink.h"
#include "platform/render/bitmap_recipe.h"

namespace quillaby {

enum class Cover { none, partial, opaque };

// Pixels ready to be drawn, and a coarse map of where they are clear or opaque.
class Bitmap {
public:
    // Clear pixels all round, so that drawing may read a little past an edge.
    static constexpr int margin = 4;

    // How a picture comes to the size of its bitmap: scaled by the decoder, or decoded at its stored size and shrunk
    // by us, which takes half the time but holds the picture at its stored size for a moment.
    enum class Shrinking { byTheDecoder, quickly };

    // An image that cannot be decoded gives a clear bitmap. Safe on any thread.
    explicit Bitmap(const BitmapRecipe& recipe, Shrinking shrinking = Shrinking::byTheDecoder);

    // Much the same, without decoding the picture again: `source` is a bitmap of it without filters, as large as
    // `recipe` or larger. Safe on any thread, as long as `source` stays.
    Bitmap(const BitmapRecipe& recipe, const Bitmap& source);

    // About the most bytes that decoding `image` holds for a while, whatever the size of its bitmap: a picture with
    // clear parts keeps its whole plane of transparency, twice, and as four bytes a pixel unless it has a palette. The
    // bands of an image count together, as they decode at once.
    static std::size_t decodingBytes(const Image& image);

    // The same for making the bitmap of `recipe`, with the picture at its stored size if it is shrunk by us.
    static std::size_t decodingBytes(const BitmapRecipe& recipe, Shrinking shrinking);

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

    Rows<Pixel> insideFor(const BitmapRecipe& recipe);
    void finish(const BitmapRecipe& recipe);
    void mapCells();

    Size size_;
    std::vector<Pixel> pixels_;
    std::vector<std::uint8_t> cells_;
};

} // namespace quillaby
