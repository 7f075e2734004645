#include "bake/raster.h"

#include "bake/source.h"
#include "platform/native/files.h"
#include "platform/native/surface.h"
#include "platform/webp_chunks.h"
#include "stage/pack_file.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <sstream>
#include <string_view>

namespace quillaby::bake {
namespace {

constexpr int revision = 5;           // raise it when the same source would give another picture
constexpr float pixelsPerUnit = 2.4f; // 800 units on a screen 1920 wide
constexpr float longestZoomedSide = 1600;
constexpr float longestSide = 4096;
constexpr std::uint32_t leastInk = 40;    // of 255; anything fainter lets touches through
constexpr int largePicture = 512 * 1024;  // pixels
constexpr int bandedPicture = 160 * 1024; // pixels

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Draws the pixels of `box`, on a grid that has a corner on the origin.
Surface render(const std::string& fragment, Box box, double density) {
    std::ostringstream svg;
    svg.precision(10);
    svg << "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' viewBox='" << box.left / density << ' '
        << box.top / density << ' ' << box.width() / density << ' ' << box.height() / density << "'>" << fragment
        << "</svg>";
    const std::string text = svg.str();

    Surface surface({box.width(), box.height()});
    const Brush brush(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width()), static_cast<double>(box.height())};
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
        rsvg_handle_render_document(handle, brush, &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const Mistake mistake(error->message);
        g_error_free(error);
        throw mistake;
    }
    return surface;
}

std::optional<Box> inkOf(Surface& surface) {
    Box ink{surface.size().width, surface.size().height, 0, 0};
    for (int y = 0; y < surface.size().height; ++y) {
        const auto row = surface.row(y);
        for (int x = 0; x < std::ssize(row); ++x)
            if (row[x] >> 24)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
    return ink.width() > 0 ? std::optional(ink) : std::nullopt;
}

// Filters and clip paths make geometry a poor guide, so a coarse rendering finds where the picture lies.
Rect locate(const std::string& fragment) {
    constexpr float coarseness = 8;
    constexpr Box field{-200, -200, 300, 250};
    Surface coarse = render(fragment, field, 1 / coarseness);
    const auto ink = inkOf(coarse);
    if (!ink)
        return {-16, -16, 32, 32};
    return Rect{(field.left + ink->left) * coarseness, (field.top + ink->top) * coarseness, ink->width() * coarseness,
                ink->height() * coarseness}
        .grown(2 * coarseness);
}

// In steps, so that a small change of a timeline does not draw the picture again.
float stepOf(float scale) {
    for (float step : {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f})
        if (scale <= step * 1.2f)
            return step;
    return 6;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Bytes encode(std::vector<std::uint32_t>& pixels, Size size, int method) {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, 90) || !WebPPictureInit(&picture))
        throw Mistake("the WebP library does not fit its header");
    config.use_sharp_yuv = 1;
    config.method = method;
    picture.use_argb = 1;
    picture.argb = pixels.data();
    picture.width = picture.argb_stride = size.width;
    picture.height = size.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;

    const bool encoded = WebPEncode(&config, &picture);
    Bytes webp(writer.mem, writer.mem + writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!encoded)
        throw Mistake("the picture cannot be compressed");
    return webp;
}

bool isTransparency(std::span<const std::uint8_t> chunk) {
    return webpChunkName(chunk) == "ALPH";
}

// While it decodes a picture with clear parts, the decoder holds its whole plane of transparency, at one byte a pixel
// if the plane was stored with a palette and at four otherwise: a large background would take tens of megabytes for a
// moment. The quickest effort always stores it with a palette, and loses nothing of it, so for large pictures the plane
// is taken from such an encoding and the colours from a careful one. The palette takes more room in the pack.
Bytes encode(std::vector<std::uint32_t>& pixels, Size size, bool isLarge) {
    const Bytes careful = encode(pixels, size, 4);
    const auto chunks = webpChunks(careful);
    if (!isLarge || std::ranges::none_of(chunks, isTransparency))
        return careful;
    const Bytes quick = encode(pixels, size, 0);
    const auto quickChunks = webpChunks(quick);
    const auto plane = std::ranges::find_if(quickChunks, isTransparency);
    if (plane == quickChunks.end())
        return careful;

    Bytes webp(careful.begin(), careful.begin() + 12);
    for (const auto chunk : chunks) {
        const auto kept = isTransparency(chunk) ? *plane : chunk;
        webp.insert(webp.end(), kept.begin(), kept.end());
    }
    const std::uint32_t length = webp.size() - 8;
    for (int byte = 0; byte < 4; ++byte)
        webp[4 + byte] = length >> 8 * byte & 255;
    return webp;
}

// A large picture is stored in bands, which decode side by side.
void encode(std::vector<std::uint32_t>& pixels, Image& image) {
    const auto [width, height] = image.size;
    const bool isLarge = width * height >= largePicture;
    if (width * height < bandedPicture || height <= Image::bandRows) {
        image.webp = encode(pixels, image.size, isLarge);
        return;
    }
    for (std::size_t band = 0; band * Image::bandRows < static_cast<std::size_t>(height); ++band) {
        const auto first = pixels.begin() + band * Image::bandRows * width;
        std::vector<std::uint32_t> rows(first, first + image.rowsOfBand(band) * width);
        image.bands.push_back(encode(rows, {width, image.rowsOfBand(band)}, isLarge));
    }
}

Picture draw(const std::string& fragment, float step) {
    const Rect place = locate(fragment);
    const float side = std::max(place.width, place.height);
    float density = pixelsPerUnit * step;
    density = std::min({density, std::max(pixelsPerUnit, longestZoomedSide / side), longestSide / side});

    const auto pixel = [&](float units) { return static_cast<int>(std::lround(units * density)); };
    const Box box{pixel(place.x), pixel(place.y), pixel(place.right()), pixel(place.bottom())};
    Surface surface = render(fragment, box, density);
    const Box ink = inkOf(surface).value_or(Box{0, 0, 1, 1});

    Picture picture;
    picture.image.size = {ink.width(), ink.height()};
    picture.bounds = {(box.left + ink.left) / density, (box.top + ink.top) / density, ink.width() / density,
                      ink.height() / density};
    const auto cell = [&](int pixels) { return static_cast<int>(pixels / density / Picture::maskCell); };
    picture.maskSize = {cell(ink.width() - 1) + 1, cell(ink.height() - 1) + 1};
    picture.mask.resize(picture.maskSize.width * picture.maskSize.height / 8 + 1);

    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < ink.height(); ++y) {
        const auto row = surface.row(ink.top + y).subspan(ink.left);
        for (int x = 0; x < ink.width(); ++x) {
            pixels.push_back(unpremultiplied(row[x]));
            const int bit = cell(y) * picture.maskSize.width + cell(x);
            picture.mask[bit / 8] |= (row[x] >> 24 >= leastInk) << bit % 8;
        }
    }
    encode(pixels, picture.image);
    return picture;
}

} // namespace

void useFonts(const std::filesystem::path& folder, const std::filesystem::path& cache) {
    const std::string settings = "<fontconfig><cachedir>" + absolute(cache).string() + "</cachedir></fontconfig>";
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(settings.c_str()), FcFalse);
    FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(absolute(folder).c_str()));
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

Picture rasterise(const std::string& fragment, float scale, const std::filesystem::path& cache) {
    const float step = stepOf(scale);
    const std::string recipe = fragment + std::to_string(step) + std::to_string(revision);
    const auto file = cache / std::to_string(checksum(Bytes(recipe.begin(), recipe.end())));
    if (auto cached = readPack(readFile(file).value_or(Bytes{})); cached && cached->pictures.size() == 1)
        return std::move(cached->pictures.front());

    Pack single;
    single.pictures.push_back(draw(fragment, step));
    writeFile(file, writePack(single));
    return std::move(single.pictures.front());
}

} // namespace quillaby::bake
