/*
 * Records what the game wants to hear and passes to the device what the audio focus lets through.
 * Wanted volumes, current music and focus are kept here even when there is no device, so the
 * getters answer the same either way. Each playing call resolves its path first, and volumes pass
 * through `heard`.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/file_utils.h"
#include "engine/audio/audio_device.h"
#include "engine/core/asset_problems.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace engine {
namespace {
// Asked for at each use instead of being stored, since the services may be absent.
AudioDevice* device() {
  Services* s = servicesOrNull();
  return s ? &s->audioDevice : nullptr;
}
}  // namespace

AudioEngine& AudioEngine::getInstance() {
  static AudioEngine engine;
  return engine;
}

// Changes only the state kept here and sends nothing to the device. Clearing the missing set lets
// a new session log each missing sound again.
void AudioEngine::reset() {
  musicVolume_ = effectsVolume_ = 1;
  focus_ = AudioFocus::Full;
  currentMusic_.clear();
  musicPlaying_ = false;
  missing_.clear();
}

std::string AudioEngine::resolve(const std::string& path) {
  Services* s = servicesOrNull();
  std::string full = s ? s->fileUtils.fullPathForFilename(path) : std::string();
  // insert reports whether the path is new, which limits the log to one line per path. Without
  // services every path resolves to nothing.
  if (full.empty() && missing_.insert(path).second) {
    log("missing sound: %s", path.c_str());
    noteAssetProblem(AssetProblem::kMissing, path);
  }
  return full;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
  trace::emit("audio.music.preload", path);
  std::string full = resolve(path);
  if (!full.empty() && device()) device()->preloadMusic(full);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  trace::emit("audio.music.play", path + (loop ? " loop" : " once"));
  // Recorded before the file is looked up, so getCurrentMusic and isMusicPlaying tell what the
  // game asked for, even when the sound is missing.
  currentMusic_ = path;
  musicPlaying_ = true;
  std::string full = resolve(path);
  if (device()) {
    if (full.empty()) {
      // Otherwise the previous tune would play on under the new one's name.
      device()->stopMusic();
    } else {
      device()->playMusic(full, loop);
      if (focus_ == AudioFocus::Lost) device()->pauseAll();  // heard once the focus is back
    }
  }
}

void AudioEngine::stopBackgroundMusic() {
  trace::emit("audio.music.stop");
  musicPlaying_ = false;
  if (device()) device()->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  trace::emit("audio.music.volume", formatNumber(volume));
  // Kept as given, so the getter returns 1.5 if that was set; only the device's value is clamped.
  musicVolume_ = volume;
  if (device()) device()->setMusicVolume(heard(volume));
}

void AudioEngine::playEffect(const std::string& path) {
  trace::emit("audio.effect", path);
  if (focus_ == AudioFocus::Lost) return;  // a sound of this moment, not worth keeping
  std::string full = resolve(path);
  if (!full.empty() && device()) device()->playEffect(full);
}

void AudioEngine::stopAllEffects() {
  trace::emit("audio.effects.stopall");
  if (device()) device()->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
  trace::emit("audio.effects.volume", formatNumber(volume));
  effectsVolume_ = volume;
  if (device()) device()->setEffectsVolume(heard(volume));
}

float AudioEngine::heard(float volume) const {
  float share = focus_ == AudioFocus::Ducked ? kDuckedShare : 1.f;
  // Clamped before the share is taken: 1.5 while ducked gives 1 × 0.25 = 0.25, not 0.375.
  return std::clamp(volume, 0.f, 1.f) * share;
}

void AudioEngine::setFocus(AudioFocus focus) {
  if (focus == focus_) return;
  // In the order of AudioFocus, whose value is the index; a new focus needs its name at the same
  // place.
  static const char* const kNames[] = {"full", "ducked", "lost"};
  trace::emit("audio.focus", kNames[int(focus)]);
  AudioFocus was = focus_;
  focus_ = focus;
  AudioDevice* d = device();
  if (!d) return;
  // `heard` lowers nothing while the focus is lost, so going from ducked to lost raises the
  // volumes to full; pausing first keeps that silent. On the way back the resume comes last, so
  // sound returns at the new volume, such as a quarter when ducked.
  if (focus == AudioFocus::Lost) d->pauseAll();
  d->setMusicVolume(heard(musicVolume_));
  d->setEffectsVolume(heard(effectsVolume_));
  if (was == AudioFocus::Lost) d->resumeAll();
}

}  // namespace engine
