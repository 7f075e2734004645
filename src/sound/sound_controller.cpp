/*
 * Loads the recordings of both sound tables and keeps one CustomSound per table entry, in a slot
 * whose index is the entry's id. The constructor must load before it creates, because each sound
 * looks up its recording by name. Later calls work on the slots: a stored volume is used for the
 * next start, and volume changes also go to channels that are already open.
 */
#include "sound/sound_controller.h"

namespace quillaby {

SoundController_Quillaby::SoundController_Quillaby(Audio& audio, const Library& library) : audio_(&audio) {
    load(library, musicTable(), "music/", Audio::Decoding::whilePlaying);
    load(library, effectTable(), "effects/", Audio::Decoding::atOnce);
    for (const SoundEntry& entry : musicTable())
        createMusicObject(entry.id);
    for (const SoundEntry& entry : effectTable())
        createSoundObject(entry.id);
}

// Each recording once, although some effects share one.
void SoundController_Quillaby::load(const Library& library, std::span<const SoundEntry> table,
                                    const std::string& folder, Audio::Decoding decoding) {
    std::vector<std::string> names;
    std::vector<std::span<const std::uint8_t>> oggs;
    for (const SoundEntry& entry : table)
        if (const std::string name = folder + std::string(entry.recording); !recordings_.contains(name)) {
            // Stored as a placeholder at once, so that a later entry with the same recording is
            // skipped; the real one replaces it after loadAll.
            recordings_.emplace(name, Audio::Recording{});
            names.push_back(name);
            oggs.push_back(library.findSound(name));
        }
    const std::vector<Audio::Recording> loaded = audio_->loadAll(oggs, decoding);
    for (std::size_t index = 0; index < names.size(); ++index)
        recordings_[names[index]] = loaded[index];
}

CustomSound SoundController_Quillaby::soundOf(const SoundEntry& entry, const std::string& folder) const {
    CustomSound sound(*audio_, recordings_.at(folder + std::string(entry.recording)));
    sound.setCustomVolume(entry.cap);
    if (entry.loops)
        sound.setLoop(true);
    return sound;
}

void SoundController_Quillaby::createMusicObject(int id) {
    for (const SoundEntry& entry : musicTable())
        if (entry.id == id)
            musics[id] = soundOf(entry, "music/");
}

void SoundController_Quillaby::createSoundObject(int id) {
    for (const SoundEntry& entry : effectTable())
        if (entry.id == id)
            sounds[id] = soundOf(entry, "effects/");
}

void SoundController_Quillaby::playSound(SoundId id) {
    currentSoundIndex = id;
    // An id without a table entry, such as SOUND_HI, has an empty slot: nothing plays, but the id
    // still becomes the current sound.
    if (sounds[id])
        sounds[id]->playSound(soundVolume_);
}

void SoundController_Quillaby::stopSound(SoundId id) {
    if (sounds[id])
        sounds[id]->stopSound();
}

void SoundController_Quillaby::stopCurrentSound() {
    if (currentSoundIndex >= 0)
        stopSound(static_cast<SoundId>(currentSoundIndex));
}

void SoundController_Quillaby::stopAllSoundEffects() {
    for (auto& sound : sounds)
        if (sound)
            sound->stopSound();
}

void SoundController_Quillaby::setSoundVolume(int volume) {
    volume = std::max(volume, 0);
    // Kept as a fraction for later starts, while running sounds take the percent: 80 is stored as
    // 0.8, and a sound with a cap of 0.5 plays on at 0.4.
    soundVolume_ = volume / 100.0;
    for (auto& sound : sounds)
        if (sound)
            sound->setVolume(volume);
}

// Reaches only channels that are open; soundVolume_ is unchanged, so a loop started later takes
// the usual volume.
void SoundController_Quillaby::muteFireLoops() {
    sounds[SOUND_AAG1]->setVolume(0);
    sounds[SOUND_AAG2]->setVolume(0);
}

void SoundController_Quillaby::playMusic(MusicId id) {
    if (currentMusicIndex != id) {
        stopMusic();
        musics[id]->playSound(musicVolume_);
    }
    // stopMusic keeps the index, so the same track may be asked for again after a stop; it then
    // has no channel and is started here.
    if (!musics[id]->hasChannel())
        musics[id]->playSound(musicVolume_);
    currentMusicIndex = id;
}

void SoundController_Quillaby::stopMusic(int) {
    if (currentMusicIndex >= 0)
        musics[currentMusicIndex]->stopSound();
}

void SoundController_Quillaby::stopAllMusics() {
    // There is no test for an empty slot, since the music table has an entry for each id from 0 to
    // 7.
    for (auto& music : musics)
        music->stopSound();
}

void SoundController_Quillaby::setMusicVolume(int volume) {
    volume = std::clamp(volume, 0, 100);
    musicVolume_ = volume / 100.0;
    if (currentMusicIndex >= 0)
        musics[currentMusicIndex]->setVolume(volume);
}

} // namespace quillaby
