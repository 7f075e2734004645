/*
 * Runs the display tree one event at a time. A tick delivers the pointer's move, advances the
 * playing clips, moves the tweens and then broadcasts the frame event; a touch goes to the
 * pointer. Both end in tidyUp, the tick by way of broadcast. There the followers catch up before
 * the graveyard is emptied, so a clip buried during an event is not destroyed until that event is
 * over.
 */
#include "stage/stage.h"

#include "stage/drawing.h"

namespace quillaby {

Stage::Stage(Platform& platform)
    : platform_(platform), randomState_(platform.randomSeed()), root_(std::make_unique<Clip>(*this)) {}

void Stage::addPack(std::shared_ptr<const Pack> pack, Scripts scripts) {
    for (const std::string& fault : library_.add(std::move(pack), std::move(scripts)))
        platform_.reportMiss(fault);
}

int Stage::random(int count) {
    std::uint64_t mixed = randomState_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    // The top 32 bits are scaled to the range: with 0x80000000 there and a count of 6 the result
    // is 3. A count below 1 is taken as 1 and gives 0.
    return static_cast<int>((mixed >> 32) * std::max(count, 1) >> 32);
}

void Stage::tick() {
    pointer_.deliverMove();
    advance(*root_);
    tweens_.tick();
    broadcast(Event::frame);
}

void Stage::collectPlaying(Clip& clip, std::vector<Clip*>& playing) {
    if (clip.playing_ && clip.frameCount() > 1)
        playing.push_back(&clip);
    for (const auto& child : clip.children_)
        collectPlaying(*child, playing);
}

void Stage::advance(Clip& subtree) {
    ++ticks_;
    // The list is complete before the first clip advances, so a clip added meanwhile waits for the
    // next pass.
    std::vector<Clip*> playing;
    collectPlaying(subtree, playing);
    for (Clip* clip : playing)
        clip->advance();
}

void Stage::touch(const Touch& touch) {
    pointer_.touch(touch);
    tidyUp();
}

bool Stage::broadcast(Event event) {
    bool heard = false;
    // Loops over a copy, since a handler may add listeners. The call stands left of the || so that
    // it runs even when heard is already true.
    for (const Ref& listener : std::vector(listeners_))
        if (listener->isOnStage())
            heard = listener->handle(event, {}) || heard;
    tidyUp();
    return heard;
}

void Stage::addListener(Clip& clip) {
    if (std::find(listeners_.begin(), listeners_.end(), Ref(clip)) == listeners_.end())
        listeners_.emplace_back(clip);
}

void Stage::releaseRemoved() {
    tweens_.releaseRemoved();
    if (!pointer_.dragged())
        pointer_.stopDrag();
}

void Stage::tidyUp() {
    // By index: following may bring new followers.
    for (std::size_t index = 0; index < followers_.size(); ++index)
        if (Clip* follower = followers_[index].get())
            follower->followLeader();
    graveyard_.clear();
    std::erase_if(followers_, [](const Ref& clip) { return clip.isGone(); });
    std::erase_if(listeners_, [](const Ref& clip) { return clip.isGone(); });
    platform_.setCursor(pointer_.cursor());
}

DrawList Stage::draw() const {
    return drawingOf(*root_, {}, {0, 0, static_cast<float>(size_.width), static_cast<float>(size_.height)});
}

} // namespace quillaby
