#pragma once
// What the audio engine plays through: a backend's sound device.
#include <string>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void preloadMusic(const std::string& fullPath) = 0;
  virtual void playMusic(const std::string& fullPath, bool loop) = 0;
  virtual void stopMusic() = 0;                   // the music stays loaded
  virtual void setMusicVolume(float volume) = 0;  // 0..1
  virtual void playEffect(const std::string& fullPath) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;  // 0..1
  // Holds the music and every playing effect where they are / goes on with them.
  virtual void pauseAll() {}
  virtual void resumeAll() {}
};

}  // namespace engine
