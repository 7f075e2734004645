/*
 * Hands the game's sound and platform calls to the page's imported functions. Recordings, channels
 * and module requests are plain counters kept here, so the page never has to return a number.
 * Loading a module is the one call that is answered later: loadModule files the callback under its
 * request number, and moduleLoaded finds it again and runs it.
 */
#include "platform/web/web_platform.h"

#include "platform/web/page.h"

namespace quillaby {
namespace {

int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

} // namespace

Audio::Recording WebAudio::load(std::span<const std::uint8_t> ogg, Decoding decoding) {
    const int recording = recordings_++;
    // Numbers count up from 0, so the third recording loaded is 2. The comparison arrives at the
    // page as 1 or 0.
    pageLoadSound(recording, ogg.data(), static_cast<int>(ogg.size()), decoding == Decoding::whilePlaying);
    return Recording{recording};
}

// The page decodes a recording on its own time; one that turns out to be damaged plays as a channel that has ended.
std::optional<Audio::Channel> WebAudio::play(Recording recording, int repeats, double volume) {
    // Each play takes a fresh number, so a channel kept from an earlier sound can't come to mean a
    // later one.
    const int channel = channels_++;
    pagePlaySound(channel, static_cast<int>(recording), repeats, volume);
    return Channel{channel};
}

void WebAudio::stop(Channel channel) {
    pageStopSound(static_cast<int>(channel));
}

void WebAudio::stopAll() {
    pageStopAllSounds();
}

void WebAudio::setVolume(Channel channel, double volume) {
    pageSetSoundVolume(static_cast<int>(channel), volume);
}

bool WebAudio::isPlaying(Channel channel) {
    return pageIsSoundPlaying(static_cast<int>(channel)) != 0;
}

double WebAudio::position(Channel channel) {
    return pageSoundPosition(static_cast<int>(channel));
}

void WebPlatform::loadModule(std::string_view name, std::function<void(std::optional<Module>)> done) {
    const int request = requestsMade_++;
    // Filed before the page is asked, so that even an immediate answer finds it. The name is
    // copied because the caller's text need not last until then.
    requests_[request] = {std::string(name), std::move(done)};
    pageLoadModule(request, name.data(), lengthOf(name));
}

void WebPlatform::moduleLoaded(int request, std::optional<SharedBytes> pack) {
    const auto waiting = requests_.find(request);
    // An unknown number, or one already answered, is ignored.
    if (waiting == requests_.end())
        return;
    // Taken out of the map before the callback runs, since that may load another module and so
    // change the map.
    Request answered = std::move(waiting->second);
    requests_.erase(waiting);

    // The game is linked in: a module is its pack and the entries that the app was built with.
    if (!pack || !entries_(answered.name))
        return answered.done(std::nullopt);
    // The pack is moved into the module, but the entries are copied, as later modules need them
    // too.
    answered.done(Module{answered.name, std::move(*pack), entries_});
}

void WebPlatform::openLink(std::string_view url) {
    pageOpenLink(url.data(), lengthOf(url));
}

void WebPlatform::setCursor(Cursor cursor) {
    pageSetCursor(static_cast<int>(cursor));
}

void WebPlatform::keepAwake() {
    pageKeepAwake();
}

void WebPlatform::quit() {
    pageQuit();
}

void WebPlatform::reportError(std::string_view message) {
    pageReportError(message.data(), lengthOf(message));
}

void WebPlatform::reportMiss(std::string_view miss) {
    pageReportMiss(miss.data(), lengthOf(miss));
}

} // namespace quillaby
