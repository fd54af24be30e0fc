// Large blocks freed are kept for requests of about their size, within a
// budget, oldest out first; everything else is the system allocator's.
#include "engine/backend/sdl/kept_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

using engine::sdl::KeptBlocks;

constexpr size_t kMiB = size_t{1} << 20;

TEST(KeptBlocks, FreedLargeBlocksServeRequestsOfAboutTheirSize) {
  KeptBlocks blocks(4 * kMiB, 32 * kMiB);
  void* big = blocks.allocate(12 * kMiB);
  ASSERT_NE(big, nullptr);
  std::memset(big, 0x5A, 12 * kMiB);
  blocks.release(big);
  EXPECT_GE(blocks.keptBytes(), 12 * kMiB);

  void* small = blocks.allocate(6 * kMiB);  // half its size: a fresh block
  EXPECT_NE(small, big);
  void* again = blocks.allocateZeroed(1, 11 * kMiB);  // a little smaller: the kept one, cleared
  EXPECT_EQ(again, big);
  EXPECT_EQ(blocks.keptBytes(), 0u);
  const auto* bytes = static_cast<const uint8_t*>(again);
  EXPECT_TRUE(bytes[0] == 0 && bytes[11 * kMiB - 1] == 0);
  blocks.release(small);
  blocks.release(again);

  void* tiny = blocks.allocate(100);  // below the size kept: never kept
  blocks.release(tiny);
  EXPECT_LE(blocks.keptBytes(), 32 * kMiB);
}

TEST(KeptBlocks, TheBudgetLetsTheOldestGo) {
  KeptBlocks blocks(4 * kMiB, 20 * kMiB);
  void* first = blocks.allocate(8 * kMiB);
  void* second = blocks.allocate(8 * kMiB);
  void* third = blocks.allocate(8 * kMiB);
  for (void* b : {first, second, third}) blocks.release(b);
  EXPECT_LE(blocks.keptBytes(), 20 * kMiB);
  EXPECT_GE(blocks.keptBytes(), 16 * kMiB) << "the two freed last stay";

  blocks.setLimits(4 * kMiB, 10 * kMiB);
  EXPECT_LE(blocks.keptBytes(), 10 * kMiB);
  blocks.setLimits(16 * kMiB, 64 * kMiB);
  EXPECT_EQ(blocks.keptBytes(), 0u) << "blocks now too small to keep go";
}

TEST(KeptBlocks, ReallocatingKeepsTheContents) {
  KeptBlocks blocks(4 * kMiB, 32 * kMiB);
  auto* b = static_cast<uint8_t*>(blocks.allocate(1000));
  for (int i = 0; i < 1000; ++i) b[i] = uint8_t(i);
  b = static_cast<uint8_t*>(blocks.reallocate(b, 6 * kMiB));  // small to large
  ASSERT_NE(b, nullptr);
  b[6 * kMiB - 1] = 7;
  b = static_cast<uint8_t*>(blocks.reallocate(b, 9 * kMiB));  // large, grown
  ASSERT_NE(b, nullptr);
  bool same = true;
  for (int i = 0; i < 1000; ++i) same = same && b[i] == uint8_t(i);
  EXPECT_TRUE(same);
  EXPECT_EQ(b[6 * kMiB - 1], 7);
  b = static_cast<uint8_t*>(blocks.reallocate(b, 500));  // shrunk to small: moved
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b[499], uint8_t(499));
  blocks.release(b);
  EXPECT_EQ(blocks.allocateZeroed(SIZE_MAX / 2, 4), nullptr) << "a count times a size that overflows";
}

}  // namespace
