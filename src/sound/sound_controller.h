#pragma once

#include "sound/custom_sound.h"
#include "sound/sound_table.h"
#include "stage/library.h"

#include <array>
#include <map>

namespace quillaby {

// Plays one music track at a time, and effects side by side. Volumes run from 0 to 100.
class SoundController_Quillaby {
public:
    SoundController_Quillaby(Audio& audio, const Library& library);

    void playSound(SoundId id);
    void stopSound(SoundId id);
    void stopCurrentSound();
    void stopAllSoundEffects();
    void setSoundVolume(int volume);
    void muteFireLoops();

    // The track that is already playing goes on without a restart.
    void playMusic(MusicId id);
    void stopMusic(int id = -1); // stops the current track, whatever the id
    void stopCurrentMusic() { stopMusic(); }
    void stopAllMusics();
    void setMusicVolume(int volume);

    std::array<std::optional<CustomSound>, soundSlots> sounds;
    std::array<std::optional<CustomSound>, musicSlots> musics;
    int currentMusicIndex = -1;
    int currentSoundIndex = -1;

private:
    void load(const Library& library, std::span<const SoundEntry> table, const std::string& folder,
              Audio::Decoding decoding);
    CustomSound soundOf(const SoundEntry& entry, const std::string& folder) const;

    // Fill one slot from its entry of the sound table; an id without one leaves its slot empty.
    void createMusicObject(int id);
    void createSoundObject(int id);

    Audio* audio_;
    std::map<std::string, Audio::Recording> recordings_;
    double soundVolume_ = 0.6;
    double musicVolume_ = 0.6;
};

} // namespace quillaby
