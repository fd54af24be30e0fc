// The kernel's random source, read in small batches to spare system calls.
#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <unistd.h>

#include "engine/core/log.h"
#include "platform/random/random_source.h"

namespace platform {
namespace {

class SystemRandom final : public RandomSource {
 public:
  uint32_t next() override {
    if (fallback_) return fallback_->next();
    if (used_ == kBatch && !refill()) return fallback_->next();
    return batch_[used_++];
  }

 private:
  static constexpr size_t kBatch = 64;

  bool refill() {
    auto* bytes = reinterpret_cast<unsigned char*>(batch_);
    size_t have = 0;
    while (have < sizeof batch_) {
      ssize_t got = getrandom(bytes + have, sizeof batch_ - have, 0);
      if (got > 0) {
        have += static_cast<size_t>(got);
      } else if (got < 0 && errno != EINTR) {
        engine::log("random: getrandom failed (%s); using a clock-seeded source", std::strerror(errno));
        auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        fallback_ = makeSeededRandom(static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(getpid()) << 32));
        return false;
      }
    }
    used_ = 0;
    return true;
  }

  uint32_t batch_[kBatch] = {};
  size_t used_ = kBatch;
  std::unique_ptr<RandomSource> fallback_;
};

}  // namespace

std::unique_ptr<RandomSource> makeSystemRandom() { return std::make_unique<SystemRandom>(); }

}  // namespace platform
