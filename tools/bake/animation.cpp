/*
 * Turns the properties of a layer or a move into one function that changes a pose for a given
 * time. Each property that is present becomes a part: eased ones blend between keys, choices point
 * the pose at a key, presence can only switch it off, and sway adds a sine wave. The parts run in
 * turn on the same pose and build on what they find there. Times count from 1, the first frame.
 */
#include "bake/animation.h"

#include <memory>
#include <numbers>

namespace quillaby::bake {
namespace {

using Curve = std::function<Point(Time)>;

// `read` picks how a key's value is understood. Values are read once, here, so the curve keeps no
// pointer to a source.
Curve curveOf(const std::vector<Key>& keys, Point (Source::*read)() const) {
    struct Knot {
        int frame;
        Ease ease;
        Point value;
    };
    std::vector<Knot> knots;
    for (const Key& key : keys)
        knots.push_back({key.frame, key.ease, (key.value.*read)()});

    return [knots](Time time) {
        // This is the first knot after the current frame, so on its own frame a knot already
        // counts as `from`. With knots at 1 and 5, time 3 gives a share of 0.5 before easing, and
        // the later knot's ease shapes it.
        const auto to = std::ranges::upper_bound(knots, frameAt(time), {}, &Knot::frame);
        // Before the first key its value holds, which needs at least one key in the list.
        if (to == knots.begin())
            return to->value;
        const Knot& from = *(to - 1);
        if (to == knots.end())
            return from.value;
        const float share = eased(to->ease, static_cast<float>((time - from.frame) / (to->frame - from.frame)));
        return Point{std::lerp(from.value.x, to->value.x, share), std::lerp(from.value.y, to->value.y, share)};
    };
}

// How a keyed property acts on a pose.
struct Property {
    const char* name;
    Point (Source::*read)() const;
    void (*apply)(Pose&, Point);
};

// Offsets and turns add up, while scale and alpha multiply. The entries that need one number use
// only the x of the pair.
const Property easedProperties[] = {
    {"at", &Source::point,
     [](Pose& pose, Point by) {
         pose.at = {pose.at.x + by.x, pose.at.y + by.y};
     }},
    {"x", &Source::pair, [](Pose& pose, Point by) { pose.at.x += by.x; }},
    {"y", &Source::pair, [](Pose& pose, Point by) { pose.at.y += by.y; }},
    {"rotate", &Source::pair, [](Pose& pose, Point by) { pose.rotate += by.x; }},
    {"scale", &Source::pair,
     [](Pose& pose, Point by) {
         pose.scale = {pose.scale.x * by.x, pose.scale.y * by.y};
     }},
    {"alpha", &Source::pair, [](Pose& pose, Point by) { pose.alpha *= by.x; }},
};

// A choice holds from its key to the next, and leaves the pose alone before the first.
Animation choiceOf(std::vector<Key> keys, const Source* Pose::*field) {
    // The pose receives addresses of these keys. Behind a shared pointer, copies of the function
    // use one list, so the addresses stay good while any copy lives.
    return [keys = std::make_shared<std::vector<Key>>(std::move(keys)), field](Time time, Pose& pose) {
        for (const Key& key : *keys)
            if (key.frame <= frameAt(time))
                pose.*field = &key.value;
    };
}

// `frames` is indexed by the frame number itself, so it must reach as far as the last frame asked
// for.
Animation presenceOf(std::vector<bool> frames, bool presentThere) {
    return [frames, presentThere](Time time, Pose& pose) {
        pose.present = pose.present && frames[frameAt(time)] == presentThere;
    };
}

Animation swayOf(const Source& sway, int frames) {
    sway.allowOnly({"x", "y", "rotate", "scale", "alpha", "times", "phase"});
    const Point shift{sway["x"].numberOr(0), sway["y"].numberOr(0)};
    const Point swell = sway.has("scale") ? sway["scale"].pair() : Point{};
    const float turn = sway["rotate"].numberOr(0), fade = sway["alpha"].numberOr(0);
    const float times = sway["times"].numberOr(1), phase = sway["phase"].numberOr(0);

    return [=](Time time, Pose& pose) {
        // With 40 frames, `times` 2 and `phase` 0, time 6 gives sin(2π · 0.25) = 1, the first
        // peak. A whole number of `times` lets the last frame lead smoothly back to the first.
        const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * ((time - 1) * times / frames + phase)));
        pose.at = {pose.at.x + shift.x * wave, pose.at.y + shift.y * wave};
        pose.scale = {pose.scale.x * (1 + swell.x * wave), pose.scale.y * (1 + swell.y * wave)};
        pose.rotate += turn * wave;
        pose.alpha += fade * wave;
    };
}

} // namespace

Matrix Pose::matrix() const {
    const double angle = rotate * std::numbers::pi / 180;
    const auto cos = static_cast<float>(std::cos(angle)), sin = static_cast<float>(std::sin(angle));
    // Scales first, then turns, then moves to `at`. A turn of 90 sends the x axis to (0, 1), which
    // is clockwise where y points down.
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, at.x, at.y};
}

Animation animationOf(const Source& properties, const Ruler& ruler) {
    // A value that is not a map is short for `show` alone.
    if (!properties.isMap())
        return choiceOf(ruler.keysOf(properties), &Pose::show);

    std::vector<Animation> parts;
    for (const Property& property : easedProperties) {
        if (properties.has(property.name))
            parts.push_back([curve = curveOf(ruler.keysOf(properties[property.name]), property.read),
                             apply = property.apply](Time time, Pose& pose) { apply(pose, curve(time)); });
    }
    // Sway must follow the eased parts, because it adds to alpha where they multiply: a keyed 0.5
    // with a fade of 0.2 peaks at 0.7, not 0.6.
    if (properties.has("sway"))
        parts.push_back(swayOf(properties["sway"], ruler.frames));
    if (properties.has("show"))
        parts.push_back(choiceOf(ruler.keysOf(properties["show"]), &Pose::show));
    if (properties.has("frame"))
        parts.push_back(choiceOf(ruler.keysOf(properties["frame"]), &Pose::frame));
    if (properties.has("frames"))
        parts.push_back(presenceOf(ruler.framesOf(properties["frames"]), true));
    if (properties.has("except"))
        parts.push_back(presenceOf(ruler.framesOf(properties["except"]), false));

    return [parts](Time time, Pose& pose) {
        for (const Animation& part : parts)
            part(time, pose);
    };
}

Animation fitted(Animation animation, Fit fit) {
    return [animation, fit](Time time, Pose& pose) {
        // When `fit` gives no time, the pose is left as it was.
        if (const auto own = fit(time))
            animation(*own, pose);
    };
}

} // namespace quillaby::bake
