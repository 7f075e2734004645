#pragma once

#include "bake/source.h"
#include "stage/easing.h"
#include "stage/pack.h"

#include <functional>

namespace quillaby::bake {

// Time runs from 1, the start of the first frame, to the length plus 1, where a clip wraps.
using Time = double;

inline int frameAt(Time time) {
    return static_cast<int>(time + 1e-6);
}

// Gives the time of a fitted part for the time of the whole, or nothing while the part does not run.
using Fit = std::function<std::optional<Time>(Time)>;

// Runs `length` frames `times` over between the frames `first` and `last`.
Fit fitInto(int first, int last, int length, double times = 1);

struct Key {
    int frame;
    Ease ease;
    Source value;
};

// A symbol's frames and labels: what the keys and spans written in it are measured against.
struct Ruler {
    int frames = 1;
    std::vector<Label> labels;

    // A flag for each frame, indexed from 1.
    std::vector<bool> framesOf(const Source& spans) const;

    // Sorted by frame. A plain value is one key on frame 1.
    std::vector<Key> keysOf(const Source& property) const;

    std::optional<int> findLabel(const std::string& name) const;

private:
    int frameOf(const std::string& word, const Source& where, int limit) const;
    int endOf(const std::string& word, const Source& where) const;
};

bool isNumber(const std::string& word);

} // namespace quillaby::bake
