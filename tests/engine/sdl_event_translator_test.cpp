// SDL events become the engine's touches, keys and lifecycle calls.
#include "engine/backend/sdl/sdl_event_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::sdl::SdlEventTranslator;

// Writes each call down as one line of text, so a single comparison checks the kind, the
// arguments, the order and the number of calls.
struct Recorder : engine::EventReceiver {
  std::vector<std::string> calls;
  void onTouch(engine::TouchPhase phase, int id, engine::Vec2 p) override {
    // Indexed by the phase's integer value, so the names must stay in the order of the TouchPhase
    // enumerators.
    const char* names[] = {"began", "moved", "ended", "cancelled"};
    // The casts drop fractions: 640.9 would be recorded as 640, so an error below one pixel can go
    // unseen.
    calls.push_back(std::string("touch ") + names[int(phase)] + " " + std::to_string(id) + " " +
                    std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  }
  void onKey(int code, bool pressed) override {
    calls.push_back("key " + std::to_string(code) + (pressed ? " down" : " up"));
  }
  void onBackground() override { calls.push_back("background"); }
  void onForeground() override { calls.push_back("foreground"); }
  void onQuitRequested() override { calls.push_back("quit"); }
  void onFrameResized(engine::Size s) override {
    calls.push_back("resized " + std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)));
  }
};

// SDL sets `which` to SDL_TOUCH_MOUSEID on mouse events it makes up from touches; the default 0
// stands for a real mouse.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, where mouse positions are in
// whole pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// A nonzero `repeat` marks a press that SDL sends again while the key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}
SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<std::string> expected;
};

// Motion counts only between press and release, and a release with no press before it gives
// nothing. Minimizing and then entering the background gives one call, as does the return; a
// restore while already in the foreground gives none.
TEST(SdlEventTranslatorTest, EventsBecomeTouchesKeysAndLifecycleCalls) {
  // In the finger case, 0.5 and 0.25 of 1280x720 give 640,180. Finger 77 takes id 1 and 88 takes
  // id 2; lifting 77 frees id 1 for finger 99. Finger 12 never went down, so its release is
  // dropped.
  const Case cases[] = {
      {"mouse drag is touch 0",
       {mouseMotion(5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(30, 40),
        mouseButton(SDL_MOUSEBUTTONUP, 50, 60), mouseMotion(70, 80)},
       {"touch began 0 10,20", "touch moved 0 30,40", "touch ended 0 50,60"}},
      {"mouse copies of touches and other buttons are dropped",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
        mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), mouseButton(SDL_MOUSEBUTTONUP, 1, 1)},
       {}},
      {"fingers are frame pixels with small ids, reused",
       {finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 88, 0.0f, 1.0f),
        finger(SDL_FINGERMOTION, 88, 0.25f, 0.5f), finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
        finger(SDL_FINGERDOWN, 99, 1.0f, 0.0f), finger(SDL_FINGERUP, 12, 0, 0)},
       {"touch began 1 640,180", "touch began 2 0,720", "touch moved 2 320,360", "touch ended 1 640,360",
        "touch began 1 1280,0"}},
      {"back keys are code 6, others keep SDL's, repeats are dropped",
       {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_BACKSPACE),
        key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_a, 1), key(SDL_KEYUP, SDLK_a)},
       {"key 6 down", "key 6 up", "key 6 down", "key 6 down", "key 97 down", "key 97 up"}},
      {"background and foreground are reported once each",
       {window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED), plain(SDL_APP_WILLENTERBACKGROUND),
        window(SDL_WINDOWEVENT_RESTORED), plain(SDL_APP_DIDENTERFOREGROUND), plain(SDL_APP_WILLENTERBACKGROUND),
        plain(SDL_APP_DIDENTERFOREGROUND)},
       {"background", "foreground", "background", "foreground"}},
      {"closing the window asks to quit", {plain(SDL_QUIT)}, {"quit"}},
  };
  for (const auto& c : cases) {
    // Made anew for each case because state carries over between events: the finger case ends with
    // 88 and 99 still down.
    SdlEventTranslator translator(1280, 720);
    Recorder recorder;
    for (const auto& e : c.events) translator.translate(e, recorder);
    EXPECT_EQ(recorder.calls, c.expected) << c.name;
  }
}

TEST(SdlEventTranslatorTest, F11TogglesFullscreenAndIsNoKey) {
  SdlEventTranslator translator(1280, 720);
  Recorder recorder;
  // The toggle comes back as the return value for the caller to act on; the receiver hears
  // nothing.
  EXPECT_EQ(translator.translate(key(SDL_KEYDOWN, SDLK_F11), recorder),
            SdlEventTranslator::WindowAction::ToggleFullscreen);
  // Only the press toggles, otherwise one keystroke would switch twice.
  EXPECT_EQ(translator.translate(key(SDL_KEYUP, SDLK_F11), recorder), SdlEventTranslator::WindowAction::None);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST(SdlEventTranslatorTest, ASizeChangeIsTheWindowsToFollowAndFingersUseTheNewFrame) {
  SdlEventTranslator translator(1280, 720);
  Recorder recorder;
  // The event carries no size here, and the receiver isn't called; the caller passes the new size
  // to setFrameSize.
  EXPECT_EQ(translator.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED), recorder),
            SdlEventTranslator::WindowAction::SizeChanged);
  translator.setFrameSize(1920, 1080);
  translator.translate(finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f), recorder);
  // 0.5 of 1920 and 0.25 of 1080; the old frame would give 640,180. The exact list also shows that
  // the size change recorded no call.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"touch began 1 960,270"}));
}

}  // namespace
