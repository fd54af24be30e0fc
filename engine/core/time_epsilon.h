#pragma once
// Times are sums of frame lengths (1/60 s headless), and such sums miss the
// exact figure by a few ulps: 60 frames of 1/60 s add up to a hair under 1 s.
// Every "has this much time passed" comparison allows this much, so a step
// due at a time falls in the frame that reaches it, not in the one after.
namespace engine {
inline constexpr double kTimeEpsilon = 1e-9;
}  // namespace engine
