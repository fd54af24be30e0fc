// splitmix64: tiny, fully specified integer arithmetic, so a seed gives the
// same sequence everywhere (no library distributions involved).
#include "platform/random/random_source.h"

namespace platform {
namespace {

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : state_(seed) {}
  uint32_t next() override {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<uint32_t>(z >> 32);  // the upper half mixes best
  }

 private:
  uint64_t state_;
};

}  // namespace

std::unique_ptr<RandomSource> makeSeededRandom(uint64_t seed) { return std::make_unique<SeededRandom>(seed); }

}  // namespace platform
