#pragma once

#include <memory>

namespace quillaby {

class Clip;

// A weak handle to a clip. Once the clip has been removed the handle is false, and calls through it do nothing and
// answer as for an empty, hidden clip.
class Ref {
public:
    Ref() = default;
    Ref(Clip& clip);

    Clip* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Clip* operator->() const;
    Clip& operator*() const { return *operator->(); }

    // Not merely removed but freed, so that it can never come back.
    bool isGone() const { return !anchor_ || !*anchor_; }

    template <class T>
    T* as() const {
        return dynamic_cast<T*>(get());
    }

    // All handles to nothing are equal.
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    std::shared_ptr<Clip*> anchor_;
};

} // namespace quillaby
