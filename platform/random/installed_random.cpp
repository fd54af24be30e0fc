// The one source arc4random() draws from. Main thread only, like all game code.
#include "platform/random/random_source.h"

namespace platform {
namespace {
std::unique_ptr<RandomSource>& installed() {
  static std::unique_ptr<RandomSource> source;
  return source;
}
}  // namespace

void setRandomSource(std::unique_ptr<RandomSource> source) { installed() = std::move(source); }

uint32_t arc4random() {
  auto& source = installed();
  if (!source) source = makeSystemRandom();
  return source->next();
}

}  // namespace platform
