// Activity 7's board: a boy, a girl, a character with a lamb's or Annie's
// voice, the teacher and a girl. Characters 1 and 5 are drawn at 0.7, outline
// and all; placing character 3 brings out the heart.
#include "activities/drag_table.h"

const DragTable& dragTable7() {
  static const DragTable table{
      .sheetPattern = "game_7/7_ch%d",
      .count = 5,
      .pieces = {{},
       {{"7_ch1_0.png"}, {-0.325f, -0.08f}, 0.7f, {"7_ch1_1.png"}, 0.43f, 0.7f,
        {VoiceRule::kOneOf, "audio/0_boy_%d.mp3", 3}, {"7_ch1_%d.png", 1, 7, 0.08f, 1.5f}},
       {{"7_ch2_0.png"}, {-0.203f, 0.032f}, 1, {"7_ch2_1.png"}, 0.75f, 1,
        {VoiceRule::kOneOf, "audio/0_girl_%d.mp3", 5}, {"7_ch2_%d.png", 1, 8, 0.08f, 1.0f}},
       {{"7_ch3_0.png"}, {0.009f, -0.018f}, 1, {"7_ch3_1.png"}, 0.45f, 1,
        {VoiceRule::kFourWay, "audio/0_lamb_%d.mp3", 2, "audio/0_annie_%d.mp3"}, {"7_ch3_%d.png", 1, 9, 0.08f}},
       {{"7_ch4_0.png"}, {0.196f, 0.033f}, 1, {"7_ch4_1.png"}, 0.7f, 1,
        {VoiceRule::kSingle, "audio/0_teacher.mp3"}, {"7_ch4_%d.png", 1, 11, 0.08f, 1.0f}},
       {{"7_ch5_0.png"}, {0.322f, -0.025f}, 0.7f, {"7_ch5_1.png"}, 0.45f, 0.7f,
        {VoiceRule::kOneOf, "audio/0_girl_%d.mp3", 5}, {"7_ch5_%d.png", 1, 8, 0.08f, 1.5f}}},
      .heartPiece = 3,
      .heartPicture = "game_7/7_heart.png",
      .heartOffset = {-0.033f, 0.22f},
  };
  return table;
}
