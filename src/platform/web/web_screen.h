#pragma once

#include "platform/render/bitmap_cache.h"
#include "platform/render/frame_plan.h"

#include <map>
#include <memory>
#include <utility>

namespace quillaby {

// Plans each frame for the page's canvas, which makes and keeps the bitmaps that this asks for, and draws.
//
// A frame is a row of numbers, in four runs that a header of their counts begins:
//   new bitmaps: handle, image, width, height, spread, mirrored, filtered, coloured, and the 20 numbers of the colour
//     matrix. The page mirrors and recolours while it scales, unless the bitmap is filtered: then the page calls
//     `filter`, which does all three.
//   sprites, back to front: handle (-1 for white), matrix a b c d tx ty, covered x y width height, alpha
//   changed areas: x y width height, and the first sprite to draw there, which hides all below it; -1 when none
//     does, and the area is first made white
//   freed bitmaps: handle
class WebScreen {
public:
    static constexpr int newBitmapFields = 28;
    static constexpr int spriteFields = 12;

    // A frame makes no more than this share of a screen in bitmaps that another size of theirs can stand in for,
    // which saves a slow phone the many sizes that something growing or glowing brings; the rest wait.
    static constexpr int framesToMakeAScreen = 16;
    static constexpr int mostMadeAFrame = 6; // of them, however small: each costs a slow phone a millisecond or two
    const std::vector<float>& plan(const DrawList& list, Size stage, Size screen);
    const std::vector<float>& frame() const { return frame_; }

    // The number by which the page knows an image: the next one, the first time it is asked for.
    int imageOf(const Image* image);
    int imageCount() const { return static_cast<int>(images_.size()); }

    // The images of the pictures that a frame of this list shows on the screen, each once, back to front, so that the
    // page may decode them before the frame is due.
    std::vector<int> imagesShown(const DrawList& list, Size stage, Size screen);

    // The compressed bytes of an image that a new bitmap is made of, or of its bands.
    const SharedBytes& imageBytes(int image) const { return images_.at(image)->webp; }
    const std::vector<SharedBytes>& imageBands(int image) const { return images_.at(image)->bands; }
    Size imageSize(int image) const { return images_.at(image)->size; }

    // Lets go of the bitmaps that the last frame did not use, which the next frame frees: how many.
    int forgetUnused() { return static_cast<int>(bitmaps_.forgetUnused()); }

    // Mirrors, blurs and recolours a new bitmap in place: straight RGBA bytes, as a canvas holds them.
    void filter(int handle, std::span<std::uint8_t> rgba) const;

    // Whether an image has no clear pixel at all, as far as its files tell.
    static bool hasNoClearPixel(const Image& image);

private:
    // A bitmap of the page's. Dropping it tells the page to free it.
    class Handle {
    public:
        Handle(int id, std::vector<int>& freed) : id_(id), freed_(&freed) {}
        Handle(Handle&& other) noexcept : id_(other.id_), freed_(std::exchange(other.freed_, nullptr)) {}
        Handle& operator=(Handle&&) = delete;
        ~Handle() {
            if (freed_)
                freed_->push_back(id_);
        }

        int id() const { return id_; }

    private:
        int id_;
        std::vector<int>* freed_;
    };

    std::vector<BitmapRecipe> chooseBitmaps(std::vector<Sprite>& sprites, Size screen);
    Rect hiddenUnder(const Sprite& sprite); // the whole pixels that it hides of what lies below
    void leaveOutHidden(std::vector<Sprite>& sprites);

    // Before the cache, so that it is still there while the cache goes.
    std::vector<int> freed_;
    FramePlanner planner_;
    BitmapCache<Handle> bitmaps_;
    std::map<const Image*, int> imageIds_;
    std::vector<const Image*> images_;
    std::vector<bool> opaque_; // of each image: it has no clear pixel
    std::map<int, BitmapRecipe> unfiltered_;
    std::vector<BitmapRecipe> waiting_; // set aside in the cache, first come first made
    int handlesMade_ = 0;
    std::vector<float> frame_;
};

} // namespace quillaby
