/*
 * Flattens the studio's rigs into a pack that plays without them. Each symbol is sampled at all
 * its frames and the samples are cut into spans; a symbol shown by a span is packed on the spot,
 * by recursion, while a picture only gets a slot and a fragment. Pictures are drawn last, once the
 * spans that show them are known and with them the scale they need. Spans refer to symbols,
 * pictures, tracks and letterings by index, so these can be shared.
 */
#include "bake/packer.h"

#include "bake/raster.h"
#include "platform/native/parallel.h"

#include <mutex>

namespace quillaby::bake {
namespace {

// A layer at one frame, with the layers it hangs on worked in.
struct Sample {
    // Tells addSpans and addCues what is shown and when; the matrix and alpha that reach the pack
    // come from `placement`.
    Pose pose;
    Placement placement;
};

// Short fractions make equal tracks meet, and the pack compress.
float rounded(float value, float steps) {
    // Adding zero turns -0 into +0, so that equal values also have equal bytes, as addTrack needs.
    // In steps of 32, 10.02 becomes 321 / 32 = 10.03125.
    return std::round(value * steps) / steps + 0.0f;
}

// The matrix needs finer steps than the offset because it is multiplied by coordinates: half a
// step of 1/4096 moves a point 800 units out by about 0.1. Sway can push alpha out of range, hence
// the clamp.
Placement rounded(const Matrix& m, float alpha) {
    return {{rounded(m.a, 4096), rounded(m.b, 4096), rounded(m.c, 4096), rounded(m.d, 4096), rounded(m.tx, 32),
             rounded(m.ty, 32)},
            rounded(std::clamp(alpha, 0.0f, 1.0f), 256)};
}

std::vector<Sample> sample(const Rig& rig, int frame) {
    std::vector<Sample> samples;
    for (const Layer& layer : rig.layers)
        samples.push_back({layer.poseAt(frame), {}});

    // Moves the pivot to the origin first, so the pose turns and scales about it and the pivot
    // lands on `at`.
    const auto aboutPivot = [&](int index) {
        const Point pivot = rig.layers[index].pivot;
        return samples[index].pose.matrix() * Matrix::translation(-pivot.x, -pivot.y);
    };
    // All poses are ready by now, so `on` may name a layer anywhere in the list. The chain ends at
    // a negative index and must not loop.
    for (int index = 0; index < std::ssize(samples); ++index) {
        Matrix matrix = aboutPivot(index);
        float alpha = samples[index].pose.alpha;
        for (int up = rig.layers[index].on; up >= 0; up = rig.layers[up].on) {
            const bool isJoint = rig.layers[up].kind == Layer::Kind::joint;
            // A joint hands down its pivot and its alpha; another layer hands down only its pose's
            // matrix. A layer at alpha 0.5 on a joint at 0.5 ends at 0.25.
            matrix = (isJoint ? aboutPivot(up) : samples[up].pose.matrix()) * matrix;
            alpha *= isJoint ? samples[up].pose.alpha : 1;
        }
        samples[index].placement = rounded(matrix, alpha);
    }
    return samples;
}

class Packer {
public:
    explicit Packer(Studio& studio) : studio_(studio) {}

    int addSymbol(const std::string& name) {
        if (const auto known = symbols_.find(name); known != symbols_.end())
            return known->second;
        const Rig& rig = studio_.rig(name);
        Symbol symbol = rig.fields;
        symbol.name = name;
        symbol.frames = rig.ruler.frames;
        symbol.labels = rig.ruler.labels;

        std::vector<std::vector<Sample>> frames;
        for (int frame = 1; frame <= symbol.frames; ++frame)
            frames.push_back(sample(rig, frame));
        // These are the symbols now being packed, from the outermost in. setShown refuses to show
        // one of them, directly or through others, as the recursion would not end.
        open_.insert(name);
        // `order` sets the sequence of the spans, while `index` counts in `layers`, as the samples
        // do.
        for (int index : rig.order) {
            std::vector<Sample> samples;
            for (const auto& frame : frames)
                samples.push_back(frame[index]);
            addSpans(symbol, rig.layers[index], samples);
        }
        open_.erase(name);

        // A symbol gets its index after the symbols it shows, so theirs are lower. pictureScales
        // depends on this.
        pack_.symbols.push_back(std::move(symbol));
        symbolScales_.push_back(rig.sharp);
        return symbols_[name] = static_cast<int>(pack_.symbols.size()) - 1;
    }

    Pack finish(const std::filesystem::path& cache) {
        const std::vector<float> scales = pictureScales();
        std::mutex noting;
        // Each task writes only to its own picture, so the lock is needed for the notes alone.
        inParallel(fragments_.size(), [&](std::size_t index) {
            // Taken first because rasterise replaces the whole picture, name included.
            const std::string name = pack_.pictures[index].name;
            try {
                pack_.pictures[index] = rasterise(fragments_[index], scales[index], cache);
            } catch (const Mistake& mistake) {
                // An empty fragment gives a clear picture of one pixel, which keeps the index
                // valid for the spans that use it.
                pack_.pictures[index] = rasterise("", 1, cache);
                const std::lock_guard lock(noting);
                studio_.note(name + ": " + mistake.what());
            }
            pack_.pictures[index].name = name;
        });
        return std::move(pack_);
    }

private:
    // One span for each run of frames on which the layer is present and shows the same key.
    void addSpans(Symbol& symbol, const Layer& layer, std::span<const Sample> samples) {
        // A layer that shows one key on frames 1 to 10 and another on 11 to 20 gives two spans.
        // Keys are compared by address, so two keys with the same text still part the run.
        for (std::size_t first = 0, end = 0; first < samples.size(); first = end) {
            const Pose& pose = samples[first].pose;
            while (end < samples.size() && samples[end].pose.present == pose.present &&
                   samples[end].pose.show == pose.show)
                ++end;
            const bool showsNothing = layer.kind == Layer::Kind::show && (!pose.show || pose.show->isNothing());
            // A joint draws nothing; it has already done its work in the placements of the layers
            // on it.
            if (!pose.present || showsNothing || layer.kind == Layer::Kind::joint)
                continue;
            try {
                symbol.spans.push_back(spanOf(layer, static_cast<int>(first) + 1, samples.subspan(first, end - first)));
            } catch (const Mistake& mistake) {
                // Only this span is lost, and the rest of the symbol is still packed.
                studio_.note(mistake.what());
            }
        }
    }

    Span spanOf(const Layer& layer, int first, std::span<const Sample> samples) {
        Span span = layer.span;
        span.first = first;
        span.last = first + static_cast<int>(samples.size()) - 1;
        span.track = addTrack(samples);
        if (layer.kind == Layer::Kind::digits) {
            span.kind = Span::Kind::text;
            span.shown = addLettering(layer.digits);
        } else if (layer.kind == Layer::Kind::show) {
            setShown(span, *samples.front().pose.show);
        }
        if (span.kind == Span::Kind::symbol)
            addCues(span, samples);
        return span;
    }

    void setShown(Span& span, const Source& shown) {
        const std::string name = shown.text();
        if (name.find('#') != std::string::npos) {
            if (!studio_.drawings().has(name))
                shown.fail("unknown picture '" + name + "'");
            span.kind = Span::Kind::picture;
            span.shown = addPicture(name, [&] { return studio_.drawings().cutOut(name); });
            return;
        }
        if (!studio_.hasSymbol(name))
            shown.fail("unknown symbol '" + name + "'");
        if (open_.contains(name))
            shown.fail("'" + name + "' contains itself");
        span.kind = Span::Kind::symbol;
        span.shown = addSymbol(name);
        // The frame count is known only once the symbol is packed. With 10 frames, a start of 13
        // wraps to 3 and a start of 10 stays.
        span.start = (span.start - 1) % pack_.symbols[span.shown].frames + 1;
    }

    // Where no `frame` is set, a resting symbol goes back to its first.
    void addCues(Span& span, std::span<const Sample> samples) {
        if (std::ranges::none_of(samples, [](const Sample& sample) { return sample.pose.frame != nullptr; }))
            return;
        const Symbol& shown = pack_.symbols[span.shown];
        for (int from = span.first; from <= span.last; ++from) {
            const Source* key = samples[from - span.first].pose.frame;
            const bool isSet = key && !key->isNothing();
            // A symbol that does not rest is left to play on where no frame is set.
            if (!isSet && !shown.rest)
                continue;
            const int frame = isSet ? frameIn(shown, *key) : 1;
            // A cue is needed only when the frame changes: a span from 5 that wants 1, 1, 4, 4
            // gets cue 1 at 5 and cue 4 at 7.
            if (span.cues.empty() || span.cues.back().frame != frame)
                span.cues.push_back({from, frame});
        }
    }

    int frameIn(const Symbol& symbol, const Source& key) {
        // A label wins over a number, and text that is neither becomes 0. A bad frame is noted and
        // clamped instead of thrown, so the span stays: of 10 frames, 12 becomes 10.
        const int frame = symbol.frameOf(key.text()).value_or(isNumber(key.text()) ? std::stoi(key.text()) : 0);
        if (frame < 1 || frame > symbol.frames)
            studio_.note(key.describe("'" + symbol.name + "' has no frame '" + key.text() + "'"));
        return std::clamp(frame, 1, symbol.frames);
    }

    int addTrack(std::span<const Sample> samples) {
        Track track;
        for (const Sample& sample : samples)
            track.push_back(sample.placement);
        // A track that never changes shrinks to one placement, so still runs of different lengths
        // can share it. Runs from addSpans hold at least one sample, so `front` exists.
        if (std::ranges::count(track, track.front()) == std::ssize(track))
            track.resize(1);
        // The raw bytes are the key, so a Placement must have no padding, whose stray bytes would
        // make equal tracks differ.
        const std::string bytes(reinterpret_cast<const char*>(track.data()), track.size() * sizeof(Placement));
        const auto [entry, isNew] = tracks_.emplace(bytes, pack_.tracks.size());
        if (isNew)
            pack_.tracks.push_back(std::move(track));
        return entry->second;
    }

    int addPicture(const std::string& name, const std::function<std::string()>& fragment) {
        const auto [entry, isNew] = pictures_.emplace(name, pack_.pictures.size());
        if (isNew) {
            pack_.pictures.emplace_back().name = name;
            // Must grow in step with `pack_.pictures`, since finish pairs them by index. The
            // fragment is made only for a new picture, so one shown many times is cut out once.
            fragments_.push_back(fragment());
        }
        return entry->second;
    }

    int addLettering(const DigitStyle& style) {
        const auto [entry, isNew] = letterings_.emplace(style, pack_.letterings.size());
        if (isNew) {
            Lettering lettering{{}, style.size, style.anchor};
            // The lettering's number goes into the picture's name, so each style has its own set
            // of glyphs, in the order of `characters`.
            for (char character : Lettering::characters)
                lettering.glyphs.push_back(addPicture("digits" + std::to_string(entry->second) + "#" + character,
                                                      [&] { return glyphFragment(character, style); }));
            pack_.letterings.push_back(std::move(lettering));
        }
        return entry->second;
    }

    // The largest scale at which each picture is seen, handed down from the symbols that show it.
    std::vector<float> pictureScales() {
        std::vector<float> scales(pack_.pictures.size());
        // Going backwards meets a symbol before those it shows, so its own scale is settled before
        // it is handed down. A picture at 1.5 in a symbol shown at 2, itself in a symbol of scale
        // 1, needs 3.
        for (auto index = std::ssize(pack_.symbols) - 1; index >= 0; --index) {
            for (const Span& span : pack_.symbols[index].spans) {
                float largest = 0;
                for (const auto& [matrix, alpha] : pack_.tracks[span.track])
                    largest = std::max({largest, matrix.stretchX(), matrix.stretchY()});
                const auto raise = [&](float& scale) { scale = std::max(scale, largest * symbolScales_[index]); };
                if (span.kind == Span::Kind::symbol)
                    raise(symbolScales_[span.shown]);
                if (span.kind == Span::Kind::picture)
                    raise(scales[span.shown]);
                if (span.kind == Span::Kind::text)
                    for (int glyph : pack_.letterings[span.shown].glyphs)
                        raise(scales[glyph]);
            }
        }
        return scales;
    }

    Studio& studio_;
    Pack pack_;
    std::map<std::string, int> symbols_, pictures_, tracks_;
    std::map<DigitStyle, int> letterings_;
    std::set<std::string> open_;
    std::vector<std::string> fragments_;
    // One for each symbol, from the rig's `sharp`, which pictureScales can only raise.
    std::vector<float> symbolScales_;
};

} // namespace

Pack packSymbols(Studio& studio, const std::vector<std::string>& names, const std::filesystem::path& cache) {
    std::filesystem::create_directories(cache);
    Packer packer(studio);
    // Unknown names and motions are passed over here without a note.
    for (const std::string& name : names)
        if (studio.hasSymbol(name) && !studio.rig(name).isMotion())
            packer.addSymbol(name);
    return packer.finish(cache);
}

} // namespace quillaby::bake
