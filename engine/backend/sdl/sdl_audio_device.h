#pragma once
// Music and sound effects through SDL_mixer. When no audio device can be
// opened (no sound card, a CI machine) it logs once and stays silent: the
// game never fails for want of sound.
#include <map>
#include <string>

#include "engine/audio/audio_device.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine::sdl {

class SdlAudioDevice : public AudioDevice {
 public:
  static constexpr int kEffectChannels = 16;  // so several effects can mix

  SdlAudioDevice();  // opens the audio device, or becomes silent
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  void preloadMusic(const std::string& fullPath) override;
  void playMusic(const std::string& fullPath, bool loop) override;
  void stopMusic() override;
  void setMusicVolume(float volume) override;
  void playEffect(const std::string& fullPath) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  void pauseAll() override;
  void resumeAll() override;

  bool silent() const { return !open_; }

 private:
  _Mix_Music* music(const std::string& fullPath);
  Mix_Chunk* chunk(const std::string& fullPath);

  bool open_ = false;
  bool audioSubsystem_ = false;
  // Kept by path; a file that cannot be read is kept as nullptr (logged once).
  std::map<std::string, _Mix_Music*> music_;
  std::map<std::string, Mix_Chunk*> chunks_;
};

// 0..1 to 0..MIX_MAX_VOLUME; out of range (and NaN) clamps.
int mixerVolume(float volume);

}  // namespace engine::sdl
