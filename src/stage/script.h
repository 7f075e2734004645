#pragma once

#include "stage/clip.h"

#include <map>

// Clip scripts: what a symbol's instances do on entering a frame.
//
//     scripts.clip("door").on(1, stop).on(7, when(holder.isAt("open"), stop, holder.to("shut")));
//
// All that is given for a frame runs, in order. Of the rows in a `firstOf`, only the first that holds runs.

namespace quillaby {

// The clip whose script is running, and how many parents up its host is.
struct Run {
    Clip& clip;
    int hostDepth = 0;

    // Looked up anew for each access, so a clip that has left the tree reaches none.
    template <class Host>
    Host* host() const {
        return clip.ancestor(hostDepth).as<Host>();
    }
};

using Action = std::function<void(const Run&)>;
using Condition = std::function<bool(const Run&)>;

struct Row {
    Condition holds;
    Action act;

    void operator()(const Run& run) const {
        if (holds(run))
            act(run);
    }
};

Action sequence(std::vector<Action> actions);
Action alternatives(std::vector<Row> rows);

template <class... Actions>
Action all(Actions... actions) {
    return sequence({Action(std::move(actions))...});
}

template <class... Actions>
Row when(Condition condition, Actions... actions) {
    return {std::move(condition), all(std::move(actions)...)};
}

template <class... Actions>
Row otherwise(Actions... actions) {
    return when([](const Run&) { return true; }, std::move(actions)...);
}

template <class... Rows>
Action firstOf(Rows... rows) {
    return alternatives({std::move(rows)...});
}

// A frame or several: `3`, `{1, 8, 15}`, `{range(13, 20), 22}`.
struct Frames {
    Frames(int frame) : numbers{frame} {}
    Frames(std::initializer_list<Frames> parts);

    std::vector<int> numbers;
};

Frames range(int first, int last);

class ClipScript {
public:
    template <class... Actions>
    ClipScript& on(const Frames& frames, Actions... actions) {
        return add(frames, all(std::move(actions)...));
    }

    void run(Clip& clip, int frame) const;
    int lastFrame() const { return frames_.empty() ? 1 : frames_.rbegin()->first; }

private:
    ClipScript& add(const Frames& frames, const Action& action);

    std::map<int, std::vector<Action>> frames_;
};

// The scripts of one pack, by symbol. Several hosts may each add their rows to a symbol that they share.
class Scripts {
public:
    ClipScript& clip(std::string_view symbol) { return scripts_[std::string(symbol)]; }

    const std::map<std::string, ClipScript>& bySymbol() const { return scripts_; }

private:
    std::map<std::string, ClipScript> scripts_;
};

} // namespace quillaby
