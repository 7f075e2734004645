/*
 * Answers what a single clip shows by itself, by combining its span, its symbol and what code has
 * set. Drawing and measuring both ask here, so they place the same glyphs.
 */
#include "stage/content.h"

namespace quillaby {

// Goes by what the pack says, not by the mouse flags, which code may change.
bool Content::isDecoration() const {
    return (clip.span_ && clip.span_->touch == Touchable::none) ||
           (clip.symbol_ && clip.symbol_->touch == Touchable::none);
}

// Needs a parent if the clip has a span. It judges this clip's own motion only; drawChild() adds
// that of its ancestors.
bool Content::isAnimated() const {
    if (!clip.span_ || (clip.own_ && clip.own_->matrix))
        return false;
    const Track& track = clip.pack_->tracks[clip.span_->track];
    if (track.size() == 1)
        return false;
    // It has come to rest if its parent has, or if the frames on both sides place it just as this one does.
    const auto now = std::clamp<std::ptrdiff_t>(clip.parent_->frame_ - clip.span_->first, 0, std::ssize(track) - 1);
    const auto placedAlike = [&](std::ptrdiff_t other) {
        return track[std::clamp<std::ptrdiff_t>(other, 0, std::ssize(track) - 1)].matrix == track[now].matrix;
    };
    return clip.parent_->playing_ && !(placedAlike(now - 1) && placedAlike(now + 1));
}

std::optional<ColorMatrix> Content::tint() const {
    // A tint of amount 0 set by code counts as none, and also hides the span's tint.
    if (clip.own_ && clip.own_->tint)
        return clip.own_->tint == tintMatrix(0, 0) ? std::nullopt : clip.own_->tint;
    if (clip.span_ && clip.span_->tintAmount != 0)
        return tintMatrix(clip.span_->tint, clip.span_->tintAmount);
    return std::nullopt;
}

std::span<const DrawItem> Content::drawing() const {
    return clip.own_ ? std::span<const DrawItem>(clip.own_->drawing) : std::span<const DrawItem>();
}

// All figures take the same width, so that a running clock stands still.
std::vector<std::pair<const Picture*, Matrix>> Content::glyphs() const {
    const Lettering& lettering = clip.pack_->letterings[clip.span_->shown];
    const auto advance = [&](char character) { return lettering.size * (character == ':' ? 0.3f : 0.6f); };
    // Starts left of the origin by the anchor's share of the width. "1:30" at size 10 is 6 + 3 + 6
    // + 6 = 21 wide, so an anchor of 0.5 starts at -10.5 and centres the first figure at -7.5.
    float x = 0;
    for (char character : clip.text())
        x -= lettering.anchor * advance(character);

    std::vector<std::pair<const Picture*, Matrix>> placed;
    for (char character : clip.text()) {
        // A character without a glyph draws nothing but still takes its width.
        if (const auto glyph = Lettering::characters.find(character); glyph != std::string_view::npos)
            placed.emplace_back(&clip.pack_->pictures[lettering.glyphs[glyph]],
                                Matrix::translation(x + advance(character) / 2, 0));
        x += advance(character);
    }
    return placed;
}

} // namespace quillaby
