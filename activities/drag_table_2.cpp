// Activity 2's board: the girl and the lamb onto their outlines, before the
// colour question. The board stays open to touches after the last drop; the
// question decides when the characters answer.
#include "activities/drag_table.h"

const DragTable& dragTable2() {
  static const DragTable table{
      .sheetPattern = "game_2/2_ch%d",
      .count = 2,
      .pieces = {{},
                 // The girl blinks through 9 frames and rests a second.
                 {{"game_2/2_ch1_0.png", true},
                  {-0.102f, -0.008f},
                  1,
                  {"2_ch1_1.png"},
                  0.3f,
                  1,
                  {VoiceRule::kOneOf, "audio/0_annie_%d.mp3", 2},
                  {"2_ch1_%d.png", 1, 9, 0.08f, 1.0f}},
                 // The lamb runs 26 frames without a rest.
                 {{"game_2/2_ch2_0.png", true},
                  {0.088f, -0.07f},
                  1,
                  {"2_ch2_1.png"},
                  0.37f,
                  1,
                  {VoiceRule::kOneOf, "audio/0_lamb_%d.mp3", 2},
                  {"2_ch2_%d.png", 1, 26, 0.08f}}},
      .celebrationDelay = 2.0f,
      .removesTouchesAtTheEnd = false,
  };
  return table;
}
