/*
 * Draws one symbol from the packs, either as a still or as a captioned grid of its frames. Both
 * put the symbol alone on the stage, let the caller's words adjust it, gather draw lists and
 * render them to a surface. The words must be applied before drawing, because they also decide
 * whether areas are shown.
 */
#include "drive/easel.h"

#include "clips/lip_tint.h"
#include "platform/native/compositor.h"
#include "stage/content.h"
#include "stage/drawing.h"

#include <cstdio>
#include <stdexcept>

namespace quillaby::drive {
namespace {

constexpr int sheetWidth = 1600;
// So wide that collecting a frame for a sheet hardly crops it; the real clipping to a cell comes
// later, in `moved`.
constexpr Rect everywhere{-4000, -4000, 8000, 8000};

// Keeps the proportions and centres the content: 100x50 into 400x400 is scaled by 4, not 8. The
// content must have a size, as it is divided by.
Matrix fitting(const Rect& content, const Rect& into) {
    const float scale = std::min(into.width / content.width, into.height / content.height);
    return Matrix::translation(into.center().x, into.center().y) * Matrix::scaling(scale, scale) *
           Matrix::translation(-content.center().x, -content.center().y);
}

// A scene is shown as the stage shows it; anything smaller fills the picture.
Rect frameAround(const Rect& bounds, const Rect& stage) {
    const Rect seen = bounds.intersected(stage);
    // On an 800x480 stage the limits are 600 and 240, so a symbol covering 700x300 of it counts as
    // a scene, and one of 500x400 is framed by its own bounds. Empty bounds also fall back to the
    // stage, which gives `fitting` a size to work with.
    const bool isScene = seen.width > 0.75f * stage.width && seen.height > 0.5f * stage.height;
    return isScene || bounds.empty() ? stage : bounds.grown(6);
}

// Adds a translucent veil for the clip's own area, then does the same for its visible children.
// They go to the end of the list, after the picture itself.
void addAreas(const Clip& clip, const Matrix& place, const Rect& window, DrawList& list) {
    if (const Rect area = Content(clip).area(); !area.empty()) {
        DrawItem veil;
        veil.matrix = place * Matrix::onto(area);
        veil.window = window;
        veil.alpha = 0.45f;
        list.push_back(veil);
    }
    for (const auto& child : clip.children())
        if (child->visible())
            addAreas(*child, place * child->placement().matrix, window, list);
}

DrawList moved(DrawList list, const Matrix& by, const Rect& window) {
    for (DrawItem& item : list) {
        item.matrix = by * item.matrix;
        // The window has to move along with the item, and is then cut to the cell so that a frame
        // cannot spill into its neighbours.
        item.window = by(item.window).intersected(window);
        item.still = false;
    }
    return list;
}

Surface render(const DrawList& list, Size screen, Size stage) {
    Compositor compositor(screen);
    compositor.setBackdrop(0xb9c4d6);
    compositor.draw(list, stage);
    Surface picture(screen, Surface::Format::opaque);
    std::ranges::copy(compositor.screen().pixels(), picture.pixels().begin());
    return picture;
}

void writeCaption(const Surface& sheet, const std::string& caption, const Rect& cell) {
    const Brush brush(sheet);
    cairo_set_source_rgb(brush, 0.1, 0.1, 0.3);
    cairo_set_font_size(brush, 13);
    // Cairo places text by its baseline, so the 13 units down keep the caption inside the cell.
    cairo_move_to(brush, cell.x + 3, cell.y + 13);
    cairo_show_text(brush, caption.c_str());
}

} // namespace

Easel::Easel(Platform& platform, const std::vector<std::shared_ptr<const Pack>>& packs) : stage_(platform) {
    for (const auto& pack : packs)
        stage_.addPack(pack, {});
}

Ref Easel::place(const std::string& symbol) {
    // Checked before the stage is cleared, so an unknown name leaves the former symbol in place.
    if (!stage_.library().find(symbol).second)
        throw std::runtime_error("no symbol '" + symbol + "'");
    stage_.root().removeChildren();
    return stage_.root().addChild(stage_.make(symbol));
}

// A word is a path, a sign and a value, split at the first sign: `hat=hide`, `arm=3`, or `.@40,25`
// for the clip itself.
void Easel::adjust(const Ref& clip, const std::string& word) {
    const auto sign = word.find_first_of("=@");
    if (sign == std::string::npos)
        throw std::runtime_error("what is '" + word + "'?");
    const std::string path = word.substr(0, sign), value = word.substr(sign + 1);
    const Ref part = path == "." ? clip : clip->find(path);
    if (!part)
        throw std::runtime_error("no child '" + path + "'");

    Point to;
    int frame = 0;
    // The order of the tests matters: a label named "show" or "2" wins over hiding and over frame
    // numbers. Mirroring sets a negative scale rather than flipping it, so doing it twice changes
    // nothing more.
    if (word[sign] == '@' && value == "mirror")
        part->setScaleX(-std::abs(part->scaleX()));
    else if (word[sign] == '@' && std::sscanf(value.c_str(), "%f,%f", &to.x, &to.y) == 2)
        part->setPosition(to);
    else if (part->hasLabel(value))
        part->gotoAndStop(value);
    else if (value == "show" || value == "hide")
        part->setVisible(value == "show");
    else if (value.starts_with("lipstick:"))
        tintLips(part, value.substr(9));
    else if (std::sscanf(value.c_str(), "%d", &frame) == 1)
        part->gotoAndStop(frame);
    else
        throw std::runtime_error("'" + path + "' has no label '" + value + "'");
}

void Easel::arrange(const Ref& clip, const std::vector<std::string>& words) {
    // Cleared for each picture, or areas asked for once would stay on. The words then work in the
    // order given, so `+5` lets five ticks pass between the adjustments before and after it.
    showAreas_ = false;
    for (const std::string& word : words) {
        if (word == "areas")
            showAreas_ = true;
        else if (word.starts_with('+'))
            for (int ticks = std::atoi(word.c_str()); ticks > 0; --ticks)
                stage_.tick();
        else
            adjust(clip, word);
    }
    stage_.tidyUp();
}

DrawList Easel::drawing(const Clip& clip, const Matrix& place, const Rect& window) const {
    DrawList list = drawingOf(clip, place, window);
    if (showAreas_)
        addAreas(clip, place, window, list);
    return list;
}

Surface Easel::still(const std::string& symbol, const std::vector<std::string>& words, Size screen, Size stage) {
    const Ref clip = place(symbol);
    arrange(clip, words);
    const Rect window = rectOf(stage);
    return render(drawing(*clip, fitting(frameAround(clip->bounds(), window), window), window), screen, stage);
}

Surface Easel::sheet(const std::string& symbol, std::vector<std::string> words) {
    const Ref clip = place(symbol);
    int first = 1, last = clip->frameCount();
    // Words that start with a digit choose the frames and are removed, so `arrange` does not see
    // them. "3-7" sets both ends; "3" alone runs from 3 to the end.
    std::erase_if(words, [&](const std::string& word) {
        return std::isdigit(word[0]) && std::sscanf(word.c_str(), "%d-%d", &first, &last) >= 1;
    });
    first = std::clamp(first, 1, clip->frameCount());
    // Limited by the first frame from below, so a reversed range such as "9-4" shows frame 9
    // alone.
    last = std::clamp(last, first, clip->frameCount());

    std::vector<std::pair<std::string, DrawList>> frames;
    Rect bounds;
    clip->gotoAndStop(first);
    arrange(clip, words);
    for (int frame = first; frame <= last; ++frame) {
        clip->gotoAndStop(frame);
        stage_.tidyUp();
        // The label is written only at the frame where it begins, not at later frames that still
        // report it.
        const bool isLabelled = stage_.library().find(symbol).second->frameOf(clip->label()) == frame;
        frames.emplace_back(std::to_string(frame) + " " + std::string(isLabelled ? clip->label() : ""),
                            drawing(*clip, {}, everywhere));
        // All frames share one rectangle, and so one scale, which keeps their sizes and positions
        // comparable from cell to cell.
        bounds = bounds.united(clip->bounds());
        stage_.tick();
    }

    const Rect content = frameAround(bounds, {0, 0, 800, 480});
    const int count = static_cast<int>(frames.size());
    // Aims at a sheet about 1.5 times as wide as it is high. For 24 frames of 800x480, the root of
    // 1.5 * 24 * 0.6 is 4.6, giving 5 columns, cells of 320x192, 5 rows and a sheet of 1600x960.
    const int columns =
        std::clamp(static_cast<int>(std::ceil(std::sqrt(1.5f * count * content.height / content.width))), 1, count);
    const int cellWidth = std::min(sheetWidth / columns, 800);
    const int cellHeight = std::clamp(static_cast<int>(cellWidth * content.height / content.width), 40, 800);
    const Size size{cellWidth * columns, cellHeight * ((count + columns - 1) / columns)};
    const auto cellOf = [&](int index) {
        // Each cell is drawn 2 pixels smaller than its place in the grid, which leaves a gap
        // between neighbours.
        return Matrix::translation(index % columns * cellWidth,
                                   index / columns * cellHeight)(rectOf({cellWidth - 2, cellHeight - 2}));
    };

    DrawList list;
    for (int index = 0; index < count; ++index)
        std::ranges::copy(moved(frames[index].second, fitting(content, cellOf(index)), cellOf(index)),
                          std::back_inserter(list));
    // With the same size for screen and stage, the list's coordinates are the sheet's pixels. The
    // captions are written afterwards, so they lie on top.
    Surface sheet = render(list, size, size);
    for (int index = 0; index < count; ++index)
        writeCaption(sheet, frames[index].first, cellOf(index));
    return sheet;
}

} // namespace quillaby::drive
