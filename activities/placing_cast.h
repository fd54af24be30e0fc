#pragma once
// What a placing board is made of: its five characters, each with an outline
// to be filled, a picture to drag, a voice for when it is tapped in place and
// a loop it plays once placed. Activities 4 and 7 each have one cast.
#include "engine/core/math.h"

inline constexpr int kPlacingCharacters = 5;

// A picture named by a frame of the cast's sprite sheets, or a plain file.
struct CastPicture {
  const char* name;
  bool isFile = false;
};

enum class VoiceRule {
  kOneOf,        // `pattern` with a number 1..count
  kSingle,       // `pattern` is the one file
  kFourWay,      // r = (random and 3) + 1: `pattern` with r for 1 and 2, `otherPattern` with r - 2 for 3 and 4
};

struct CharacterVoice {
  VoiceRule rule;
  const char* pattern;
  int count = 1;
  const char* otherPattern = nullptr;
};

// Frames `pattern` first..last, `perFrame` seconds each, then `waitAfter`; repeated forever.
struct CharacterLoop {
  const char* pattern;
  int first, last;
  float perFrame;
  float waitAfter = 0;
};

struct PlacingCharacter {
  CastPicture outline;
  engine::Vec2 outlineOffset;  // from the screen's centre, in fractions of the background's box
  float outlineScale;
  CastPicture picture;
  float holderScale;
  float dragScale;  // while dragged and once placed
  CharacterVoice voice;
  CharacterLoop loop;
};

struct PlacingCast {
  const char* sheetPattern;  // sheet n of 1..5 is this with n, plus ".plist" and ".png"
  PlacingCharacter characters[kPlacingCharacters + 1];  // indexed 1..5; entry 0 unused
  // A picture shown and pulsing once `heartCharacter` is placed; 0 = no heart.
  int heartCharacter = 0;
  const char* heartPicture = nullptr;
  engine::Vec2 heartOffset;
};

const PlacingCast& placingCast4();
const PlacingCast& placingCast7();
