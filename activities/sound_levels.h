#pragma once
// The levels the activities play at: a voice over the tune lowers it, and
// the question and the praise are played louder than the other effects.
inline constexpr float kFullMusicVolume = 1.0f;
inline constexpr float kDuckedMusicVolume = 0.3f;
// Above the usual 0..1: the audio layer plays it at full volume.
inline constexpr float kVoiceEffectsVolume = 2.0f;
