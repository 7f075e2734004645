/*
 * Works out how many frames a symbol has and which of them carry names. rulerOf starts from the
 * symbol's own labels, or from those its layers imply, then settles the length, and last scales
 * the model's labels to that length and merges them in.
 */
#include "bake/timing.h"

namespace quillaby::bake {
namespace {

Ruler declaredLabels(const Source& labels) {
    Ruler ruler;
    if (labels.isMap()) {
        for (const auto& [name, frame] : labels.entries()) {
            ruler.labels.push_back({name.text(), frame.count()});
            ruler.frames = std::max(ruler.frames, frame.count());
        }
        return ruler;
    }
    // A list has one entry per frame, and an empty entry is a frame without a name: a, nothing, b
    // puts a on 1 and b on 3.
    int frame = 0;
    for (const Source& name : labels.items()) {
        ruler.frames = ++frame;
        if (name.isNothing())
            continue;
        if (ruler.findLabel(name.text()))
            name.fail("label '" + name.text() + "' is used twice");
        ruler.labels.push_back({name.text(), frame});
    }
    return ruler;
}

// The first layer whose `show` is keyed by names gives a label to each frame.
Ruler impliedLabels(const Source& layers) {
    for (const Source& layer : layers.items()) {
        if (!layer["show"].isMap())
            continue;
        Ruler ruler{.frames = 0, .labels = {}};
        for (const auto& [key, shown] : layer["show"].entries()) {
            // A name takes the frame after the key before it, so the keys 1, idle, 5, jump put
            // idle on 2 and jump on 6.
            ruler.frames = isNumber(key.text()) ? std::stoi(key.text()) : ruler.frames + 1;
            if (!isNumber(key.text()))
                ruler.labels.push_back({key.text(), ruler.frames});
        }
        if (!ruler.labels.empty())
            return ruler;
    }
    return {};
}

} // namespace

Ruler rulerOf(const Source& symbol, const Ruler* model, const Ruler* firstMotion) {
    const bool inheritsLabels = model && !model->labels.empty();
    Ruler ruler =
        symbol.has("labels") || inheritsLabels ? declaredLabels(symbol["labels"]) : impliedLabels(symbol["layers"]);
    if (symbol.has("frames")) {
        ruler.frames = symbol["frames"].count();
        for (const Label& label : ruler.labels)
            if (label.frame > ruler.frames)
                symbol["frames"].fail("label '" + label.name + "' lies beyond the last frame");
    } else if (model && model->frames > 1) {
        ruler.frames = std::max(ruler.frames, model->frames);
    } else if (firstMotion) {
        ruler.frames = std::max(ruler.frames, firstMotion->frames);
    }

    if (inheritsLabels) {
        for (const Label& label : model->labels) {
            // Scales the offset from frame 1 and rounds up. Frame 6 of 10 stretched to 25 gives 1
            // + (5 * 25 + 9) / 10 = 14. Frame 10 of 10 shrunk to 3 gives 4, hence the limit below.
            const int frame = 1 + ((label.frame - 1) * ruler.frames + model->frames - 1) / model->frames;
            if (!ruler.findLabel(label.name))
                ruler.labels.insert(ruler.labels.begin(), {label.name, std::min(frame, ruler.frames)});
        }
    }
    std::ranges::stable_sort(ruler.labels, {}, &Label::frame);
    return ruler;
}

} // namespace quillaby::bake
