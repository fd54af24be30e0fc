#pragma once
// Music and effects by relative path. Effects play once (pitch 1, pan 0,
// gain 1); volumes above 1 play at full volume. A missing sound is silent
// and leaves one log line.
#include <string>
#include <unordered_set>

namespace engine {

// Whether the system lets the game be heard (a phone's audio focus): fully;
// lowered under another app's short sound (a navigation prompt); or not at
// all (a call, another app's music), when music and effects hold still.
enum class AudioFocus { Full, Ducked, Lost };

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

  // The game's own calls go on as before under any focus: the volumes it
  // sets are kept and heard as the focus allows, a tune started while the
  // focus is lost waits paused, and effects played then are skipped.
  void setFocus(AudioFocus focus);
  AudioFocus getFocus() const { return focus_; }
  static constexpr float kDuckedShare = 0.25f;  // of the game's volume, while ducked

 private:
  std::string resolve(const std::string& path);
  float heard(float volume) const;  // what the device plays for the game's volume
  float musicVolume_ = 1, effectsVolume_ = 1;
  AudioFocus focus_ = AudioFocus::Full;
  std::string currentMusic_;
  bool musicPlaying_ = false;
  std::unordered_set<std::string> missing_;
};

}  // namespace engine
