/*
 * Checks the seeded and system random sources directly, then through the global arc4random that
 * draws from whichever source is installed. Seeded tests can demand exact values, while system
 * ones can only ask for variety.
 */
#include "platform/random/random_source.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Advances the source, so a second draw from the same one continues the sequence instead of
// repeating it.
std::vector<uint32_t> draw(platform::RandomSource& source, int count) {
  std::vector<uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(source.next());
  return values;
}

TEST(SeededRandom, GivesThePinnedSplitmix64Sequence) {
  // Upper halves of splitmix64's published outputs for seed 0: the same on
  // every machine and compiler.
  auto source = platform::makeSeededRandom(0);
  // For example, the first 64-bit output is 0xE220A8397B1DCDAF, of which next() returns the upper
  // half, 0xE220A839.
  EXPECT_EQ(draw(*source, 3), (std::vector<uint32_t>{0xE220A839u, 0x6E789E6Au, 0x06C45D18u}));
}

TEST(SeededRandom, SameSeedRepeatsAndOtherSeedsDiffer) {
  auto first = platform::makeSeededRandom(20261223);
  auto again = platform::makeSeededRandom(20261223);
  auto other = platform::makeSeededRandom(20261224);
  auto sequence = draw(*first, 100);
  EXPECT_EQ(sequence, draw(*again, 100));
  EXPECT_NE(sequence, draw(*other, 100));
}

TEST(SeededRandom, OneToNDrawsStayInRangeAndCoverIt) {
  auto source = platform::makeSeededRandom(7);
  for (uint32_t n : {2u, 3u, 4u, 5u, 6u, 8u, 10u}) {
    std::set<uint32_t> seen;
    for (int i = 0; i < 1000; ++i) {
      // The remainder runs from 0 to n - 1, so adding 1 gives 1 to n: for n = 6, 0..5 becomes
      // 1..6. With the seed fixed, the coverage check gives the same result on every run.
      uint32_t value = source->next() % n + 1;
      ASSERT_GE(value, 1u);
      ASSERT_LE(value, n);
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), n) << "n = " << n;
  }
}

TEST(SystemRandom, GivesVaryingValues) {
  auto source = platform::makeSystemRandom();
  auto values = draw(*source, 300);
  // Repeats among 300 values of 32 bits are very rare; the margin keeps chance from failing the
  // test.
  EXPECT_GT(std::set<uint32_t>(values.begin(), values.end()).size(), 290u);
}

TEST(InstalledRandom, Arc4randomDrawsFromTheInstalledSource) {
  // The installed source is global to the process, so the test puts the system one back before it
  // ends.
  platform::setRandomSource(platform::makeSeededRandom(99));
  auto expected = draw(*platform::makeSeededRandom(99), 5);
  std::vector<uint32_t> got;
  for (int i = 0; i < 5; ++i) got.push_back(platform::arc4random());
  EXPECT_EQ(got, expected);

  platform::setRandomSource(nullptr);  // back to the system source
  std::set<uint32_t> fresh;
  for (int i = 0; i < 20; ++i) fresh.insert(platform::arc4random());
  EXPECT_GT(fresh.size(), 15u);
}

}  // namespace
