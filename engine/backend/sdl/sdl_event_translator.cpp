/*
 * Turns each SDL event into calls on the receiver, or into a WindowAction returned for the caller
 * to carry out, since no window is held here. State kept between events pairs them up: mouseDown_
 * for the button, fingers_ for touches, background_ for the lifecycle. A release or move without
 * its press is therefore dropped, and repeated background or foreground reports reach the receiver
 * once.
 */
#include "engine/backend/sdl/sdl_event_translator.h"

#include <SDL_touch.h>

#include <algorithm>

namespace engine::sdl {

int engineKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return kKeyBack;
    default:
      return int(key);
  }
}

void SdlEventTranslator::goBackground(EventReceiver& receiver) {
  // The flag changes before the receiver is called, so a second report of the same change returns
  // here.
  if (background_) return;
  background_ = true;
  receiver.onBackground();
}

void SdlEventTranslator::goForeground(EventReceiver& receiver) {
  if (!background_) return;
  background_ = false;
  receiver.onForeground();
}

void SdlEventTranslator::finger(const SDL_TouchFingerEvent& event, EventReceiver& receiver) {
  // Finger coordinates are normalised to the (logical) frame.
  Vec2 point{event.x * float(frameWidth_), event.y * float(frameHeight_)};
  auto it = fingers_.find(event.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    if (it != fingers_.end()) return;  // a second down of one finger: keep the first
    int id = 1;                        // the smallest free id, so ids stay small
    auto taken = [&](int candidate) {
      return std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == candidate; });
    };
    while (taken(id)) ++id;
    fingers_[event.fingerId] = id;
    receiver.onTouch(TouchPhase::Began, id, point);
    return;
  }
  if (it == fingers_.end()) return;  // a finger we never saw go down
  if (event.type == SDL_FINGERMOTION) {
    receiver.onTouch(TouchPhase::Moved, it->second, point);
  } else {
    // The id is copied first because erasing invalidates the iterator; by the time the receiver
    // hears of the end, the id is free for the next finger.
    int id = it->second;
    fingers_.erase(it);
    receiver.onTouch(TouchPhase::Ended, id, point);
  }
}

SdlEventTranslator::WindowAction SdlEventTranslator::translate(const SDL_Event& event, EventReceiver& receiver) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      // Touches arrive as finger events; SDL's mouse copies of them are dropped.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) break;
      Vec2 point{float(b.x), float(b.y)};
      // A second press while the button is held, or a release with no press seen, matches neither
      // branch, so Began and Ended alternate for touch 0.
      if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        receiver.onTouch(TouchPhase::Began, 0, point);
      } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        receiver.onTouch(TouchPhase::Ended, 0, point);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      // Movement counts as a touch only while the left button is held; hovering is not reported.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      receiver.onTouch(TouchPhase::Moved, 0, {float(event.motion.x), float(event.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      finger(event.tfinger, receiver);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key reports one press, and holding F11 toggles the window once.
      if (event.key.repeat) break;
      SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_F11) {
        if (event.type == SDL_KEYDOWN) return WindowAction::ToggleFullscreen;
        // The release of F11 is swallowed too, so the receiver never gets half of a key press.
        break;
      }
      receiver.onKey(engineKeyCode(key), event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        goBackground(receiver);
      else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
        goForeground(receiver);
      else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        return WindowAction::SizeChanged;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      goBackground(receiver);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      goForeground(receiver);
      break;
    case SDL_QUIT:
      receiver.onQuitRequested();
      break;
    default:
      break;
  }
  return WindowAction::None;
}

}  // namespace engine::sdl
