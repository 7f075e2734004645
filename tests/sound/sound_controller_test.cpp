/*
 * Drives the sound controller and checks what a device would be playing. Most cases use a fake
 * device that maps running channels to volumes, so a result reads as a list of numbers in start
 * order. Tests steer that device through its refusal count and its playback position. The last
 * case loads the game pack into a virtual device and compares the sound tables with the recordings
 * they name.
 */
#include "drive/playthrough.h"
#include "sound/sound_controller.h"

#include <gmock/gmock.h>

namespace quillaby {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

// Tells what the device would be playing: each channel's volume, in the order of their starts.
struct Speakers final : Audio {
    Recording load(std::span<const std::uint8_t>, Decoding) override { return {}; }

    std::optional<Channel> play(Recording, int repeats, double volume) override {
        // Setting refusals to 1 turns away exactly one call. The count then goes on falling below
        // zero, which still means accept.
        if (refusals-- > 0)
            return std::nullopt;
        lastRepeats = repeats;
        // Channel numbers only grow, so the map's key order is the order of starts.
        return channels.emplace(static_cast<Channel>(++starts), volume).first->first;
    }

    void stop(Channel channel) override { channels.erase(channel); }
    void stopAll() override { channels.clear(); }
    // at() throws for a channel that has been stopped, so a volume change sent to it fails the
    // test.
    void setVolume(Channel channel, double volume) override { channels.at(channel) = volume; }
    bool isPlaying(Channel channel) override { return channels.contains(channel); }
    double position(Channel) override { return milliseconds; }

    std::vector<double> volumes() const {
        std::vector<double> all;
        for (const auto& [channel, volume] : channels)
            all.push_back(volume);
        return all;
    }

    std::map<Channel, double> channels;
    int starts = 0, lastRepeats = -1, refusals = 0;
    double milliseconds = 40;
};

class SoundController : public testing::Test {
protected:
    // Declared before the controller, which is built on it and plays through it during the whole
    // test.
    Speakers speakers;
    SoundController_Quillaby controller{speakers, Library()};
};

TEST_F(SoundController, AOneShotStartsAgainAndARunningLoopGoesOnUntouched) {
    controller.playSound(SOUND_CLICK);
    controller.playSound(SOUND_CLICK);
    EXPECT_EQ(speakers.starts, 2);
    EXPECT_EQ(speakers.lastRepeats, 0);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0.6));
    controller.stopCurrentSound();

    controller.playSound(SOUND_AAG1);
    // The 0 left by the mute shows whether a later call touches the loop. At position 40 it stays
    // 0; at position 0 the same call brings back 0.3.
    controller.muteFireLoops();
    controller.playSound(SOUND_AAG1);
    EXPECT_EQ(speakers.lastRepeats, 9999);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0));

    speakers.milliseconds = 0; // asked for twice within one frame
    controller.playSound(SOUND_AAG1);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0.3));
}

TEST_F(SoundController, CapsMultiplyEveryVolumeAndMutedSoundsRunOn) {
    controller.playSound(SOUND_CAR);
    controller.setSoundVolume(-5);
    controller.playSound(SOUND_SHAKE);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0, 0));
    controller.setSoundVolume(80);
    controller.playSound(SOUND_AAG2);
    // The cap is a percentage on top of each sound's own volume: 0.2, 3.5 and 1.2, here times 0.8.
    // At 200 they become 0.4, 7 and 2.4, so 100 is no upper limit, while -5 counted as 0.
    EXPECT_THAT(speakers.volumes(), ElementsAre(DoubleEq(0.16), DoubleEq(2.8), DoubleEq(0.96)));
    controller.setSoundVolume(200);
    EXPECT_THAT(speakers.volumes(), ElementsAre(DoubleEq(0.4), DoubleEq(7), DoubleEq(2.4)));
}

TEST_F(SoundController, TheMusicVolumeIsClampedAndLeavesEffectsAlone) {
    controller.setMusicVolume(150);
    controller.playMusic(MUSIC_INGAME1);
    controller.playSound(SOUND_CLICK);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0.8, 0.6));
    controller.setMusicVolume(-5);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0, 0.6));
}

TEST_F(SoundController, OneTrackPlaysAtATimeAndRestartsOnlyAfterAStop) {
    controller.playMusic(MUSIC_WELCOME);
    controller.playMusic(MUSIC_INGAME2);
    speakers.milliseconds = 0;
    controller.playMusic(MUSIC_INGAME2);
    controller.stopAllSoundEffects();
    EXPECT_EQ(speakers.starts, 2);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0.3));

    // Naming another track still ends the one that plays.
    controller.stopMusic(MUSIC_YOUWIN);
    EXPECT_THAT(speakers.volumes(), IsEmpty());
    controller.playMusic(MUSIC_INGAME2);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0.3));

    // The device turns down the first attempt, yet the track sounds when the call returns, so
    // playMusic has to ask again by itself.
    speakers.refusals = 1;
    controller.playMusic(MUSIC_WELCOME);
    EXPECT_THAT(speakers.volumes(), ElementsAre(0.6));
}

TEST_F(SoundController, EmptySlotsDoNothingAndSoundsThatShareARecordingAreIndependent) {
    controller.stopCurrentSound();
    controller.stopCurrentMusic();
    controller.playSound(SOUND_LAUGH);
    controller.playSound(SOUND_WELLAUGH);
    controller.stopSound(SOUND_WELLAUGH);
    for (SoundId id :
         {SOUND_HI, SOUND_JUMP, SOUND_BALLTHROW, SOUND_BROOM, SOUND_THROW, SOUND_NORMALYES, SOUND_WELLDONE}) {
        // These ids start nothing, and the stop that follows must not reach the laugh that still
        // runs.
        controller.playSound(id);
        controller.stopCurrentSound();
    }
    EXPECT_EQ(speakers.starts, 2);
    EXPECT_THAT(speakers.volumes(), ElementsAre(DoubleEq(0.48)));
}

TEST(SoundTable, EveryEntryPlaysAndEveryRecordingIsItsOwnAndUsed) {
    Library library;
    library.add(drive::gamePack(), {});
    VirtualAudio audio;
    SoundController_Quillaby controller(audio, library);
    std::set<std::string_view> used;
    for (const SoundEntry& entry : musicTable()) {
        controller.playMusic(static_cast<MusicId>(entry.id));
        EXPECT_TRUE(controller.musics[entry.id]->isPlaying()) << entry.name;
        used.insert(entry.recording);
    }
    for (const SoundEntry& entry : effectTable()) {
        controller.playSound(static_cast<SoundId>(entry.id));
        EXPECT_TRUE(controller.sounds[entry.id]->isPlaying()) << entry.name;
        used.insert(entry.recording);
    }

    std::set<Bytes> different;
    std::size_t bytes = 0;
    for (const Sound& sound : drive::gamePack()->sounds) {
        different.emplace(sound.ogg.begin(), sound.ogg.end());
        bytes += sound.ogg.size();
    }
    EXPECT_EQ(used.size(), 8 + 84);
    // An unused recording makes the left side too high, and two identical ones make it too low.
    EXPECT_EQ(different.size(), used.size());
    EXPECT_LE(bytes, 6'000'000);
}

} // namespace
} // namespace quillaby
