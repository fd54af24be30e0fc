// The operating system's source: arc4random, in bionic on every Android API
// level and in glibc since 2.36 (Debian 12). It never fails and needs no seed.
#include <stdlib.h>

#include "platform/random/random_source.h"

namespace platform {
namespace {

class SystemRandom final : public RandomSource {
 public:
  uint32_t next() override { return ::arc4random(); }
};

}  // namespace

std::unique_ptr<RandomSource> makeSystemRandom() { return std::make_unique<SystemRandom>(); }

}  // namespace platform
