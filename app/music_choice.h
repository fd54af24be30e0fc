#pragma once
// Which tune the activities play, chosen with the sound buttons and kept
// until the app is restarted.
enum class MusicChoice {
  kCommonTune = 1,  // the one common tune for every activity
  kOwnTunes = 2,    // each activity's own tune (the choice at every launch)
};
