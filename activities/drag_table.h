#pragma once
// What a drag board is made of (activities 1, 2, 4 and 7): its pieces, each
// with a target to be filled, a picture to drag, a voice for when it is
// tapped in place and a loop it may play once placed, and the few ways the
// boards differ around the play. One table per activity.
#include "engine/core/math.h"

inline constexpr int kMaxDragPieces = 5;

// A picture named by a frame of the table's sprite sheets, or a plain file.
struct CastPicture {
  const char* name;
  bool isFile = false;
};

enum class VoiceRule {
  kOneOf,    // `pattern` with a number 1..count
  kSingle,   // `pattern` is the one file
  kFourWay,  // r = (random and 3) + 1: `pattern` with r for 1 and 2, `otherPattern` with r - 2 for 3 and 4
};

struct PieceVoice {
  VoiceRule rule;
  const char* pattern;
  int count = 1;
  const char* otherPattern = nullptr;
};

// Frames `pattern` first..last, `perFrame` seconds each, then `waitAfter`;
// repeated forever once the piece is placed. No pattern: no loop.
struct PieceLoop {
  const char* pattern = nullptr;
  int first = 0, last = 0;
  float perFrame = 0;
  float waitAfter = 0;
};

struct DragPiece {
  CastPicture target;
  engine::Vec2 targetOffset;  // from the screen's centre, in fractions of the background's box
  float targetScale;
  CastPicture picture;
  float holderScale;
  float dragScale;  // while dragged and once placed
  PieceVoice voice;
  PieceLoop loop;
};

inline constexpr float kCelebrationDelay = 3.5f;  // after the last drop, unless a table says otherwise

struct DragTable {
  // Sheet n of 1..count is this with n, plus ".plist" and ".png"; they replace
  // whatever an earlier screen left cached. Null: no sheets, the cache is kept.
  const char* sheetPattern;
  int count;
  DragPiece pieces[kMaxDragPieces + 1];  // indexed 1..count; entry 0 unused
  // True: a random permutation of 1..count gives each piece its picture
  // number, and the names of its target and picture take that number.
  bool shufflesPictures = false;
  bool hidesTargetWhenPlaced = true;
  bool wigglesWhenTapped = false;  // a placed piece and its target wiggle as it speaks
  // The end of play: the celebration this long after the last drop; the
  // touch listener goes (true) or stays for the activity's next step.
  float celebrationDelay = kCelebrationDelay;
  bool removesTouchesAtTheEnd = true;
  // Once prev and next are back: taps only (true) or whole touches again.
  bool tapsOnlyAfterReturn = true;
  // A picture shown and pulsing once `heartPiece` is placed; 0 = no heart.
  int heartPiece = 0;
  const char* heartPicture = nullptr;
  engine::Vec2 heartOffset{};
};

const DragTable& dragTable1();
const DragTable& dragTable2();
const DragTable& dragTable4();
const DragTable& dragTable7();
