#pragma once

#include "platform/draw_list.h"

#include <span>
#include <string>
#include <string_view>

// The baked art: immutable definitions, of which clips are the instances.

namespace quillaby {

struct Picture {
    static constexpr float maskCell = 2; // stage units a side

    std::string name;
    Rect bounds;
    Image image;
    Size maskSize;
    Bytes mask; // a bit for each cell, row after row: is there ink?

    bool hasInkAt(Point point) const;
};

struct Placement {
    Matrix matrix;
    float alpha = 1;

    bool operator==(const Placement&) const = default;
};

// A placement for each frame of a span, or one for all of them.
using Track = std::vector<Placement>;

enum class Touchable : std::uint8_t { unsaid, whole, none, children };

// The figures of a text field.
struct Lettering {
    static constexpr std::string_view characters = "0123456789:-";

    std::vector<int> glyphs; // a picture for each character, centred on its origin
    float size = 0;
    float anchor = 0; // 0 sets the text from the origin, 1 up to it
};

// From this frame on, the child stands on that frame of its own.
struct FrameCue {
    int from = 1;
    int frame = 1;
};

// One child of a symbol, over the consecutive frames that hold it.
struct Span {
    enum class Kind : std::uint8_t { picture, symbol, area, text };

    Kind kind = Kind::area;
    int shown = 0; // an index into the pack's pictures, symbols or letterings
    Rect area;
    std::string name;
    int first = 1;
    int last = 1;
    int track = 0;
    int start = 1;
    bool hidden = false;
    Touchable touch = Touchable::unsaid;
    std::uint32_t tint = 0;
    float tintAmount = 0;
    std::string text;
    std::string follow;
    std::vector<FrameCue> cues;

    bool holds(int frame) const { return frame >= first && frame <= last; }
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Symbol {
    std::string name;
    int frames = 1;
    std::vector<Label> labels; // by frame
    std::vector<Span> spans;   // back to front
    bool rest = false;
    bool once = false; // it stops on its last frame instead of wrapping
    bool button = false;
    Touchable touch = Touchable::unsaid;
    Rect window; // empty: no clipping

    std::optional<int> frameOf(std::string_view label) const;
    std::string_view labelAt(int frame) const;
};

struct Sound {
    std::string name;
    SharedBytes ogg;
};

struct Pack {
    std::vector<Picture> pictures;
    std::vector<Lettering> letterings;
    std::vector<Track> tracks;
    std::vector<Symbol> symbols; // each after all that it shows
    std::vector<Sound> sounds;

    const Symbol* findSymbol(std::string_view name) const;
    std::span<const std::uint8_t> findSound(std::string_view name) const;
};

} // namespace quillaby
