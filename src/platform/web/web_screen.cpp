#include "platform/web/web_screen.h"

#include "platform/webp_chunks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace quillaby {
namespace {

// A blur only the game can make as the desktop makes it. A canvas recolours as the game does, except that colours
// which add cover would cover clear pixels too, which the game leaves clear.
bool needsFilter(const BitmapRecipe& recipe) {
    return recipe.spread > 0 || (recipe.colors && (*recipe.colors)[19] > 0);
}

// The whole pixels of the screen that a sprite hides completely, if it is upright.
Rect hiddenBy(const Sprite& sprite, bool hasNoClearPixel) {
    const BitmapRecipe& recipe = sprite.recipe;
    const Matrix& m = sprite.matrix;
    constexpr std::array coverKept{0.0f, 0.0f, 0.0f, 1.0f, 0.0f}; // the colour matrix's row of cover
    const bool keepsCover =
        !recipe.colors || std::equal(coverKept.begin(), coverKept.end(), recipe.colors->begin() + 15);
    if (sprite.alpha < 1 || m.b != 0 || m.c != 0 || recipe.spread > 0 || !keepsCover ||
        (recipe.image && !hasNoClearPixel))
        return {};
    const Size size = recipe.image ? recipe.bitmapSize() : Size{1, 1};
    const float left = std::min(m.tx, m.tx + m.a * size.width), right = std::max(m.tx, m.tx + m.a * size.width);
    const float top = std::min(m.ty, m.ty + m.d * size.height), bottom = std::max(m.ty, m.ty + m.d * size.height);
    return Rect::between(std::ceil(left), std::ceil(top), std::floor(right), std::floor(bottom))
        .intersected(sprite.covers);
}

} // namespace

// None of its WebP files has a plane of transparency, or says it may.
bool WebScreen::hasNoClearPixel(const Image& image) {
    const auto isOpaque = [](const SharedBytes& webp) {
        const auto mayBeClear = [](std::span<const std::uint8_t> chunk) {
            const std::string_view name = webpChunkName(chunk);
            return name == "ALPH" || name == "VP8L" || (name == "VP8X" && chunk.size() > 8 && chunk[8] & 0x10);
        };
        const std::span<const std::uint8_t> bytes = webp;
        return bytes.size() >= 12 && std::ranges::none_of(webpChunks(bytes), mayBeClear);
    };
    return image.bands.empty() ? isOpaque(image.webp) : std::ranges::all_of(image.bands, isOpaque);
}

int WebScreen::imageOf(const Image* image) {
    const auto [entry, isNew] = imageIds_.try_emplace(image, static_cast<int>(images_.size()));
    if (isNew) {
        images_.push_back(image);
        opaque_.push_back(hasNoClearPixel(*image));
    }
    return entry->second;
}

std::vector<int> WebScreen::imagesShown(const DrawList& list, Size stage, Size screen) {
    std::vector<int> shown;
    for (const Sprite& sprite : spritesOf(list, stage, screen)) {
        if (!sprite.recipe.image)
            continue;
        const int image = imageOf(sprite.recipe.image);
        if (std::ranges::find(shown, image) == shown.end())
            shown.push_back(image);
    }
    return shown;
}

Rect WebScreen::hiddenUnder(const Sprite& sprite) {
    return hiddenBy(sprite, sprite.recipe.image && opaque_[imageOf(sprite.recipe.image)]);
}

// What lies wholly under a sprite that hides it is left out: it is not drawn, and while it moves there, nothing
// changes on the screen. Its bitmaps are still kept, for when it shows again.
void WebScreen::leaveOutHidden(std::vector<Sprite>& sprites) {
    std::vector<Rect> hiding; // by the sprites above
    std::vector<bool> hidden(sprites.size());
    for (std::size_t at = sprites.size(); at-- > 0;) {
        const Rect& covers = sprites[at].covers;
        hidden[at] = std::ranges::any_of(hiding, [&](const Rect& rect) { return rect.intersected(covers) == covers; });
        if (const Rect rect = hiddenUnder(sprites[at]); !hidden[at] && !rect.empty())
            hiding.push_back(rect);
    }
    std::vector<Sprite> shown;
    for (std::size_t at = 0; at < sprites.size(); ++at)
        if (!hidden[at])
            shown.push_back(std::move(sprites[at]));
    sprites = std::move(shown);
}

const std::vector<float>& WebScreen::plan(const DrawList& list, Size stage, Size screen) {
    std::vector<Sprite> sprites = spritesOf(list, stage, screen);
    const std::vector<BitmapRecipe> making = chooseBitmaps(sprites, screen);
    leaveOutHidden(sprites);

    unfiltered_.clear();
    std::vector<float> made;
    for (const BitmapRecipe& recipe : making) {
        const int handle = handlesMade_++;
        bitmaps_.fill(recipe, Handle(handle, freed_));
        if (needsFilter(recipe))
            unfiltered_.emplace(handle, recipe);
        made.insert(made.end(), {static_cast<float>(handle), static_cast<float>(imageOf(recipe.image)),
                                 static_cast<float>(recipe.width), static_cast<float>(recipe.height),
                                 static_cast<float>(recipe.spread), recipe.mirrored ? 1.0f : 0.0f,
                                 needsFilter(recipe) ? 1.0f : 0.0f, recipe.colors ? 1.0f : 0.0f});
        const ColorMatrix colors = recipe.colors.value_or(ColorMatrix{});
        made.insert(made.end(), colors.begin(), colors.end());
    }

    const FramePlan plan = planner_.plan(std::move(sprites), screen);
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
    // What lies under a sprite that hides a whole area need not be drawn there, nor the white under all.
    std::vector<Rect> hidden;
    for (const Sprite& sprite : plan.sprites)
        hidden.push_back(hiddenUnder(sprite));
    for (const Rect& area : plan.changed) {
        int first = static_cast<int>(hidden.size()) - 1;
        while (first >= 0 && hidden[first].intersected(area) != area)
            --first;
        frame_.insert(frame_.end(), {area.x, area.y, area.width, area.height, static_cast<float>(first)});
    }
    for (int handle : std::exchange(freed_, {}))
        frame_.push_back(static_cast<float>(handle));
    return frame_;
}

// What waits from frames before and is still wanted comes first, then what this frame brings. A bitmap with nothing
// to stand in for it is made at once, and so is all of a new scene, which brings more than a screen of such bitmaps
// and comes whole; the others as far as the frame's share allows, however large a zoom makes them. A sprite whose
// bitmap waits is given its stand-in.
std::vector<BitmapRecipe> WebScreen::chooseBitmaps(std::vector<Sprite>& sprites, Size screen) {
    std::vector<BitmapRecipe> recipes;
    for (const Sprite& sprite : sprites)
        if (sprite.recipe.image)
            recipes.push_back(sprite.recipe);
    std::vector<BitmapRecipe> wanted = recipes;
    std::ranges::sort(wanted);
    std::erase_if(waiting_, [&](const BitmapRecipe& recipe) {
        if (std::ranges::binary_search(wanted, recipe))
            return false;
        bitmaps_.forget(recipe);
        return true;
    });

    std::vector<BitmapRecipe> making;
    const auto pixelsOf = [](const BitmapRecipe& recipe) {
        return std::size_t{1} * recipe.bitmapSize().width * recipe.bitmapSize().height;
    };
    const std::size_t screenPixels = std::size_t{1} * screen.width * screen.height;
    std::size_t share = screenPixels / framesToMakeAScreen;
    int count = mostMadeAFrame;
    const auto afford = [&](const BitmapRecipe& recipe) {
        if (!making.empty() && (pixelsOf(recipe) > share || count == 0))
            return false;
        share -= std::min(share, pixelsOf(recipe));
        count -= std::min(count, 1);
        return true;
    };
    std::erase_if(waiting_, [&](const BitmapRecipe& recipe) {
        if (!afford(recipe))
            return false;
        making.push_back(recipe);
        return true;
    });

    const auto orders = bitmaps_.beginFrame(recipes, screen);
    std::size_t newPixels = 0; // of bitmaps that nothing can stand in for
    for (const auto& order : orders)
        if (!bitmaps_.standInFor(*order.recipe, true))
            newPixels += pixelsOf(*order.recipe);
    for (const auto& order : orders) {
        if (newPixels >= screenPixels || !bitmaps_.standInFor(*order.recipe, true) || afford(*order.recipe)) {
            making.push_back(*order.recipe);
        } else {
            bitmaps_.setAside(*order.recipe);
            waiting_.push_back(*order.recipe);
        }
    }

    for (Sprite& sprite : sprites) {
        if (!sprite.recipe.image || bitmaps_.isReady(sprite.recipe) || std::ranges::count(making, sprite.recipe))
            continue;
        if (const auto standIn = bitmaps_.standInFor(sprite.recipe, true)) {
            sprite = standingIn(sprite, *standIn);
        } else {
            std::erase(waiting_, sprite.recipe); // its stand-in has gone
            making.push_back(sprite.recipe);
        }
    }
    return making;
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
