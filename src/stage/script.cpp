/*
 * Builds clip scripts out of small actions and runs those of a given frame. Actions are stored by
 * frame in the order they were added, and the combinators wrap several of them into a single one.
 */
#include "stage/script.h"

namespace quillaby {

Action sequence(std::vector<Action> actions) {
    return [actions = std::move(actions)](const Run& run) {
        for (const Action& action : actions)
            action(run);
    };
}

Action alternatives(std::vector<Row> rows) {
    return [rows = std::move(rows)](const Run& run) {
        for (const Row& row : rows) {
            if (row.holds(run)) {
                row.act(run);
                return;
            }
        }
    };
}

Frames::Frames(std::initializer_list<Frames> parts) {
    // Flattens nested parts in order and keeps duplicates, so a frame given twice gets its action
    // twice.
    for (const Frames& part : parts)
        numbers.insert(numbers.end(), part.numbers.begin(), part.numbers.end());
}

// Both ends are included: range(13, 20) gives eight frames. If last is not above first, just first
// remains.
Frames range(int first, int last) {
    Frames frames(first);
    while (first < last)
        frames.numbers.push_back(++first);
    return frames;
}

ClipScript& ClipScript::add(const Frames& frames, const Action& action) {
    for (int frame : frames.numbers)
        frames_[frame].push_back(action);
    return *this;
}

void ClipScript::run(Clip& clip, int frame) const {
    // Looks the frame up without inserting it, so a frame with no actions does nothing.
    if (const auto actions = frames_.find(frame); actions != frames_.end())
        for (const Action& action : actions->second)
            action(Run{clip});
}

} // namespace quillaby
