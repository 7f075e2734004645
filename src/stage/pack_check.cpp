/*
 * Decides whether a pack can be played by checking its parts in the order in which they depend on
 * each other: pictures, letterings and tracks, then the symbols that refer to them. Each symbol
 * also gets a bound on its depth and number of clips, worked out from the bounds of the symbols
 * before it.
 */
#include "stage/pack_check.h"

namespace quillaby {
namespace {

constexpr int maxFrames = 10'000;
constexpr int maxPixels = 8192; // a side
constexpr int maxDepth = 64;
constexpr std::int64_t maxClips = 100'000; // in one symbol at one time

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool isIndex(int index, std::size_t size) {
    // The sign is tested first, since a negative index would turn into a huge number in the cast.
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

bool areModest(std::initializer_list<float> values) {
    // NaN and infinity fail too, as neither compares as less than the limit.
    return std::all_of(values.begin(), values.end(), [](float value) { return std::abs(value) < 1e5f; });
}

bool isSound(const Rect& rect) {
    return areModest({rect.x, rect.y, rect.width, rect.height});
}

bool isSound(Size size) {
    return within(size.width, 1, maxPixels) && within(size.height, 1, maxPixels);
}

// Bands cover the image from top to bottom. What each one holds is only known as it is decoded.
bool isSound(const Image& image) {
    if (!isSound(image.size))
        return false;
    // Rounds up, so that a last band with fewer rows is counted. An image with bands must have
    // exactly this many and no webp bytes.
    const std::size_t bands = (image.size.height + Image::bandRows - 1) / Image::bandRows;
    return image.bands.empty() || (image.webp.empty() && image.bands.size() == bands);
}

bool isSound(const Picture& picture) {
    // The division gives the last mask byte that hasInkAt can read: 5 by 5 cells are 25 bits, so
    // byte 3 must exist. The product is formed after both sides have passed the check, so it fits
    // an int.
    const Size cells = picture.maskSize;
    return isSound(picture.bounds) && isSound(picture.image) && isSound(cells) &&
           isIndex((cells.width * cells.height - 1) / 8, picture.mask.size());
}

bool isSound(const Placement& placement) {
    const Matrix& m = placement.matrix;
    return areModest({m.a, m.b, m.c, m.d, m.tx, m.ty, placement.alpha});
}

bool isSound(const Lettering& lettering, const Pack& pack) {
    return areModest({lettering.size, lettering.anchor}) && lettering.glyphs.size() == Lettering::characters.size() &&
           std::all_of(lettering.glyphs.begin(), lettering.glyphs.end(),
                       [&](int glyph) { return isIndex(glyph, pack.pictures.size()); });
}

// A span may only show an earlier symbol, so none contains itself.
bool isSound(const Span& span, int frames, std::size_t earlierSymbols, const Pack& pack) {
    // The order matters: last is measured against a first already known to be good, and the track
    // is looked up below once its index has passed.
    if (!within(span.first, 1, frames) || !within(span.last, span.first, frames) ||
        !isIndex(span.track, pack.tracks.size()) || !isSound(span.area) || !areModest({span.tintAmount}))
        return false;
    // A track holds one placement for the whole span or one for each of its frames; an empty track
    // fits neither.
    const std::size_t placements = pack.tracks[span.track].size();
    if (placements != 1 && placements != static_cast<std::size_t>(span.last - span.first + 1))
        return false;
    switch (span.kind) {
    case Span::Kind::picture:
        return isIndex(span.shown, pack.pictures.size());
    case Span::Kind::symbol:
        // The index is tested before the symbol's frames are read through it.
        return isIndex(span.shown, earlierSymbols) && within(span.start, 1, pack.symbols[span.shown].frames);
    case Span::Kind::text:
        return isIndex(span.shown, pack.letterings.size());
    case Span::Kind::area:
        return true;
    }
    // Reached when the kind, which comes from the file as a raw byte, is none of the enumerators.
    return false;
}

// The most that an instance of a symbol can grow to.
struct Extent {
    int depth = 1;
    std::int64_t clips = 1;
};

Extent extentOf(const Symbol& symbol, const std::vector<Extent>& earlier) {
    Extent extent;
    // Entries run from 0 to frames + 1, because a span that ends on the last frame leaves one
    // entry after it.
    std::vector<std::int64_t> arrivals(symbol.frames + 2);
    for (const Span& span : symbol.spans) {
        const Extent child = span.kind == Span::Kind::symbol ? earlier[span.shown] : Extent{};
        extent.depth = std::max(extent.depth, child.depth + 1);
        // Each span adds its child's peak on its first frame and takes it off after its last, so
        // the running sum bounds the clips present on a frame. Two single clips on frames 1 to 3
        // and 3 to 5 give 3 on frame 3, the symbol itself included.
        arrivals[span.first] += child.clips;
        arrivals[span.last + 1] -= child.clips;
    }
    std::int64_t present = 1;
    for (std::int64_t change : arrivals)
        extent.clips = std::max(extent.clips, present += change);
    return extent;
}

} // namespace

bool isPlayable(const Pack& pack) {
    for (const Picture& picture : pack.pictures)
        if (!isSound(picture))
            return false;
    for (const Lettering& lettering : pack.letterings)
        if (!isSound(lettering, pack))
            return false;
    for (const Track& track : pack.tracks)
        for (const Placement& placement : track)
            if (!isSound(placement))
                return false;

    // Entry i belongs to symbol i, so the size is also the number of symbols that a span may refer
    // to.
    std::vector<Extent> extents;
    for (const Symbol& symbol : pack.symbols) {
        if (!within(symbol.frames, 1, maxFrames) || !isSound(symbol.window))
            return false;
        for (const Span& span : symbol.spans)
            if (!isSound(span, symbol.frames, extents.size(), pack))
                return false;
        // Must follow the span checks, as it indexes by the spans' frames and shown symbols
        // unchecked.
        const Extent extent = extentOf(symbol, extents);
        if (extent.depth > maxDepth || extent.clips > maxClips)
            return false;
        extents.push_back(extent);
    }
    return true;
}

} // namespace quillaby
