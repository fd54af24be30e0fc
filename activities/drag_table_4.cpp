// Activity 4's board: Annie, a boy, the lamb and two girls.
#include "activities/drag_table.h"

const DragTable& dragTable4() {
  static const DragTable table{
      .sheetPattern = "game_4/4_ch%d",
      .count = 5,
      .pieces = {{},
       {{"4_ch1_0.png"}, {-0.34f, 0.005f}, 1, {"4_ch1_1.png"}, 0.7f, 1,
        {VoiceRule::kOneOf, "audio/0_annie_%d.mp3", 2}, {"4_ch1_%d.png", 1, 8, 0.08f}},
       {{"4_ch2_0.png"}, {-0.15f, 0.052f}, 1, {"4_ch2_1.png"}, 0.65f, 1,
        {VoiceRule::kOneOf, "audio/0_boy_%d.mp3", 3}, {"4_ch2_%d.png", 1, 12, 0.08f}},
       // The lamb's two stills are files; its loop starts at frame 2 and runs slower.
       {{"game_4/4_lamb_0.png", true}, {0.047f, -0.062f}, 1, {"game_4/4_lamb_1.png", true}, 0.7f, 1,
        {VoiceRule::kOneOf, "audio/0_lamb_%d.mp3", 2}, {"4_ch3_%d.png", 2, 9, 0.1f}},
       {{"4_ch4_0.png"}, {0.16f, 0.053f}, 1, {"4_ch4_1.png"}, 0.6f, 1,
        {VoiceRule::kOneOf, "audio/0_girl_%d.mp3", 5}, {"4_ch4_%d.png", 1, 12, 0.08f}},
       {{"4_ch5_0.png"}, {0.343f, -0.003f}, 1, {"4_ch5_1.png"}, 0.7f, 1,
        {VoiceRule::kOneOf, "audio/0_girl_%d.mp3", 5}, {"4_ch5_%d.png", 1, 8, 0.08f}}},
  };
  return table;
}
