#pragma once
// The uniform 32-bit random source the game draws from (arc4random on the
// devices). Runs can be repeated exactly by installing a seeded source.
#include <cstdint>
#include <memory>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint32_t next() = 0;
};

// The operating system's source: the C library's arc4random.
std::unique_ptr<RandomSource> makeSystemRandom();
// A deterministic source (splitmix64, upper 32 bits of each output): the same
// seed gives the same sequence on every machine and compiler.
std::unique_ptr<RandomSource> makeSeededRandom(uint64_t seed);

// The installed source; the system one until another is installed. Installing
// null goes back to the system source.
void setRandomSource(std::unique_ptr<RandomSource> source);
uint32_t arc4random();

}  // namespace platform
