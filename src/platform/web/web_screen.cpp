#include "platform/web/web_screen.h"

namespace quillaby {
namespace {

// A blur only the game can make as the desktop makes it. A canvas recolours as the game does, except that colours
// which add cover would cover clear pixels too, which the game leaves clear.
bool needsFilter(const BitmapRecipe& recipe) {
    return recipe.spread > 0 || (recipe.colors && (*recipe.colors)[19] > 0);
}

} // namespace

int WebScreen::imageOf(const Image* image) {
    const auto [entry, isNew] = imageIds_.try_emplace(image, static_cast<int>(images_.size()));
    if (isNew)
        images_.push_back(image);
    return entry->second;
}

const std::vector<float>& WebScreen::plan(const DrawList& list, Size stage, Size screen) {
    const FramePlan plan = planner_.plan(list, stage, screen);
    std::vector<BitmapRecipe> recipes;
    for (const Sprite& sprite : plan.sprites)
        if (sprite.recipe.image)
            recipes.push_back(sprite.recipe);

    unfiltered_.clear();
    std::vector<float> made;
    for (const auto& order : bitmaps_.beginFrame(recipes, screen)) {
        const BitmapRecipe& recipe = *order.recipe;
        const int handle = handlesMade_++;
        order.bitmap->emplace(handle, freed_);
        if (needsFilter(recipe))
            unfiltered_.emplace(handle, recipe);
        made.insert(made.end(), {static_cast<float>(handle), static_cast<float>(imageOf(recipe.image)),
                                 static_cast<float>(recipe.width), static_cast<float>(recipe.height),
                                 static_cast<float>(recipe.spread), recipe.mirrored ? 1.0f : 0.0f,
                                 needsFilter(recipe) ? 1.0f : 0.0f, recipe.colors ? 1.0f : 0.0f});
        const ColorMatrix colors = recipe.colors.value_or(ColorMatrix{});
        made.insert(made.end(), colors.begin(), colors.end());
    }

    frame_.assign({static_cast<float>(made.size() / newBitmapFields), static_cast<float>(plan.sprites.size()),
                   static_cast<float>(plan.changed.size()), static_cast<float>(freed_.size())});
    frame_.insert(frame_.end(), made.begin(), made.end());
    for (const Sprite& sprite : plan.sprites) {
        const Matrix& m = sprite.matrix;
        const Rect& covers = sprite.covers;
        const float handle = sprite.recipe.image ? static_cast<float>(bitmaps_[sprite.recipe].id()) : -1.0f;
        frame_.insert(frame_.end(), {handle, m.a, m.b, m.c, m.d, m.tx, m.ty, covers.x, covers.y, covers.width,
                                     covers.height, sprite.alpha});
    }
    for (const Rect& area : plan.changed)
        frame_.insert(frame_.end(), {area.x, area.y, area.width, area.height});
    for (int handle : std::exchange(freed_, {}))
        frame_.push_back(static_cast<float>(handle));
    return frame_;
}

void WebScreen::filter(int handle, std::span<std::uint8_t> rgba) const {
    const auto recipe = unfiltered_.find(handle);
    if (recipe == unfiltered_.end() ||
        rgba.size() != 4u * recipe->second.bitmapSize().width * recipe->second.bitmapSize().height)
        return;

    std::vector<std::uint32_t> pixels(rgba.size() / 4);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const std::uint32_t alpha = rgba[4 * at + 3];
        const auto channel = [&](int index) { return (rgba[4 * at + index] * alpha + 127) / 255; };
        pixels[at] = alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
    recipe->second.filter(pixels);
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const std::uint32_t pixel = pixels[at], alpha = pixel >> 24;
        const auto channel = [&](int shift) {
            return alpha ? std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) : 0;
        };
        rgba[4 * at] = static_cast<std::uint8_t>(channel(16));
        rgba[4 * at + 1] = static_cast<std::uint8_t>(channel(8));
        rgba[4 * at + 2] = static_cast<std::uint8_t>(channel(0));
        rgba[4 * at + 3] = static_cast<std::uint8_t>(alpha);
    }
}

} // namespace quillaby
