#include "platform/native/bitmap.h"

#include <webp/decode.h>

namespace quillaby {
namespace {

Surface decode(const BitmapRecipe& recipe) {
    const Bytes& webp = recipe.image->webp;
    WebPDecoderConfig config;
    const bool readable =
        WebPInitDecoderConfig(&config) && WebPGetFeatures(webp.data(), webp.size(), &config.input) == VP8_STATUS_OK;
    const bool opaque = readable && !config.input.has_alpha && recipe.spread == 0 && !recipe.colors;
    Surface bitmap(recipe.bitmapSize(), opaque ? Surface::Format::opaque : Surface::Format::translucent);
    if (!readable)
        return bitmap;

    const auto inside = bitmap.pixels().subspan(recipe.spread * (bitmap.size().width + 1));
    config.options.use_scaling = Size{recipe.width, recipe.height} != recipe.image->size;
    config.options.scaled_width = recipe.width;
    config.options.scaled_height = recipe.height;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(inside.data()), 4 * bitmap.size().width,
                            inside.size_bytes()};
    WebPDecode(webp.data(), webp.size(), &config);
    return bitmap;
}

} // namespace

Surface makeBitmap(const BitmapRecipe& recipe) {
    Surface bitmap = decode(recipe);
    recipe.filter(bitmap.pixels());
    cairo_surface_mark_dirty(bitmap);
    return bitmap;
}

} // namespace quillaby
