#include "platform/native/parallel.h"

#include <condition_variable>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <mutex>
#include <thread>
#include <vector>

namespace quillaby {
namespace {

// Threads that sleep until there is work. The caller works too, and never waits for one that is slow to wake.
class Crew {
public:
    Crew() {
#if defined(__GLIBC__)
        // Each thread would otherwise keep an arena of its own, full of the decoders' freed rows: twice the memory.
        // Bitmaps and the decoders' planes, a megabyte or more, go back to the system as soon as they are freed,
        // rather than leaving holes in the arenas.
        mallopt(M_ARENA_MAX, 2);
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
        while (hands_.size() + 1 < std::thread::hardware_concurrency())
            hands_.emplace_back([this](std::stop_token stop) { serve(stop); });
    }

    void run(std::size_t count, const std::function<void(std::size_t)>& work) {
        std::unique_lock lock(mutex_);
        work_ = &work;
        count_ = unfinished_ = count;
        next_ = 0;
        drain(lock);
        finished_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    void serve(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (called_.wait(lock, stop, [this] { return next_ < count_; }))
            drain(lock);
    }

    // Whoever takes a piece and leaves more calls one further hand, so little work wakes few.
    void drain(std::unique_lock<std::mutex>& lock) {
        while (next_ < count_) {
            const std::size_t index = next_++;
            const bool leavesMore = next_ < count_;
            lock.unlock();
            if (leavesMore)
                called_.notify_one();
            (*work_)(index);
            lock.lock();
            if (--unfinished_ == 0)
                finished_.notify_one();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any called_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0, next_ = 0, unfinished_ = 0;
    std::vector<std::jthread> hands_; // last, so that they end first
};

} // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    static Crew crew;
    crew.run(count, work);
}

} // namespace quillaby
