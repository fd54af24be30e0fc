/*
 * Plays one music track at a time and several effects over it, loading a file when it is first
 * asked for and keeping it by path until destruction. The constructor sets open_ once the mixer is
 * running, and each playback call checks it first, so music() and chunk() load with the mixer
 * open. Failed loads are stored as null, which the play calls skip.
 */
#include "engine/backend/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_file.h"
#include "engine/backend/sdl/sdl_libraries.h"
#include "engine/core/asset_problems.h"
#include "engine/core/log.h"

namespace engine::sdl {

int mixerVolume(float volume) {
  if (!(volume > 0)) return 0;  // also NaN
  // The minimum comes before the scaling, so 3.0 gives 128, the mixer's maximum, and 0.5 gives 64.
  return int(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

SdlAudioDevice::SdlAudioDevice() {
  ensureLibraries();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::log("sound is off: %s", SDL_GetError());
    return;
  }
  // Recorded before the mixer opens, so the destructor still shuts the subsystem down if that step
  // fails.
  audioSubsystem_ = true;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // WAV needs no decoder; a missing one shows per file
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::log("sound is off: %s", Mix_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kEffectChannels);
}

// The order matters: playback stops first, then the sounds are freed, and the mixer closes last,
// because freeing them needs it open.
SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  for (auto& [path, m] : music_)
    if (m) Mix_FreeMusic(m);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  if (open_) Mix_CloseAudio();
  if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlAudioDevice::music(const std::string& fullPath) {
  if (auto it = music_.find(fullPath); it != music_.end()) return it->second;
  // Music streams from its file while it plays; SDL_mixer closes it.
  SDL_RWops* file = openAsset(fullPath);
  Mix_Music* m = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
  if (!m) {
    engine::log("missing sound: %s (%s)", fullPath.c_str(), Mix_GetError());
    engine::noteAssetProblem(engine::AssetProblem::kMissing, fullPath);
  }
  // A null is stored too, so a later request for the same path returns at the lookup without
  // opening or logging again.
  music_.emplace(fullPath, m);
  return m;
}

Mix_Chunk* SdlAudioDevice::chunk(const std::string& fullPath) {
  if (auto it = chunks_.find(fullPath); it != chunks_.end()) return it->second;
  SDL_RWops* file = openAsset(fullPath);
  Mix_Chunk* c = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
  if (!c) {
    engine::log("missing sound: %s (%s)", fullPath.c_str(), Mix_GetError());
    engine::noteAssetProblem(engine::AssetProblem::kMissing, fullPath);
  }
  chunks_.emplace(fullPath, c);
  return c;
}

void SdlAudioDevice::preloadMusic(const std::string& fullPath) {
  if (open_) music(fullPath);
}

void SdlAudioDevice::playMusic(const std::string& fullPath, bool loop) {
  if (!open_) return;
  // For music the count is the number of plays, with -1 for endless; for effects it is the number
  // of repeats, so the 0 in playEffect plays once.
  if (Mix_Music* m = music(fullPath)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudioDevice::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void SdlAudioDevice::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudioDevice::playEffect(const std::string& fullPath) {
  if (!open_) return;
  // All channels busy: this effect is dropped, which is inaudible among 16.
  if (Mix_Chunk* c = chunk(fullPath)) Mix_PlayChannel(-1, c, 0);
}

void SdlAudioDevice::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudioDevice::setEffectsVolume(float volume) {
  // Channel volumes stay set, so effects played later use it too.
  if (open_) Mix_Volume(-1, mixerVolume(volume));
}

void SdlAudioDevice::pauseAll() {
  if (!open_) return;
  Mix_PauseMusic();
  Mix_Pause(-1);
}

void SdlAudioDevice::resumeAll() {
  if (!open_) return;
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

}  // namespace engine::sdl
