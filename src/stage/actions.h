#pragma once

#include "stage/script.h"

// The words of a clip script that act on clips. The game adds its own to the same namespace.

namespace quillaby::script {

// A frame number or a label.
struct Target {
    Target(int frame) : frame(frame) {}
    Target(const char* label) : label(label) {}
    Target(std::string_view label) : label(label) {}

    int frame = 0;
    std::string label;
};

// A clip that a script speaks of, found anew each time: `holder.to("normal")`, `hostChild("patch").playFrom(2)`.
class Subject {
public:
    using Finder = Ref (*)(const Run&);

    constexpr explicit Subject(Finder base) : base_(base) {}

    // A descendant that must be there, or may be. The path must outlive the script, as a literal does.
    constexpr Subject child(std::string_view path) const { return {base_, path, true}; }
    constexpr Subject ifThere(std::string_view path) const { return {base_, path, false}; }

    Ref operator()(const Run& run) const;

    Action to(Target target) const; // and stop
    Action playFrom(Target target) const;
    Action nextFrame() const;
    Action setVisible(bool visible) const;
    Action show() const { return setVisible(true); }
    Action hide() const { return setVisible(false); }
    Action setAlpha(float alpha) const;
    Action setMouseTarget(bool on) const;
    Action setMouseChildren(bool on) const;
    Action setScaleX(float scale) const;
    Action flip() const;

    Condition exists() const;
    Condition isAt(Target target) const;
    Condition isNamed(std::string_view name) const;

private:
    constexpr Subject(Finder base, std::string_view path, bool required)
        : base_(base), path_(path), required_(required) {}

    Finder base_;
    std::string_view path_;
    bool required_ = false;
};

inline constexpr Subject self([](const Run& run) { return run.clip.ancestor(0); });
inline constexpr Subject holder([](const Run& run) { return run.clip.parent(); });
inline constexpr Subject host([](const Run& run) { return run.clip.ancestor(run.hostDepth); });

template <int steps>
inline constexpr Subject ancestor([](const Run& run) { return run.clip.ancestor(steps); });

constexpr Subject child(std::string_view path) {
    return self.child(path);
}

constexpr Subject hostChild(std::string_view path) {
    return host.child(path);
}

void stop(const Run& run);
void play(const Run& run);
void mouseTargetOn(const Run& run);
void mouseTargetOff(const Run& run);
void mouseChildrenOn(const Run& run);
void mouseChildrenOff(const Run& run);
void buttonModeOn(const Run& run);
void showSystemPointer(const Run& run);

inline Action replayFrom(Target target) {
    return self.playFrom(std::move(target));
}

// Makes a click anywhere in the subject call `handler` with the script's own clip.
Action onClick(Subject subject, std::function<void(Clip&, const PointerEvent&)> handler);

} // namespace quillaby::script
