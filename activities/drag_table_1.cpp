// Activity 1's board: four stickers onto their frame spots. Which picture a
// sticker and its spot show is drawn anew at every visit; the stickers keep
// the spots in sight, and a tapped sticker wiggles with its spot.
#include "activities/drag_table.h"

namespace {
constexpr float kStickerInHolder = 0.6f;  // a sticker's scale while it waits

constexpr DragPiece sticker(engine::Vec2 spotOffset) {
  return {.target = {.name = "game_1/1_final%d.png", .isFile = true},
          .targetOffset = spotOffset,
          .targetScale = 1,
          .picture = {.name = "game_1/1_sticker%d.png", .isFile = true},
          .holderScale = kStickerInHolder,
          .dragScale = 1,
          .voice = {.rule = VoiceRule::kSingle, .pattern = "audio/1_frame.mp3"},
          .loop = {}};
}
}  // namespace

const DragTable& dragTable1() {
  static const DragTable table{
      .sheetPattern = nullptr,
      .count = 4,
      .pieces =
          {{}, sticker({-0.2f, 0.16f}), sticker({0.14f, 0.1f}), sticker({-0.24f, -0.18f}), sticker({0.09f, -0.22f})},
      .shufflesPictures = true,
      .hidesTargetWhenPlaced = false,
      .wigglesWhenTapped = true,
      .tapsOnlyAfterReturn = false,
  };
  return table;
}
