#pragma once
// Counts the C++ heap allocations of this process (operator new), so a
// benchmark can report how many a frame's drawing made. SDL's own mallocs are
// not counted: the figure is the game's and the engine's.
#include <cstdint>

namespace bench {
uint64_t allocationsSoFar();
}
