/*
 * Translates the frame numbers, labels and spans written in a timeline into frames, and maps the
 * time of a whole onto that of a part fitted into it. The spans and keys both go through frameOf,
 * which tries labels first, then "end", then plain numbers. They differ in the limit they pass: a
 * span stops at the last frame, while a key may also sit one past it, where the clip wraps.
 */
#include "bake/ruler.h"

#include <map>

namespace quillaby::bake {
namespace {

const std::map<std::string, Ease> eases = {
    {"smooth", Ease::smooth}, {"linear", Ease::linear}, {"in", Ease::in},     {"out", Ease::out},
    {"back", Ease::back},     {"bounce", Ease::bounce}, {"hold", Ease::hold},
};

// "3-7" and "first..last" have two ends; anything else is both of its own.
std::pair<std::string, std::string> endsOf(const std::string& span) {
    if (const auto dots = span.find(".."); dots != std::string::npos)
        return {span.substr(0, dots), span.substr(dots + 2)};
    // Only a number before the dash makes a range, so a label such as "walk-in" stays whole.
    // Labels can still be joined with two dots.
    if (const auto dash = span.find('-'); dash != std::string::npos && isNumber(span.substr(0, dash)))
        return {span.substr(0, dash), span.substr(dash + 1)};
    return {span, span};
}

} // namespace

bool isNumber(const std::string& word) {
    // At most eight digits pass, so std::stoi in frameOf cannot overflow.
    return !word.empty() && word.size() < 9 && word.find_first_not_of("0123456789") == std::string::npos;
}

Fit fitInto(int first, int last, int length, double times) {
    return [=](Time time) -> std::optional<Time> {
        if (frameAt(time) < first || frameAt(time) > last)
            return std::nullopt;
        // With 20 frames fitted into 3 to 7, time 5.5 gives 2.5 * 20 / 5 = 10 passed, hence time
        // 11. When the part repeats, whole runs are subtracted. The small addend counts a run that
        // rounding left just short as finished, and the max catches the tiny negative rest this
        // can leave.
        const double passed = (time - first) * length * times / (last - first + 1);
        return 1 + std::max(0.0, passed - length * std::floor(passed / length + 1e-6));
    };
}

std::optional<int> Ruler::findLabel(const std::string& name) const {
    const auto label = std::ranges::find(labels, name, &Label::name);
    return label == labels.end() ? std::nullopt : std::optional(label->frame);
}

int Ruler::frameOf(const std::string& word, const Source& where, int limit) const {
    if (const auto frame = findLabel(word))
        return *frame;
    if (word == "end")
        return limit;
    if (!isNumber(word))
        where.fail("unknown label '" + word + "'");
    const int frame = std::stoi(word);
    if (frame < 1 || frame > limit)
        where.fail("frame " + word + " lies beyond the last frame, " + std::to_string(frames));
    return frame;
}

// A label reaches up to the next one.
int Ruler::endOf(const std::string& word, const Source& where) const {
    const int frame = frameOf(word, where, frames);
    if (!findLabel(word))
        return frame;
    // The labels need not be sorted, so all are looked at. With "walk" on 1 and "run" on 11 of 20
    // frames, "walk" ends on 10 and "run" on 20.
    int end = frames;
    for (const Label& label : labels)
        if (label.frame > frame)
            end = std::min(end, label.frame - 1);
    return end;
}

std::vector<bool> Ruler::framesOf(const Source& spans) const {
    std::vector<bool> held(frames + 1);
    for (const Source& span : spans.items()) {
        const auto [from, to] = endsOf(span.text());
        const int first = frameOf(from, span, frames);
        const int last = endOf(to, span);
        if (last < first)
            span.fail("'" + span.text() + "' ends before it starts");
        std::fill(held.begin() + first, held.begin() + last + 1, true);
    }
    return held;
}

std::vector<Key> Ruler::keysOf(const Source& property) const {
    if (!property.isMap())
        return {Key{1, Ease::hold, property}};

    // The map sorts the keys as they come in; a vector of them could not be sorted, since a Source
    // cannot be assigned.
    std::map<int, Key> byFrame;
    for (const auto& [key, value] : property.entries()) {
        std::string word = key.text();
        Ease ease = Ease::smooth;
        const auto space = word.rfind(' ');
        // "12 bounce" is frame 12 with that ease. A label that itself ends in such a word, like
        // "fly out", is looked up whole first and keeps its name.
        if (space != std::string::npos && !findLabel(word) && eases.contains(word.substr(space + 1))) {
            ease = eases.at(word.substr(space + 1));
            word.resize(space);
        }
        const int frame = frameOf(word, key, frames + 1);
        // Two spellings can meet here, such as a label and the number of its frame, which the
        // check for repeated names in entries() lets through.
        if (!byFrame.emplace(frame, Key{frame, ease, value}).second)
            key.fail("two keys on frame " + std::to_string(frame));
    }
    if (byFrame.empty())
        property.fail("expected at least one key");
    std::vector<Key> keys;
    for (const auto& [frame, key] : byFrame)
        keys.push_back(key);
    return keys;
}

} // namespace quillaby::bake
