#pragma once
// Music and effects by relative path. Effects play once (pitch 1, pan 0,
// gain 1); volumes above 1 play at full volume. A missing sound is silent
// and leaves one log line.
#include <string>
#include <unordered_set>

namespace engine {

class AudioEngine {
 public:
  static AudioEngine& getInstance();

  void preloadBackgroundMusic(const std::string& path);
  void playBackgroundMusic(const std::string& path, bool loop = true);
  void stopBackgroundMusic();  // the music stays loaded
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const { return musicVolume_; }
  const std::string& getCurrentMusic() const { return currentMusic_; }
  bool isMusicPlaying() const { return musicPlaying_; }

  void playEffect(const std::string& path);
  void stopAllEffects();
  void setEffectsVolume(float volume);
  float getEffectsVolume() const { return effectsVolume_; }

  void reset();  // a new session starts with nothing playing

 private:
  std::string resolve(const std::string& path);
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::string currentMusic_;
  bool musicPlaying_ = false;
  std::unordered_set<std::string> missing_;
};

}  // namespace engine
