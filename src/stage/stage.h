#pragma once

#include "stage/library.h"
#include "stage/pointer.h"
#include "stage/tweens.h"

namespace quillaby {

// The display tree, and the events that run through it one after another.
class Stage {
public:
    explicit Stage(Platform& platform);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Platform& platform() const { return platform_; }
    const Library& library() const { return library_; }
    Pointer& pointer() { return pointer_; }
    Tweens& tweens() { return tweens_; }
    Clip& root() const { return *root_; }
    int ticks() const { return ticks_; }

    // Scripts that do not fit the art are recorded as misses.
    void addPack(std::shared_ptr<const Pack> pack, Scripts scripts);

    // A clip on its first frame, whose scripts have run, and not yet in the tree.
    template <class T = Clip, class... Arguments>
    std::unique_ptr<T> make(Arguments&&... arguments) {
        auto clip = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        static_cast<Clip&>(*clip).settle();
        return clip;
    }

    // The area that is stretched to fill the screen.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    // From 0 up to, but without, `count`. The same seed gives the same numbers on every platform.
    int random(int count);

    // Events. A tick delivers the pointer's move, advances clips and tweens, and then calls the frame handlers.
    void tick();
    void touch(const Touch& touch);
    bool broadcast(Event event); // whether anyone listened

    // Advances one subtree alone, and its frame handlers not at all.
    void advance(Clip& subtree);

    // Ends an event: brings followers into step and frees what was removed.
    void tidyUp();

    DrawList draw() const;

private:
    friend class Clip;
    friend class Pointer;

    void addListener(Clip& clip);
    bool deliver(Clip& clip, Event event, const PointerEvent& details) { return clip.handle(event, details); }
    void releaseRemoved();
    void bury(std::unique_ptr<Clip> clip) { graveyard_.push_back(std::move(clip)); }
    static void collectPlaying(Clip& clip, std::vector<Clip*>& playing);

    Platform& platform_;
    Library library_;
    Pointer pointer_{*this};
    Tweens tweens_;
    Size size_{800, 480};
    std::uint64_t randomState_;
    int ticks_ = 0;
    std::vector<Ref> listeners_, followers_;
    std::vector<std::unique_ptr<Clip>> graveyard_;
    std::unique_ptr<Clip> root_;
};

} // namespace quillaby
