// The card turn both card games use, on a screen's own repeating timer.
#include "activities/card_turn.h"

#include "engine/scene/sprite.h"
#include "game_fixture.h"

class CardTurnTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launchToMenu();
    owner = screenLayer();
    ASSERT_NE(owner, nullptr);
    for (auto*& card : cards) {
      card = engine::Sprite::create("common/holder.png");
      owner->addChild(card);
    }
  }
  engine::Node* owner = nullptr;
  engine::Sprite* cards[2] = {};
  int flipTicks = 0;
  float flipScaleX = 0;
};

// Nine ticks narrow the cards to 0.1, half-way comes at the narrowest, nine
// widen them back to exactly 1, and the end comes after the timer has stopped:
// 20 ticks of 0.01 s, or `restTicks` more. The bound fields show the count.
TEST_F(CardTurnTest, HalfwayAtTheNarrowestEndSquareAfterTwentyTicksOrTheRest) {
  for (int rest : {0, 20}) {
    SCOPED_TRACE(rest);
    CardTurn turn(owner, "turn", flipTicks, flipScaleX);
    std::vector<std::pair<char, double>> moments;
    float atHalfway = 0;
    double start = game->now();
    turn.start(
        {cards[0], cards[1]},
        [&] {
          moments.push_back({'h', game->now()});
          atHalfway = cards[1]->getScaleX();
        },
        [&] {
          moments.push_back({'e', game->now()});
        },
        rest);
    EXPECT_EQ(flipTicks, CardTurn::kTicks);
    EXPECT_EQ(flipScaleX, 1.0f);
    game->advance(0.05);
    EXPECT_LT(cards[0]->getScaleX(), 1.0f);
    EXPECT_EQ(cards[0]->getScaleX(), cards[1]->getScaleX());
    EXPECT_EQ(cards[0]->getScaleY(), 1.0f);
    EXPECT_EQ(flipScaleX, cards[0]->getScaleX());
    EXPECT_LT(flipTicks, CardTurn::kTicks);
    game->advance(0.6);
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(moments[0].first, 'h');
    EXPECT_EQ(moments[1].first, 'e');
    EXPECT_NEAR(atHalfway, 0.1f, 1e-6);
    EXPECT_NEAR(moments[0].second - start, 0.10, 1 / 60.0 + 1e-6);
    EXPECT_NEAR(moments[1].second - start, 0.20 + rest * 0.01, 1 / 60.0 + 1e-6);
    for (auto* card : cards) EXPECT_EQ(card->getScaleX(), 1.0f) << "nine steps down and nine up land on exactly 1";
    EXPECT_EQ(flipTicks, -rest);
    EXPECT_FALSE(owner->isScheduled("turn"));
  }
}

// The end may start the next turn on the same timer.
TEST_F(CardTurnTest, TheEndCanStartTheNextTurn) {
  CardTurn turn(owner, "turn", flipTicks, flipScaleX);
  int ends = 0;
  std::function<void()> again = [&] {
    if (++ends < 3) turn.start({cards[0]}, nullptr, again);
  };
  turn.start({cards[0]}, nullptr, again);
  game->advance(1.0);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(owner->isScheduled("turn"));
}
