/*
 * Bakes timelines given as text into a pack, along with one small built-in drawing, and plays the
 * result on a headless stage for tests. The text goes through the same studio and packer as the
 * baking tool, and the pictures are cached in the executable's folder.
 */
#include "support/small_stage.h"

#include "bake/packer.h"
#include "platform/native/files.h"

namespace quillaby {
namespace {

constexpr const char* shapes = R"svg(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 600">
  <g id="square" transform="translate(300 80)"><rect width="20" height="20" fill="#f00"/></g>
  <g id="ring"><circle r="40" fill="none" stroke="#00f" stroke-width="20"/></g>
</svg>)svg";

} // namespace

Pack bakeSmallPack(const std::string& timelines, bake::Studio& studio) {
    studio.addDrawing("shapes", shapes, "shapes.svg");
    studio.addTimelines(timelines, "test.yaml");
    return bake::packSymbols(studio, studio.symbolNames(), executableFolder() / "test-pictures");
}

Pack bakeSmallPack(const std::string& timelines) {
    bake::Studio studio;
    Pack pack = bakeSmallPack(timelines, studio);
    EXPECT_THAT(studio.mistakes(), testing::IsEmpty());
    return pack;
}

void SmallStage::load(const std::string& timelines) {
    // The exchange leaves `scripts` empty, so a second load brings only the scripts set since the
    // first.
    stage.addPack(std::make_shared<Pack>(bakeSmallPack(timelines)), std::exchange(scripts, {}));
}

Ref SmallStage::show(std::string_view symbol) {
    const Ref clip = stage.root().addChild(stage.make(symbol));
    stage.tidyUp();
    return clip;
}

void SmallStage::tick(int count) {
    for (; count > 0; --count) {
        platform.passTime();
        stage.tick();
    }
}

Action SmallStage::note(std::string entry) {
    // The entry is copied in, but `notes` is reached through `this`, so the action must not run
    // once the fixture is gone.
    return [this, entry](const auto&) { notes.push_back(entry); };
}

} // namespace quillaby
