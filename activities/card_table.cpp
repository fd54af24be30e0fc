/*
 * Lays rows of three card backs, finds the card under a point and builds the moves of a shake. It
 * keeps no state: the cards and their width belong to the caller.
 */
#include "activities/card_table.h"

#include "engine/action/interval_actions.h"
#include "engine/scene/sprite.h"

namespace {
constexpr float kColumnStep = 1.2f;  // card widths between the centres of neighbours
constexpr double kShakeMove = 0.05;  // seconds per move
}  // namespace

void layCardRow(engine::Node* table, float vw, float vh, float rowOffset, float& cw, engine::Sprite* row[3]) {
  auto lay = [&](engine::Sprite*& card, float column) {
    card = engine::Sprite::create(kCardBack);
    if (column == 0 && cw <= 0) cw = card->getContentSize().width;
    card->setPosition(vw / 2 + column * kColumnStep * cw, vh / 2 + rowOffset * cw);
    table->addChild(card, kCardZ);
  };
  // The middle card goes first because it may set cw, which places the other two. With cw at 100
  // they sit 120 to either side.
  lay(row[1], 0);
  lay(row[0], -1);
  lay(row[2], 1);
}

// Cards count from 1, which leaves 0 free to mean none; cards[0] is not read. `takes` is asked
// before the card is touched, so it can rule out a slot that holds no card.
int cardUnder(engine::Vec2 at, engine::Sprite* const cards[], int count, const std::function<bool(int)>& takes) {
  for (int k = 1; k <= count; ++k)
    if (takes(k) && cards[k]->getBoundingBox().containsPoint(at)) return k;
  return 0;
}

// With d at 5 the card stands at +5, 0, -5 and 0 again, and one round takes 0.2 s.
std::vector<engine::Action*> shakeMoves(float d, int rounds) {
  std::vector<engine::Action*> moves;
  for (int i = 0; i < rounds; ++i)
    for (float dx : {d, -d, -d, d}) moves.push_back(engine::MoveBy::create(kShakeMove, {dx, 0}));
  return moves;
}
