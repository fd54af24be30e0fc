#pragma once
// `tovelark --monkey`: the monkey plays headless for a span of game time,
// launching the game again whenever it ends its own run (the back key on the
// main menu). It fails on a screen it cannot leave and on a live heap that
// keeps growing; crashes, hangs and sanitizer reports end the process itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runner/game_session.h"

// Exit status: 0 when the run held up, 5 when it did not (the reason on `out`).
int runMonkey(GameSessionOptions session, double seconds, uint64_t seed, std::FILE* out);
// Empty when the live heap, sampled once a minute, did not keep growing;
// otherwise what it grew from and to.
std::string heapGrowth(const std::vector<size_t>& samples);
