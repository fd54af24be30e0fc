#pragma once
// Where the eight activity screens differ inside the shared frame: one row
// per activity, read by ActivityScene.

inline constexpr const char* kCommonTune = "audio/bg_common.mp3";
inline constexpr int kActivityCount = 8;

struct ActivityValues {
  int number;
  const char* background;
  const char* ownTune;  // null: both music choices play the common tune
  const char* question;
  bool questionLowersTune;  // the intro's question is spoken over the lowered tune
  float pauseBeforeTune;    // after the question, before fn_playBG
  float replayTime;         // question and sound buttons stay blocked this long after a replay
  bool soundButtons;        // false: both hidden from the start, their handlers do nothing
  bool showsAdFeed;
  // The celebration.
  bool celebrationParticles;  // false: praise only, then the activity's own step
  bool celebrationDucks;      // false: the music keeps its volume
  int celebrationZ;
  float waitBeforeHide, waitBeforeNextGame;
  bool advancesByItself;  // true: on to the next activity; false: prev and next come back
};

// The row of activity `number` (1..8); any other number logs and gives activity 1's.
const ActivityValues& activityValues(int number);
