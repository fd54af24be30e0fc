#pragma once
// Turns SDL events into the engine's touches, keys and lifecycle calls: the
// mouse (left button) is touch 0, fingers get touch ids from 1; Escape,
// Backspace and Android's back are the engine's back key.
#include <SDL_events.h>

#include <map>

#include "engine/app/backend.h"
#include "engine/input/key_codes.h"

namespace engine::sdl {

class SdlEventTranslator {
 public:
  // What the window must do itself in answer to an event.
  // SizeChanged: the window's size changed; its pixel size becomes the frame.
  enum class WindowAction { None, ToggleFullscreen, SizeChanged };

  SdlEventTranslator(int frameWidth, int frameHeight) : frameWidth_(frameWidth), frameHeight_(frameHeight) {}
  void setFrameSize(int frameWidth, int frameHeight) {
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
  }

  WindowAction translate(const SDL_Event& event, EventReceiver& receiver);

 private:
  void finger(const SDL_TouchFingerEvent& event, EventReceiver& receiver);
  void goBackground(EventReceiver& receiver);
  void goForeground(EventReceiver& receiver);

  int frameWidth_, frameHeight_;
  bool mouseDown_ = false;
  bool background_ = false;              // minimising and the app events may both report it
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger → our touch id
};

// The engine's key code of an SDL key: the back keys become kKeyBack.
int engineKeyCode(SDL_Keycode key);

}  // namespace engine::sdl
