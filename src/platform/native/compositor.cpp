#include "platform/native/compositor.h"

#include "platform/native/parallel.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <numeric>
#include <thread>
#include <utility>

namespace quillaby {
namespace {

constexpr std::size_t tilesPerJob = 32; // fewer are not worth waking a thread

// The decoders of large pictures with clear parts hold a great deal for a moment, and a new scene has many. So they
// take turns, as far as they would hold more than this together; one alone is never kept waiting.
constexpr std::size_t decodingBudget = std::size_t{12} << 20;

class DecodingTurns {
public:
    void begin(std::size_t bytes) {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [&] { return held_ == 0 || held_ + bytes <= decodingBudget; });
        held_ += bytes;
    }

    void end(std::size_t bytes) {
        {
            const std::lock_guard lock(mutex_);
            held_ -= bytes;
        }
        ended_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    std::size_t held_ = 0;
};

} // namespace

// One thread that decodes bitmaps in turn, and keeps them till they are taken.
class Compositor::Aside {
public:
    void add(const BitmapRecipe& recipe) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(recipe);
        called_.notify_one();
    }

    std::vector<std::pair<BitmapRecipe, Bitmap>> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    void serve(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (called_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
            const BitmapRecipe recipe = waiting_.front();
            waiting_.pop_front();
            lock.unlock();
            Bitmap bitmap(recipe);
            lock.lock();
            done_.emplace_back(recipe, std::move(bitmap));
        }
    }

    std::mutex mutex_;
    std::condition_variable_any called_;
    std::deque<BitmapRecipe> waiting_;
    std::vector<std::pair<BitmapRecipe, Bitmap>> done_;
    std::jthread thread_{[this](std::stop_token stop) { serve(stop); }}; // last, so that it ends first
};

Compositor::Compositor(Size screen, Decoding decoding)
    : screen_(screen, Surface::Format::opaque), columns_((screen.width + Tile::width - 1) / Tile::width),
      rows_((screen.height + Tile::height - 1) / Tile::height),
      aside_(decoding == Decoding::aside ? std::make_unique<Aside>() : nullptr) {}

Compositor::~Compositor() = default;

std::vector<Rect> Compositor::draw(const DrawList& list, Size stage) {
    std::swap(frame_, before_);
    frame_.sprites = spritesOf(list, stage, screen_.size());
    prepareLayers();
    stackSprites();

    const std::vector<int> changed = changedTiles();
    inParallel((changed.size() + tilesPerJob - 1) / tilesPerJob, [&](std::size_t job) {
        for (std::size_t at = job * tilesPerJob; at < std::min((job + 1) * tilesPerJob, changed.size()); ++at)
            drawTile(changed[at]);
    });

    std::vector<Rect> areas;
    for (int tile : changed) {
        const Rect area = areaOf(tile % columns_, tile / columns_);
        if (!areas.empty() && areas.back().y == area.y && areas.back().right() == area.x)
            areas.back().width += area.width;
        else
            areas.push_back(area);
    }
    return areas;
}

Rect Compositor::areaOf(int column, int row) const {
    return Rect{1.0f * column * Tile::width, 1.0f * row * Tile::height, Tile::width, Tile::height}.intersected(
        rectOf(screen_.size()));
}

// The bitmaps that are not at hand are made side by side, unless another size of them may stand in.
void Compositor::prepareLayers() {
    takeFromAside();
    std::vector<BitmapRecipe> recipes;
    for (const Sprite& sprite : frame_.sprites)
        if (sprite.recipe.image)
            recipes.push_back(sprite.recipe);
    auto orders = bitmaps_.beginFrame(recipes, screen_.size());
    if (aside_) {
        std::erase_if(orders, [this](const auto& order) {
            if (!bitmaps_.standInFor(*order.recipe))
                return false;
            bitmaps_.setAside(*order.recipe);
            aside_->add(*order.recipe);
            return true;
        });
    }
    decodeInTheFrame(std::move(orders));

    for (Sprite& sprite : frame_.sprites) {
        if (!sprite.recipe.image || bitmaps_.isReady(sprite.recipe))
            continue;
        if (const auto standIn = bitmaps_.standInFor(sprite.recipe)) {
            sprite = standingIn(sprite, *standIn);
        } else {
            bitmaps_.fill(sprite.recipe, Bitmap(sprite.recipe)); // its stand-in has gone
        }
    }

    layers_.clear();
    for (const Sprite& sprite : frame_.sprites)
        layers_.emplace_back(sprite, sprite.recipe.image ? &bitmaps_[sprite.recipe] : nullptr);
}

// Those that are hardest to decode first. A bitmap is made from another of its picture where one is at hand, which
// takes a small share of the time. A frame that decodes less than a screen, as in the middle of a scene, shrinks its
// pictures quickly; a new scene, which decodes a great deal at once, lets the decoder scale them, which holds less.
void Compositor::decodeInTheFrame(std::vector<BitmapCache<Bitmap>::Order> orders) {
    std::vector<const Bitmap*> sources;
    std::size_t decoded = 0;
    for (const auto& order : orders) {
        const auto source = bitmaps_.sourceFor(*order.recipe);
        sources.push_back(source ? &bitmaps_[*source] : nullptr);
        if (!source)
            decoded += std::size_t{1} * order.recipe->image->size.width * order.recipe->image->size.height;
    }
    const auto shrinking = decoded <= std::size_t{1} * screen_.size().width * screen_.size().height
                               ? Bitmap::Shrinking::quickly
                               : Bitmap::Shrinking::byTheDecoder;
    std::vector<std::size_t> bytes;
    for (std::size_t index = 0; index < orders.size(); ++index)
        bytes.push_back(sources[index] ? 0 : Bitmap::decodingBytes(*orders[index].recipe, shrinking));
    std::vector<std::size_t> sorted(orders.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::ranges::sort(sorted, std::greater(), [&](std::size_t index) { return bytes[index]; });

    DecodingTurns turns;
    inParallel(orders.size(), [&](std::size_t at) {
        const std::size_t index = sorted[at];
        if (sources[index]) {
            orders[index].bitmap->emplace(*orders[index].recipe, *sources[index]);
            return;
        }
        turns.begin(bytes[index]);
        orders[index].bitmap->emplace(*orders[index].recipe, shrinking);
        turns.end(bytes[index]);
    });
}

void Compositor::takeFromAside() {
    if (aside_)
        for (auto& [recipe, bitmap] : aside_->take())
            bitmaps_.fill(recipe, std::move(bitmap));
}

// A stack ends at the first sprite that is opaque all over its tile, and leaves out those that are clear there.
void Compositor::stackSprites() {
    frame_.stacks.resize(columns_ * rows_);
    for (Stack& stack : frame_.stacks) {
        stack.sprites.clear();
        stack.isOpaque = false;
    }
    for (int index = static_cast<int>(frame_.sprites.size()) - 1; index >= 0; --index) {
        const Rect& reach = frame_.sprites[index].covers;
        for (int row = static_cast<int>(reach.y) / Tile::height; row * Tile::height < reach.bottom(); ++row) {
            for (int column = static_cast<int>(reach.x) / Tile::width; column * Tile::width < reach.right(); ++column) {
                Stack& stack = frame_.stacks[row * columns_ + column];
                if (stack.isOpaque)
                    continue;
                const Cover cover = layers_[index].coverOf(areaOf(column, row));
                if (cover != Cover::none)
                    stack.sprites.push_back(index);
                stack.isOpaque = cover == Cover::opaque;
            }
        }
    }
}

std::vector<int> Compositor::changedTiles() const {
    const auto isSame = [this](int now, int then) { return frame_.sprites[now] == before_.sprites[then]; };
    std::vector<int> changed;
    for (int tile = 0; tile < columns_ * rows_; ++tile)
        if (before_.stacks.empty() ||
            !std::ranges::equal(frame_.stacks[tile].sprites, before_.stacks[tile].sprites, isSame))
            changed.push_back(tile);
    return changed;
}

void Compositor::drawTile(int index) {
    Tile tile;
    tile.area = areaOf(index % columns_, index / columns_);
    for (auto& row : tile.pixels)
        std::ranges::fill(row, 0xff000000 | backdrop_);

    const std::vector<int>& sprites = frame_.stacks[index].sprites;
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite)
        layers_[*sprite].drawOn(tile);

    const int left = static_cast<int>(tile.area.x), top = static_cast<int>(tile.area.y);
    for (int y = 0; y < tile.area.height; ++y)
        std::copy_n(tile.pixels[y], static_cast<int>(tile.area.width), &screen_.row(top + y)[left]);
}

} // namespace quillaby
