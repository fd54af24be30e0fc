#pragma once
// Work on the rows of a large picture, split into bands on several threads:
// each row's pixels depend on no other row's.
#include <cstdint>
#include <functional>

namespace engine::sdl {

// Calls `rows(first, end)` for bands of rows that together cover 0..rowCount,
// on up to eight threads (the calling thread takes the first band); below
// about a quarter of a million pixels, on the calling thread alone.
void inBands(int rowCount, int64_t pixels, const std::function<void(int first, int end)>& rows);

}  // namespace engine::sdl
