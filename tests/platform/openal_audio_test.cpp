/*
 * Plays real recordings through the mixer's loopback device and judges the samples that come back
 * by their loudness, position or difference. The mix moves on only as it is rendered, mostly by
 * listen, a tick at a time, so time in these tests is the amount rendered and not the clock.
 */
#include "drive/playthrough.h"
#include "platform/native/openal_audio.h"
#include "platform/native/vorbis.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

using Samples = std::vector<std::int16_t>;
using enum Audio::Decoding;

constexpr int tickFrames = OpenAlAudio::mixRate / ticksPerSecond;

// The root mean square of the samples, so that doubling each sample doubles the result. An empty
// span gives no number, as zero is divided by zero.
double loudness(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (double sample : samples)
        sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

// The real mixer, heard through its loopback device.
class Mix : public testing::Test {
protected:
    static std::span<const std::uint8_t> ogg(std::string_view name) { return drive::gamePack()->findSound(name); }

    static double secondsOf(std::string_view name) {
        const Vorbis vorbis(ogg(name));
        return static_cast<double>(vorbis.frames()) / vorbis.rate();
    }

    Samples listen(double seconds) {
        // Each frame has two samples, and the time is rounded to whole ticks, so the buffer
        // divides evenly into the renders below.
        Samples heard(2 * tickFrames * std::lround(seconds * ticksPerSecond));
        for (std::size_t at = 0; at < heard.size(); at += 2 * tickFrames)
            audio->render(std::span(heard).subspan(at, 2 * tickFrames));
        return heard;
    }

    std::unique_ptr<OpenAlAudio> audio = OpenAlAudio::openLoopback();
};

TEST_F(Mix, AVolumeAboveOneAmplifiesAndANewVolumeIsHeardAtOnce) {
    const auto shake = audio->load(ogg("effects/shake"), atOnce);
    const auto loudnessAt = [&](double volume, double later) {
        audio->stopAll();
        // Rendered and thrown away, so that the tail of the play before does not count in the next
        // measurement.
        listen(0.2);
        audio->setVolume(audio->play(shake, 0, volume).value(), later);
        return loudness(listen(0.4));
    };
    const double plain = loudnessAt(1, 1);
    EXPECT_NEAR(loudnessAt(3.5, 3.5) / plain, 3.5, 0.1);
    EXPECT_NEAR(loudnessAt(1, 0.5) / plain, 0.5, 0.05);
}

TEST_F(Mix, FarTooLoudAMixIsLimitedRatherThanClipped) {
    audio->play(audio->load(ogg("effects/laugh"), atOnce), 0, 16);
    const Samples heard = listen(1);
    const auto above = [&](int level) {
        return std::ranges::count_if(heard, [=](int it) { return std::abs(it) > level; });
    };
    EXPECT_GT(above(25'000), 0);
    EXPECT_LT(above(32'760), 200);
}

TEST_F(Mix, AChannelReportsItsPositionAndEndsAfterItsRepeats) {
    const double length = secondsOf("effects/laugh");
    const auto channel = audio->play(audio->load(ogg("effects/laugh"), atOnce), 1, 1).value();
    EXPECT_EQ(audio->position(channel), 0);
    listen(1);
    EXPECT_NEAR(audio->position(channel), 1000, 5);
    // One repeat makes two plays in all. A second is heard already, so this stops 0.1 seconds
    // short of the end, and the next 0.2 go 0.1 past it.
    listen(2 * length - 1.1);
    EXPECT_TRUE(audio->isPlaying(channel));
    listen(0.2);
    EXPECT_FALSE(audio->isPlaying(channel));
}

TEST_F(Mix, MusicRunsAcrossItsSeamWithoutLosingOrAddingASample) {
    const Vorbis vorbis(ogg("music/welcome"));

    const auto welcome = audio->load(ogg("music/welcome"), whilePlaying);
    audio->play(welcome, 0, 0.5);
    const Samples first = listen(0.8);
    audio->stopAll();
    listen(0.2);
    // Starts a second before the end, so that after the next second the music is back at its first
    // sample. The extra half frame keeps a rounding down from landing one frame early.
    audio->playFrom(welcome, 9999, 0.5, (vorbis.frames() - vorbis.rate() + 0.5) / vorbis.rate());
    listen(1);
    Samples difference = listen(0.8);
    // With no sample lost or added at the seam, the two hearings line up and nearly cancel; a
    // shift would leave a residue. The first tick is left out of the comparison.
    for (std::size_t at = 0; at < first.size(); ++at)
        difference[at] -= first[at];
    EXPECT_LT(loudness(std::span(difference).subspan(2 * tickFrames)), 0.02 * loudness(first));
}

TEST_F(Mix, MusicGoesOnAfterAStallHasLetItRunDry) {
    audio->play(audio->load(ogg("music/welcome"), whilePlaying), 9999, 1);
    // Two seconds in a single call, where listen would go tick by tick, so that the streamed music
    // runs out within it.
    Samples stall(2 * 2 * OpenAlAudio::mixRate);
    audio->render(stall);
    listen(0.2);
    EXPECT_GT(loudness(listen(1)), 300);
}

TEST_F(Mix, RecordingsDecodedSideBySideKeepTheirOrder) {
    // The middle one cannot be decoded but must keep its place, or index 2 would not be the click.
    // The longer laugh still playing after a second tells the two apart.
    const std::vector<std::span<const std::uint8_t>> oggs = {ogg("effects/laugh"), {}, ogg("effects/click")};
    const auto recordings = audio->loadAll(oggs, atOnce);
    ASSERT_EQ(recordings.size(), 3);
    const auto laugh = audio->play(recordings[0], 0, 1), click = audio->play(recordings[2], 0, 1);
    EXPECT_FALSE(audio->play(recordings[1], 0, 1));
    listen(1);
    EXPECT_TRUE(audio->isPlaying(laugh.value()));
    EXPECT_FALSE(audio->isPlaying(click.value()));
}

TEST_F(Mix, ARecordingThatCannotBeDecodedGetsNoChannel) {
    const Bytes noise(5000, 0x4f);
    for (const auto recording : {std::span<const std::uint8_t>(), std::span(noise), ogg("effects/laugh").first(200)}) {
        EXPECT_FALSE(audio->play(audio->load(recording, atOnce), 0, 1));
        EXPECT_FALSE(audio->play(audio->load(recording, whilePlaying), 9999, 1));
    }
}

} // namespace
} // namespace quillaby
