#pragma once
// The table both card games lay out on the shared background: rows of three
// card backs, 1.2 card widths apart, and the shake of a card that was wrong.
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine

inline constexpr const char* kCardBack = "game_5/5_card_0.png";
inline constexpr int kCardZ = 2;

// Three card backs centred on the screen's middle column, at height
// vh/2 + rowOffset·cw, added to `table` at z 2 in the order middle, left,
// right. With cw <= 0 the card width is read from the middle card right after
// it is made and handed back through cw, so later rows use the same one.
// row[0] is the left card, row[1] the middle, row[2] the right.
void layCardRow(engine::Node* table, float vw, float vh, float rowOffset, float& cw, engine::Sprite* row[3]);

// The first card k of cards[1..count] that `takes(k)` and whose box, as it
// is now (a turning card is narrower), holds `at`; 0 when there is none.
int cardUnder(
    engine::Vec2 at, engine::Sprite* const cards[], int count,
    const std::function<bool(int)>& takes = [](int) { return true; });

// The moves of a shake: (+d, 0), (−d, 0), (−d, 0), (+d, 0) over 0.05 s each,
// `rounds` times; the card ends where it started. A wrong card shakes by this
// part of a card's width.
inline constexpr float kShakeDistance = 0.05f;
std::vector<engine::Action*> shakeMoves(float d, int rounds);
