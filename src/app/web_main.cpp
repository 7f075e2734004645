// The game in a web page: the page's script calls these, and the game calls the page back (platform/web/page.h).

#include "game/game_class.h"
#include "platform/web/web_platform.h"
#include "platform/web/web_screen.h"
#include "shell/shell.h"
#include "stage/pack_file.h"
#include "state/globals.h"

#include <cstdlib>
#include <memory>

using namespace quillaby;

#define QUILLABY_EXPORT(name) extern "C" [[clang::export_name(#name)]]

namespace {

struct Game {
    Game(Size screenSize, bool arm, std::uint64_t seed, std::shared_ptr<const Pack> shellPack);

    WebPlatform platform;
    Shell shell;
    WebScreen screen;
    std::size_t packsNumbered = 0; // whose pictures all have numbers of the screen's
    std::vector<int> shownImages;
};

Game* game = nullptr;

// The game and the shell are one program here, so the game module is found at once.
const void* entryOf(const std::string& name) {
    return name == "Quillaby" ? &gameClass : nullptr;
}

// Memory from `quillaby_alloc` that the page wrote a pack into.
struct PageBytes final : SharedBytes::Block {
    explicit PageBytes(std::uint8_t* bytes) : bytes(bytes) {}
    ~PageBytes() override { std::free(bytes); }
    PageBytes(const PageBytes&) = delete;
    PageBytes& operator=(const PageBytes&) = delete;

    std::uint8_t* bytes;
};

std::span<std::uint8_t> bytesAt(std::uint8_t* bytes, int length) {
    return {bytes, static_cast<std::size_t>(std::max(length, 0))};
}

// A pack is large and kept as long as the game runs, so it stays where the page wrote it.
SharedBytes packAt(std::uint8_t* pack, int length) {
    return {std::make_shared<const PageBytes>(pack), bytesAt(pack, length)};
}

Game::Game(Size screenSize, bool arm, std::uint64_t seed, std::shared_ptr<const Pack> shellPack)
    : platform(screenSize, arm, seed, entryOf), shell(platform, std::move(shellPack)) {}

} // namespace

QUILLABY_EXPORT(quillaby_alloc) std::uint8_t* quillabyAlloc(int length) {
    return static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(std::max(length, 1))));
}

QUILLABY_EXPORT(quillaby_free) void quillabyFree(std::uint8_t* bytes) {
    std::free(bytes);
}

// Takes the shell's pack, which the page has put in the game's memory. False if it is damaged.
QUILLABY_EXPORT(quillaby_start)
int quillabyStart(std::uint8_t* pack, int length, int width, int height, int arm, unsigned seedLow, unsigned seedHigh) {
    auto shellPack = readPack(packAt(pack, length));
    if (!shellPack || game)
        return 0;
    const std::uint64_t seed = std::uint64_t{seedHigh} << 32 | seedLow;
    game = new Game({width, height}, arm != 0, seed, std::make_shared<Pack>(std::move(*shellPack)));
    return 1;
}

QUILLABY_EXPORT(quillaby_tick) void quillabyTick() {
    game->shell.tick();
}

// In stage units, which the page works out exactly, so that a touch lands where it would on any other platform.
QUILLABY_EXPORT(quillaby_touch) void quillabyTouch(int phase, float x, float y, int finger) {
    game->shell.touch({static_cast<Touch::Phase>(std::clamp(phase, 0, 2)), {x, y}, finger});
}

QUILLABY_EXPORT(quillaby_stage_width) int quillabyStageWidth() {
    return game->shell.stageSize().width;
}

QUILLABY_EXPORT(quillaby_stage_height) int quillabyStageHeight() {
    return game->shell.stageSize().height;
}

// False: the game leaves the key to the page, which closes the app.
QUILLABY_EXPORT(quillaby_back) int quillabyBack() {
    return game->shell.back() ? 1 : 0;
}

QUILLABY_EXPORT(quillaby_activate) void quillabyActivate() {
    game->shell.activate();
}

QUILLABY_EXPORT(quillaby_deactivate) void quillabyDeactivate() {
    game->shell.deactivate();
}

QUILLABY_EXPORT(quillaby_resize) void quillabyResize(int width, int height) {
    game->platform.resize({width, height});
    game->shell.screenResized();
}

// The pack of a module that the page was asked to load; a negative length if it could not.
QUILLABY_EXPORT(quillaby_module_loaded) void quillabyModuleLoaded(int request, std::uint8_t* pack, int length) {
    std::optional<SharedBytes> bytes;
    if (length >= 0)
        bytes = packAt(pack, length);
    else
        std::free(pack);
    game->platform.moduleLoaded(request, std::move(bytes));
}

// The numbers of the next frame (platform/web/web_screen.h), at the size of the canvas.
QUILLABY_EXPORT(quillaby_frame) const float* quillabyFrame(int width, int height) {
    return game->screen.plan(game->shell.draw(), game->shell.stageSize(), {width, height}).data();
}

QUILLABY_EXPORT(quillaby_frame_length) int quillabyFrameLength() {
    return static_cast<int>(game->screen.frame().size());
}

QUILLABY_EXPORT(quillaby_image) const std::uint8_t* quillabyImage(int image) {
    return game->screen.imageBytes(image).data();
}

QUILLABY_EXPORT(quillaby_image_length) int quillabyImageLength(int image) {
    return static_cast<int>(game->screen.imageBytes(image).size());
}

// The size in pixels at which the image is stored.
QUILLABY_EXPORT(quillaby_image_width) int quillabyImageWidth(int image) {
    return game->screen.imageSize(image).width;
}

QUILLABY_EXPORT(quillaby_image_height) int quillabyImageHeight(int image) {
    return game->screen.imageSize(image).height;
}

namespace {

// The images of every pack loaded so far are numbered from 0 up, the earlier packs first and each in the order of its
// pictures, so that the page may decode them before a frame asks for them.
void numberImages() {
    const auto& packs = game->shell.stage().library().packs();
    for (; game->packsNumbered < packs.size(); ++game->packsNumbered)
        for (const Picture& picture : packs[game->packsNumbered]->pictures)
            game->screen.imageOf(&picture.image);
}

} // namespace

QUILLABY_EXPORT(quillaby_image_count) int quillabyImageCount() {
    numberImages();
    return game->screen.imageCount();
}

// The images that the next frame would show, were it drawn now on a canvas of that size: the page decodes those of a
// new module's first screen before it lets that screen's time begin.
QUILLABY_EXPORT(quillaby_shown_images) const int* quillabyShownImages(int width, int height) {
    numberImages();
    game->shownImages = game->screen.imagesShown(game->shell.draw(), game->shell.stageSize(), {width, height});
    return game->shownImages.data();
}

QUILLABY_EXPORT(quillaby_shown_images_length) int quillabyShownImagesLength() {
    return static_cast<int>(game->shownImages.size());
}

// A large image comes in bands, from the top down, which the page puts together; the others have none.
QUILLABY_EXPORT(quillaby_image_bands) int quillabyImageBands(int image) {
    return static_cast<int>(game->screen.imageBands(image).size());
}

QUILLABY_EXPORT(quillaby_image_band) const std::uint8_t* quillabyImageBand(int image, int band) {
    return game->screen.imageBands(image).at(band).data();
}

QUILLABY_EXPORT(quillaby_image_band_length) int quillabyImageBandLength(int image, int band) {
    return static_cast<int>(game->screen.imageBands(image).at(band).size());
}

// The system is short of memory: the bitmaps that the last frame did not use go with the next frame's. How many.
QUILLABY_EXPORT(quillaby_forget_unused_bitmaps) int quillabyForgetUnusedBitmaps() {
    return game->screen.forgetUnused();
}

QUILLABY_EXPORT(quillaby_filter) void quillabyFilter(int handle, std::uint8_t* rgba, int length) {
    game->screen.filter(handle, bytesAt(rgba, length));
}

// The score that the win and lose screens show.
QUILLABY_EXPORT(quillaby_score) int quillabyScore() {
    return globals().finalScore;
}
