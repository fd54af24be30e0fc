/*
 * Splits a range of rows into contiguous bands, gives all but the first to new threads, and
 * returns once every band is done, so `rows` may capture the caller's locals by reference.
 */
#include "engine/backend/sdl/pixel_bands.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace engine::sdl {
namespace {

constexpr int64_t kPixelsPerBand = int64_t{256} * 1024;
constexpr unsigned kMaxBands = 8;

}  // namespace

void inBands(int rowCount, int64_t pixels, const std::function<void(int first, int end)>& rows) {
  if (rowCount <= 0) return;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  const unsigned bands = std::clamp<unsigned>(unsigned(std::min<int64_t>(pixels / kPixelsPerBand, rowCount)), 1,
                                              std::min(kMaxBands, threads));
  if (bands <= 1) {
    rows(0, rowCount);
    return;
  }
  std::vector<std::thread> workers;
  workers.reserve(bands - 1);
  // Rounded up, so late bands can be empty: 9 rows in 8 bands make 2 a band, band 4 takes one row
  // and bands 5 to 7 start no thread.
  const int rowsPerBand = (rowCount + int(bands) - 1) / int(bands);
  for (unsigned b = 1; b < bands; ++b) {
    const int first = int(b) * rowsPerBand, end = std::min(rowCount, first + rowsPerBand);
    if (first < end) workers.emplace_back(rows, first, end);
  }
  rows(0, std::min(rowCount, rowsPerBand));
  for (std::thread& w : workers) w.join();
}

}  // namespace engine::sdl
