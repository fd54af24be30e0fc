#pragma once
// A monkey: random input on whatever screen runs, as a restless child (or a
// pocket) would give it. Taps on random places and on pictures shown, drags,
// touches that never lift, second fingers, cancelled touches, the back key
// and other keys, going to the background and back, and bursts of input
// while a screen change is under way. Seeded: a run repeats exactly.
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/math.h"

class GameSession;

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}
  // Gives this frame's input; call once before every frame.
  void step(GameSession& game);
  uint64_t events() const { return events_; }

 private:
  enum class Doing { Nothing, Holding, Dragging, Away, Idle };
  void startSomething(GameSession& game);
  void burst(GameSession& game);
  void answerTheGate(GameSession& game);
  engine::Vec2 somewhere(GameSession& game);
  engine::Vec2 somePicture(GameSession& game);
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

  std::mt19937_64 random_;
  Doing doing_ = Doing::Nothing;
  int framesLeft_ = 0;  // of what it is doing
  int finger_ = 0;
  engine::Vec2 from_, to_;
  int dragFrames_ = 0;
  uint64_t events_ = 0;
};
