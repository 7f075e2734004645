#pragma once

#include "stage/clip.h"

namespace quillaby {

// What a clip shows by itself, apart from its children: all that drawing, picking and measuring need to know.
struct Content {
    explicit Content(const Clip& clip) : clip(clip) {}

    bool is(Span::Kind kind) const { return clip.span_ && clip.span_->kind == kind; }
    Rect area() const { return is(Span::Kind::area) ? clip.span_->area : Rect{}; }

    // Calls `visit(picture, place)` for its picture, or for each character of its text.
    template <class Visit>
    void forEachPicture(Visit visit) const {
        if (is(Span::Kind::picture))
            visit(clip.pack_->pictures[clip.span_->shown], Matrix{});
        else if (is(Span::Kind::text))
            for (const auto& [picture, place] : glyphs())
                visit(*picture, place);
    }

    // Unnamed art is a part of its parent, and never the touched element itself.
    bool isElement() const { return !clip.span_ || !clip.name().empty(); }

    // Sparkles and the like, which the artist made to let touches through.
    bool isDecoration() const;

    bool isAnimated() const;
    bool isOnlyForMouse() const { return clip.own_ && clip.own_->onlyForMouse; }
    std::optional<ColorMatrix> tint() const;
    std::span<const DrawItem> drawing() const;

    const Clip& clip;

private:
    std::vector<std::pair<const Picture*, Matrix>> glyphs() const;
};

} // namespace quillaby
