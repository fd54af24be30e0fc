// The system's audio focus over the game's own sound calls: a loss holds
// music and effects still, a duck lowers what is heard, and the game's tune
// changes and volume steps go on meanwhile and are heard as the focus allows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_session.h"
#include "engine/audio/audio_engine.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/layer.h"

namespace {

using engine::AudioFocus;

// What reached the sound device, one line a call.
struct RecordingAudioDevice final : engine::AudioDevice {
  // Left out of the record, like stopAllEffects(), so the expected lists hold only the calls the
  // cases are about.
  void preloadMusic(const std::string&) override {}
  void playMusic(const std::string& path, bool) override { calls.push_back("play " + name(path)); }
  void stopMusic() override { calls.push_back("stop"); }
  void setMusicVolume(float v) override { calls.push_back("music " + engine::formatNumber(v)); }
  void playEffect(const std::string& path) override { calls.push_back("effect " + name(path)); }
  void stopAllEffects() override {}
  void setEffectsVolume(float v) override { calls.push_back("effects " + engine::formatNumber(v)); }
  void pauseAll() override { calls.push_back("pause"); }
  void resumeAll() override { calls.push_back("resume"); }
  // Keeps what follows the last slash. Without a slash, rfind() gives npos, and npos + 1 wraps to
  // 0, so the whole name is returned.
  static std::string name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
  std::vector<std::string> calls;
};

// The headless backend, with its sound going to the recorder.
struct RecordingBackend final : engine::Backend {
  // Does everything but sound; the calls below pass straight on to it.
  engine::HeadlessBackend inner{engine::Size(1080, 640)};
  RecordingAudioDevice audioDevice;
  engine::RenderDevice& render() override { return inner.render(); }
  engine::AudioDevice& audio() override { return audioDevice; }
  bool openView(const std::string& t, int w, int h) override { return inner.openView(t, w, h); }
  bool hasView() const override { return inner.hasView(); }
  engine::Size frameSize() const override { return inner.frameSize(); }
  void pumpEvents(engine::EventReceiver& r) override { inner.pumpEvents(r); }
  double now() override { return inner.now(); }
  double waitNextFrame() override { return inner.waitNextFrame(); }
  bool realTime() const override { return false; }
};

// Runs a whole engine session over the recording backend, so focus changes and sound calls take
// the engine's real path and only the last step, the device, is replaced.
class AudioFocusTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("tovelark_audio_focus_" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    // The files only need to be there: the recorder notes their names and plays nothing.
    for (const char* tune : {"tune_a.mp3", "tune_b.mp3", "pop.mp3"}) std::ofstream(root / tune) << "ID3";
    engine::setLogToStderr(false);
    // The sink holds a pointer to this fixture, so TearDown() has to clear it before the fixture
    // goes.
    engine::trace::addSink([this](double, std::string_view channel, std::string_view fields) {
      trace.push_back(std::string(channel) + " " + std::string(fields));
    });
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the backend is moved into the session. The move hands over ownership without
    // moving the object, so the pointer holds until the session is reset.
    device = &backend->audioDevice;
    session = std::make_unique<engine::EngineSession>(std::move(backend),
                                                      engine::EngineSettings{root.string(), root.string()});
    session->director().setView(std::make_unique<engine::View>("focus", engine::Size(1080, 640)));
    session->director().runWithScene(engine::Scene::create());
    session->frame();
  }
  void TearDown() override {
    // The session goes first, while its sink and its files are still there.
    session.reset();
    engine::trace::clearSinks();
    std::filesystem::remove_all(root);
  }
  static engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

  std::filesystem::path root;
  std::vector<std::string> trace;
  std::unique_ptr<engine::EngineSession> session;
  RecordingAudioDevice* device = nullptr;
};

TEST_F(AudioFocusTest, EachChangeReachesTheDeviceAsTheFocusAllows) {
  using Steps = std::vector<std::string>;
  struct Case {
    const char* what;
    std::vector<AudioFocus> focus;  // set in turn before the game's own calls
    bool gameCalls;                 // a tune change, a volume step and an effect follow
    Steps heard;                    // what the device got after the focus steps
  };
  // A duck multiplies by 0.25: the game's 0.3 is heard as 0.3 * 0.25 = 0.075. A loss pauses the
  // device and sets the volumes undimmed; a tune started during it is paused at once, and the
  // effect never reaches the device. Coming back from a loss, the volumes are set before the
  // resume, so sound goes on at the right level from its start.
  const Case cases[] = {
      {"a duck lowers both volumes", {AudioFocus::Ducked}, false, {"music 0.25", "effects 0.25"}},
      {"the game's volume is ducked too",
       {AudioFocus::Ducked},
       true,
       {"music 0.25", "effects 0.25", "stop", "play tune_b.mp3", "music 0.075", "effect pop.mp3"}},
      {"a loss holds everything still", {AudioFocus::Lost}, false, {"pause", "music 1", "effects 1"}},
      {"a tune changed during a loss waits paused; its effects are skipped",
       {AudioFocus::Lost},
       true,
       {"pause", "music 1", "effects 1", "stop", "play tune_b.mp3", "pause", "music 0.3"}},
      {"a gain after a loss goes on where it was",
       {AudioFocus::Lost, AudioFocus::Full},
       false,
       {"pause", "music 1", "effects 1", "music 1", "effects 1", "resume"}},
      {"from a loss to a duck: lowered, and going on",
       {AudioFocus::Lost, AudioFocus::Ducked},
       false,
       {"pause", "music 1", "effects 1", "music 0.25", "effects 0.25", "resume"}},
      {"the same focus twice changes nothing", {AudioFocus::Full}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left the focus lost, another tune or a volume of 0.3. Each case
    // starts from full focus, tune_a and volume 1, and the calls that takes are dropped from the
    // record.
    audio().setFocus(AudioFocus::Full);
    audio().playBackgroundMusic("tune_a.mp3");
    audio().setBackgroundMusicVolume(1);
    device->calls.clear();
    for (AudioFocus f : c.focus) audio().setFocus(f);
    if (c.gameCalls) {
      audio().stopBackgroundMusic();
      audio().playBackgroundMusic("tune_b.mp3");
      audio().setBackgroundMusicVolume(0.3f);
      audio().playEffect("pop.mp3");
    }
    EXPECT_EQ(device->calls, c.heard);
    // The getter gives the volume the game set, not the lowered one: 0.3 and not 0.075 under a
    // duck.
    EXPECT_EQ(audio().getBackgroundMusicVolume(), c.gameCalls ? 0.3f : 1.f);  // the game's own value stays
  }
}

TEST_F(AudioFocusTest, TheFocusIsTraced) {
  audio().setFocus(AudioFocus::Ducked);
  audio().setFocus(AudioFocus::Lost);
  audio().setFocus(AudioFocus::Full);
  std::vector<std::string> focus;
  // With a start position of 0, rfind() can only match at the front of the line, so this is a
  // prefix test.
  for (const std::string& line : trace)
    if (line.rfind("audio.focus", 0) == 0) focus.push_back(line);
  // Exactly one line a change, in the order the changes were made.
  EXPECT_EQ(focus, (std::vector<std::string>{"audio.focus ducked", "audio.focus lost", "audio.focus full"}));
}

}  // namespace
