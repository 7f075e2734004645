/*
 * Builds a Rig from one symbol of a timeline file: layers with their animations, a stacking order
 * and, for a symbol without layers, moves that other rigs can adopt. RigBuilder fills a single
 * rig_ in a fixed order: what "like" lends, the symbol's own fields and layers, its motions, then
 * its own moves, so that later sources can override earlier ones. Layers refer to each other by
 * index into rig_.layers, which only grows, while stacking is kept apart in rig_.order.
 */
#include "bake/rig.h"

#include "bake/timing.h"

namespace quillaby::bake {
namespace {

const std::vector<std::string> symbolFields = {"frames", "labels", "layers", "rest",  "touch", "button",
                                               "window", "like",   "motion", "moves", "sharp", "once"};

const std::vector<std::string> moveFields = {"show",   "name",  "frames", "except", "at",   "x",      "y",
                                             "rotate", "scale", "alpha",  "pivot",  "sway", "on",     "above",
                                             "below",  "frame", "start",  "follow", "tint", "hidden", "touch"};

// This has to stay below moveFields, because it copies that list while the globals are being
// initialised from top to bottom.
const std::vector<std::string> layerFields = [] {
    std::vector<std::string> fields = {"id", "area", "digits", "size", "color", "outline", "align", "joint", "include"};
    fields.insert(fields.end(), moveFields.begin(), moveFields.end());
    return fields;
}();

template <class T>
T oneOf(const Source& word, const std::map<std::string, T>& choices) {
    const auto choice = choices.find(word.text());
    if (choice == choices.end())
        word.fail("unknown value '" + word.text() + "'");
    return choice->second;
}

Touchable touchOf(const Source& word) {
    return oneOf<Touchable>(
        word, {{"whole", Touchable::whole}, {"none", Touchable::none}, {"children", Touchable::children}});
}

DigitStyle digitStyleOf(const Source& layer) {
    DigitStyle style;
    style.size = layer["size"].numberOr(style.size);
    if (layer.has("color"))
        style.color = layer["color"].color();
    if (layer.has("outline"))
        style.outline = layer["outline"].color();
    if (layer.has("align"))
        style.anchor = oneOf<float>(layer["align"], {{"left", 0}, {"center", 0.5f}, {"right", 1}});
    return style;
}

// Writes only the fields that `source` has, so a move that gives just a tint leaves the name,
// pivot and the rest as they were. An explicit null for "name" or "follow" clears the text.
void setFixedProperties(Layer& layer, const Source& source) {
    Span& span = layer.span;
    if (source.has("name"))
        span.name = source["name"].isNothing() ? "" : source["name"].text();
    if (source.has("pivot"))
        layer.pivot = source["pivot"].point();
    if (source.has("start"))
        span.start = source["start"].count();
    if (source.has("follow"))
        span.follow = source["follow"].isNothing() ? "" : source["follow"].text();
    if (source.has("hidden"))
        span.hidden = source["hidden"].flag();
    if (source.has("touch"))
        span.touch = touchOf(source["touch"]);
    if (source.has("tint")) {
        const auto tint = source["tint"].items();
        if (tint.size() != 2)
            source["tint"].fail("expected [\"#rrggbb\", amount]");
        span.tint = tint[0].color();
        span.tintAmount = tint[1].number();
    }
}

class RigBuilder {
public:
    RigBuilder(const Source& symbol, const RigFinder& findRig) : symbol_(symbol), findRig_(findRig) {}

    Rig build() {
        symbol_.allowOnly(symbolFields);
        const Rig* model = symbol_.has("like") ? &findRig_(symbol_["like"]) : nullptr;
        const auto motions = symbol_["motion"].items();
        // The ruler comes first, because the fits, spans and keys below are measured against it.
        // Of the motions, only the first is consulted.
        rig_.ruler = rulerOf(symbol_, model ? &model->ruler : nullptr,
                             motions.empty() ? nullptr : &motionOf(motions.front()).ruler);
        // The model replaces rig_.fields as a whole, so it must be copied before readFields lays
        // the symbol's own values over it.
        if (model)
            startFrom(*model);
        readFields();

        // Two passes are needed: "on", "above" and "below" may name a layer further down the list,
        // so all must exist before the first is attached.
        std::vector<std::pair<int, Source>> added;
        for (const Source& layer : symbol_["layers"].items())
            added.emplace_back(addLayer(layer), layer);
        for (const auto& [index, layer] : added)
            attach(index, layer);

        for (const Source& motion : motions)
            addMotion(motion);
        for (const auto& [id, properties] : symbol_["moves"].entries()) {
            properties.allowOnly(moveFields);
            // A symbol without layers cannot check its ids, as they belong to whichever rig adopts
            // the moves. There, apply passes over an id that no layer has.
            if (!rig_.layers.empty())
                require(id);
            if (!properties.isNothing())
                apply({id.text(), properties, animationOf(properties, rig_.ruler)});
        }
        return std::move(rig_);
    }

private:
    void readFields() {
        Symbol& fields = rig_.fields;
        if (symbol_.has("rest"))
            fields.rest = symbol_["rest"].flag();
        if (symbol_.has("once"))
            fields.once = symbol_["once"].flag();
        if (symbol_.has("button"))
            fields.button = symbol_["button"].flag();
        if (symbol_.has("touch"))
            fields.touch = touchOf(symbol_["touch"]);
        if (symbol_.has("window"))
            fields.window = symbol_["window"].rect();
        rig_.sharp = symbol_["sharp"].numberOr(rig_.sharp);
    }

    void startFrom(const Rig& model) {
        // The model is stretched to this symbol's length: 10 frames taken into a symbol of 20 run
        // once, at half speed.
        const Fit fit = fitInto(1, rig_.ruler.frames, model.ruler.frames);
        rig_.fields = model.fields;
        rig_.sharp = model.sharp;
        adoptLayers(model, fit, -1);
        adoptMoves(model, fit);
    }

    // Copies another rig's layers to the top. Those that hang on nothing then hang on `group`, if there is one.
    void adoptLayers(const Rig& other, const Fit& fit, int group) {
        // Indices in `other` count from its own first layer, so they shift by the number of layers
        // already here. With 3 present, an `on` of 0 becomes 3, while -1 becomes `group`.
        const int offset = static_cast<int>(rig_.layers.size());
        for (Layer layer : other.layers) {
            for (Animation& animation : layer.animations)
                animation = fitted(animation, fit);
            layer.on = layer.on < 0 ? group : layer.on + offset;
            // This is an index into the other rig and is not shifted, so it must not survive the
            // copy.
            layer.liftedOver = -1;
            if (group >= 0) {
                // For an include inside an include this overwrites the inner group, so restacking
                // the outer one carries all its layers along. Without a group the old index is
                // kept, which holds only because startFrom copies into an empty rig, where the
                // offset is 0.
                layer.group = group;
                layer.included = true;
                layer.animations.push_back(presenceOnly(rig_.layers[group].animations.front()));
                layer.span.hidden |= rig_.layers[group].span.hidden;
                if (layer.span.touch == Touchable::unsaid)
                    layer.span.touch = rig_.layers[group].span.touch;
            }
            rig_.layers.push_back(std::move(layer));
        }
        for (int index : other.order)
            rig_.order.push_back(index + offset);
    }

    // Runs the group's animation on a scratch pose and takes over nothing but its presence. An
    // included layer thus shows only while its group does too.
    static Animation presenceOnly(Animation animation) {
        return [animation](Time time, Pose& pose) {
            Pose group;
            animation(time, group);
            pose.present = pose.present && group.present;
        };
    }

    void adoptMoves(const Rig& motion, const Fit& fit) {
        for (const Move& move : motion.moves)
            apply({move.id, move.properties, fitted(move.animation, fit)});
    }

    // From the first to the last frame that `source` names.
    Fit fitOf(const Source& source, int length) const {
        // Gaps are ignored: if the source names frames 3, 4 and 8, the part runs from 3 through 8.
        int first = 1, last = rig_.ruler.frames;
        if (source.has("frames")) {
            const auto held = rig_.ruler.framesOf(source["frames"]);
            while (first < last && !held[first])
                ++first;
            while (first < last && !held[last])
                --last;
        }
        return fitInto(first, last, length, source["times"].numberOr(1));
    }

    const Rig& motionOf(const Source& motion) const { return findRig_(motion.isMap() ? motion["use"] : motion); }

    void addMotion(const Source& source) {
        if (source.isMap())
            source.allowOnly({"use", "frames", "times"});
        const Rig& motion = motionOf(source);
        if (!motion.layers.empty())
            source.fail("a motion has moves but no layers");
        adoptMoves(motion, fitOf(source, motion.ruler.frames));
    }

    // A source that is not a map becomes a `show` layer. The id comes from "id", else from "joint"
    // or "include", else from "name".
    int addLayer(const Source& source) {
        Layer layer;
        if (source.isMap())
            source.allowOnly(layerFields);
        setFixedProperties(layer, source);
        layer.id = layer.span.name;
        if (source.has("area")) {
            layer.kind = Layer::Kind::area;
            layer.span.area = source["area"].rect();
        } else if (source.has("digits")) {
            layer.kind = Layer::Kind::digits;
            layer.span.text = source["digits"].text();
            layer.digits = digitStyleOf(source);
        } else if (source.has("joint") || source.has("include")) {
            layer.kind = Layer::Kind::joint;
            layer.id = source[source.has("joint") ? "joint" : "include"].text();
        } else if (source.isMap() && !source.has("show")) {
            source.fail("a layer needs one of show, area, digits, joint and include");
        }
        if (source.has("id"))
            layer.id = source["id"].text();
        // This must be the layer's first animation, and in place before an include is adopted,
        // because adoptLayers reads the group's presence from animations.front().
        layer.animations.push_back(animationOf(source, rig_.ruler));

        const int index = static_cast<int>(rig_.layers.size());
        rig_.layers.push_back(std::move(layer));
        rig_.order.push_back(index);
        if (source.has("include")) {
            const Rig& other = findRig_(source["include"]);
            adoptLayers(other, fitOf(source, other.ruler.frames), index);
        }
        return index;
    }

    // Several layers may share an id, and apply then changes them all, whereas require takes the
    // first. Included layers count only when no other layer has the id.
    std::vector<int> layersCalled(const std::string& id) const {
        std::vector<int> own, included;
        for (int index = 0; index < std::ssize(rig_.layers); ++index)
            if (rig_.layers[index].id == id)
                (rig_.layers[index].included ? included : own).push_back(index);
        return own.empty() ? included : own;
    }

    int require(const Source& id) const {
        const auto found = layersCalled(id.text());
        if (found.empty())
            id.fail("unknown layer '" + id.text() + "'");
        return found.front();
    }

    void attach(int index, const Source& source) {
        if (source.has("on")) {
            rig_.layers[index].on = source["on"].isNothing() ? -1 : require(source["on"]);
            // The walk up ends because each change of `on` is checked before the next one, so a
            // new loop can only run through `index`.
            for (int up = rig_.layers[index].on; up >= 0; up = rig_.layers[up].on)
                if (up == index)
                    source["on"].fail("the layer hangs on itself");
        }
        if (source.has("above"))
            restack(index, require(source["above"]), true);
        if (source.has("below"))
            restack(index, require(source["below"]), false);
    }

    // Layers put above the same one keep the order in which they were put there.
    void restack(int index, int anchor, bool above) {
        std::vector<int>& order = rig_.order;
        // The anchor stays even if it belongs to the group being moved, so the search below is
        // sure to find it.
        const auto stays = [&](int other) {
            return other == anchor || (other != index && rig_.layers[other].group != index);
        };
        // The layer and what its include brought are gathered at the end, in their old order, and
        // then rotated into place as one block. From 0 1 2 3, putting 3 above 0 gives 0 3 1 2;
        // putting 2 above 0 after that skips the lifted 3 and gives 0 3 2 1.
        const auto moved = std::stable_partition(order.begin(), order.end(), stays);
        auto place = std::find(order.begin(), moved, anchor);
        if (above) {
            do
                ++place;
            while (place != moved && rig_.layers[*place].liftedOver == anchor);
        }
        // A layer put below loses its mark, or a later "above" could still count it among those
        // lifted over its old anchor.
        for (auto layer = moved; layer != order.end(); ++layer)
            rig_.layers[*layer].liftedOver = above ? anchor : -1;
        std::rotate(place, moved, order.end());
    }

    void apply(const Move& move) {
        if (rig_.layers.empty())
            rig_.moves.push_back(move);
        for (int index : layersCalled(move.id)) {
            setFixedProperties(rig_.layers[index], move.properties);
            attach(index, move.properties);
            rig_.layers[index].animations.push_back(move.animation);
        }
    }

    const Source& symbol_;
    const RigFinder& findRig_;
    Rig rig_;
};

} // namespace

Pose Layer::poseAt(Time time) const {
    Pose pose;
    // Each animation works on the pose left by those before it, so their order in the list
    // matters.
    for (const Animation& animation : animations)
        animation(time, pose);
    return pose;
}

Rig buildRig(const Source& symbol, const RigFinder& findRig) {
    return RigBuilder(symbol, findRig).build();
}

} // namespace quillaby::bake
