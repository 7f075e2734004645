#include "sound/sound_controller.h"

namespace quillaby {

SoundController_Quillaby::SoundController_Quillaby(Audio& audio, const Library& library) {
    std::map<std::string, Audio::Recording> recordings; // some effects share one
    const auto create = [&](const SoundEntry& entry, const std::string& folder, Audio::Decoding decoding) {
        const auto [recording, isNew] = recordings.try_emplace(folder + std::string(entry.recording));
        if (isNew)
            recording->second = audio.load(library.findSound(recording->first), decoding);
        CustomSound sound(audio, recording->second);
        sound.setCustomVolume(entry.cap);
        sound.setLoop(entry.loops);
        return sound;
    };
    for (const SoundEntry& entry : musicTable())
        musics[entry.id] = create(entry, "music/", Audio::Decoding::whilePlaying);
    for (const SoundEntry& entry : effectTable())
        sounds[entry.id] = create(entry, "effects/", Audio::Decoding::atOnce);
}

void SoundController_Quillaby::playSound(SoundId id) {
    currentSoundIndex = id;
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
    soundVolume_ = volume / 100.0;
    for (auto& sound : sounds)
        if (sound)
            sound->setVolume(volume);
}

void SoundController_Quillaby::muteFireLoops() {
    sounds[SOUND_AAG1]->setVolume(0);
    sounds[SOUND_AAG2]->setVolume(0);
}

void SoundController_Quillaby::playMusic(MusicId id) {
    if (currentMusicIndex != id) {
        stopMusic();
        musics[id]->playSound(musicVolume_);
    }
    if (!musics[id]->hasChannel())
        musics[id]->playSound(musicVolume_);
    currentMusicIndex = id;
}

void SoundController_Quillaby::stopMusic(int) {
    if (currentMusicIndex >= 0)
        musics[currentMusicIndex]->stopSound();
}

void SoundController_Quillaby::stopAllMusics() {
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
