// The SDL_mixer device on SDL's dummy audio driver (no sound card needed),
// and silence when no device can open.
#include "engine/backend/sdl/sdl_audio_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sdl_test_support.h"
#include "tests/support/memory_assets.h"

namespace {

using engine::sdl::SdlAudioDevice;

// One second of silence as a 16-bit mono WAV.
std::string writeSilentWav(const std::string& name) {
  std::string path = (sdltest::scratchDir() / name).string();
  // One second of 16-bit mono: 22050 samples of 2 bytes, 44100 bytes in all.
  const Uint32 rate = 22050, bytes = rate * 2;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  auto u32 = [&](Uint32 v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](Uint16 v) { std::fwrite(&v, 2, 1, f); };
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  // The format chunk's 16 bytes: PCM, one channel, samples a second, bytes a second, bytes per
  // sample frame and bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  std::vector<char> zeros(bytes, 0);
  std::fwrite(zeros.data(), 1, bytes, f);
  // The file must be closed before its path is handed out, or buffered bytes might not be there
  // for the reader.
  std::fclose(f);
  return path;
}

TEST(SdlAudioDeviceTest, VolumesMapOntoTheMixerRangeAndClamp) {
  struct Case {
    float in;
    int out;
  } cases[] = {{-1, 0}, {0, 0}, {0.5f, 64}, {1, MIX_MAX_VOLUME}, {2, MIX_MAX_VOLUME}, {NAN, 0}};
  // MIX_MAX_VOLUME is 128, so 0.5 gives 64. NAN is a case of its own because it compares false
  // with both ends of the range; it must come out as silence.
  for (auto c : cases) EXPECT_EQ(engine::sdl::mixerVolume(c.in), c.out) << c.in;
}

TEST(SdlAudioDeviceTest, PlaysMusicAndEffectsOnTheDummyDriver) {
  // This has to be set before the device is constructed, since SDL picks its driver when audio is
  // opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdltest::LogRecorder log;
  SdlAudioDevice audio;
  ASSERT_FALSE(audio.silent());
  std::string wav = writeSilentWav("silence.wav");

  audio.setMusicVolume(2.0f);
  // A volume of -1 only asks for the current value and sets nothing.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  audio.preloadMusic(wav);
  audio.playMusic(wav, true);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  audio.stopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  audio.playMusic(wav, false);  // still loaded after the stop
  EXPECT_EQ(Mix_PlayingMusic(), 1);

  audio.setEffectsVolume(0.5f);
  for (int i = 0; i < 3; ++i) audio.playEffect(wav);
  EXPECT_EQ(Mix_Playing(-1), 3);  // they mix on channels of their own
  // Channel 0 stands for the effects here: half of 128 is 64.
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  audio.stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);

  audio.playEffect("/nonexistent/boing.wav");
  audio.playEffect("/nonexistent/boing.wav");
  // The same missing sound is asked for twice but logged once.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("missing sound: /nonexistent/boing.wav", 0), 0u);
  // The variable belongs to the whole process and would otherwise reach the tests that run after
  // this one.
  unsetenv("SDL_AUDIODRIVER");
}

// The audio focus lost and back: the music and the playing effects hold
// where they are and go on from there.
TEST(SdlAudioDeviceTest, PauseAllHoldsMusicAndEffectsAndResumeAllGoesOn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioDevice audio;
  ASSERT_FALSE(audio.silent());
  std::string wav = writeSilentWav("held.wav");
  audio.playMusic(wav, true);
  audio.playEffect(wav);
  audio.pauseAll();
  EXPECT_EQ(Mix_PausedMusic(), 1);
  EXPECT_EQ(Mix_Paused(-1), 1);
  // SDL_mixer goes on counting paused music as playing, so 1 here tells a pause from a stop.
  EXPECT_EQ(Mix_PlayingMusic(), 1);  // held, not stopped
  audio.resumeAll();
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_Paused(-1), 0);
  audio.stopMusic();
  audio.stopAllEffects();
  unsetenv("SDL_AUDIODRIVER");
}

// As inside an APK: the sounds exist for SDL only.
TEST(SdlAudioDeviceTest, ReadsMusicAndEffectsThroughSdl) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // No such folder is on disk, so the sounds can be read only through SDL.
  MemoryAssets apk("/nonexistent/apk-assets");
  std::string bytes;
  ASSERT_TRUE(engine::readAsset(writeSilentWav("silence.wav"), &bytes));
  apk.add("silence.wav", bytes);
  {
    // The inner scope closes the device before the opened files are compared and the driver
    // variable is cleared.
    SdlAudioDevice audio;
    ASSERT_FALSE(audio.silent());
    audio.playMusic(apk.root() + "/silence.wav", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.playEffect(apk.root() + "/silence.wav");
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopMusic();
    audio.stopAllEffects();
  }
  // opened() is a set, so the music and the effect, both from this file, show up as one name.
  EXPECT_EQ(apk.opened(), std::set<std::string>{"silence.wav"});
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioDeviceTest, WithoutAnAudioDeviceItLogsOnceAndStaysSilent) {
  // A driver name SDL does not know makes opening the audio fail, even on a machine with a sound
  // card.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  sdltest::LogRecorder log;
  {
    SdlAudioDevice audio;
    EXPECT_TRUE(audio.silent());
    // These files do not exist either, but a silent device must not report them: the one line
    // expected below is about the sound being off.
    audio.preloadMusic("/nonexistent/tune.ogg");
    audio.playMusic("/nonexistent/tune.ogg", true);
    audio.playEffect("/nonexistent/boing.wav");
    audio.setMusicVolume(0.3f);
    audio.stopAllEffects();
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("sound is off", 0), 0u);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
