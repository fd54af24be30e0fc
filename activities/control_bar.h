#pragma once
// The control bar of an activity: prev and home at the top left, next at the
// top right with the question button and the two music buttons (one place,
// at most one shown) to its left.
#include <cstdint>
#include <functional>

#include "app/music_choice.h"
#include "engine/app/safe_area.h"
#include "engine/core/math.h"

namespace engine {
class Menu;
class MenuItemImage;
class Node;
}  // namespace engine

// A button held back: shown, half transparent, not answering.
inline constexpr uint8_t kDisabledOpacity = 127;

struct ControlBarHandlers {
  std::function<void()> prev, next, home, question, soundOne, soundTwo;
};

class ControlBar {
 public:
  // Adds the bar to `layer` and its six buttons to the bar, prev first.
  // Without music buttons both stay hidden for good.
  void build(engine::Node* layer, engine::Size visible, bool musicButtons, ControlBarHandlers handlers);

  // The music button that offers the other choice: sound-one while the
  // common tune plays, sound-two while the own tune does.
  void showMusicChoice(MusicChoice choice);
  void setQuestionAndSoundEnabled(bool enabled);
  // Disabled and half transparent, or back on and fully shown.
  void holdQuestionAndSound();
  void releaseQuestionAndSound();
  // The end of play: all six fade out over 0.5 s and stop answering.
  void close();
  // Prev and next fade back in, answering, and next pulses until the child moves on.
  void bringBackPrevAndNext();

  engine::MenuItemImage* prev() const { return prev_; }
  engine::MenuItemImage* next() const { return next_; }
  engine::MenuItemImage* home() const { return home_; }
  engine::MenuItemImage* question() const { return question_; }
  engine::MenuItemImage* soundOne() const { return soundOne_; }
  engine::MenuItemImage* soundTwo() const { return soundTwo_; }

 private:
  // The one place the buttons' positions are set: from the visible size and
  // their own boxes.
  void place(engine::Size visible);
  void forQuestionAndSound(const std::function<void(engine::MenuItemImage*)>& change);

  // Prev with home, and next with the question and music buttons, kept
  // clear of a display cutout as two groups.
  engine::SafeAreaKeeper safeArea_;
  bool musicButtons_ = true;
  engine::Menu* bar_ = nullptr;
  engine::MenuItemImage* prev_ = nullptr;
  engine::MenuItemImage* next_ = nullptr;
  engine::MenuItemImage* home_ = nullptr;
  engine::MenuItemImage* question_ = nullptr;
  engine::MenuItemImage* soundOne_ = nullptr;
  engine::MenuItemImage* soundTwo_ = nullptr;
};
