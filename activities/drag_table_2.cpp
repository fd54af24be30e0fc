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
                 {.target = {.name = "game_2/2_ch1_0.png", .isFile = true},
                  .targetOffset = {-0.102f, -0.008f},
                  .targetScale = 1,
                  .picture = {.name = "2_ch1_1.png"},
                  .holderScale = 0.3f,
                  .dragScale = 1,
                  .voice = {.rule = VoiceRule::kOneOf, .pattern = "audio/0_annie_%d.mp3", .count = 2},
                  .loop = {.pattern = "2_ch1_%d.png", .first = 1, .last = 9, .perFrame = 0.08f, .waitAfter = 1.0f}},
                 // The lamb runs 26 frames without a rest.
                 {.target = {.name = "game_2/2_ch2_0.png", .isFile = true},
                  .targetOffset = {0.088f, -0.07f},
                  .targetScale = 1,
                  .picture = {.name = "2_ch2_1.png"},
                  .holderScale = 0.37f,
                  .dragScale = 1,
                  .voice = {.rule = VoiceRule::kOneOf, .pattern = "audio/0_lamb_%d.mp3", .count = 2},
                  .loop = {.pattern = "2_ch2_%d.png", .first = 1, .last = 26, .perFrame = 0.08f}}},
      .celebrationDelay = 2.0f,
      .removesTouchesAtTheEnd = false,
  };
  return table;
}
