#include "engine/backend/sdl/kept_blocks.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine::sdl {
namespace {

// What the system's allocator holds for the block: at least what was asked.
size_t capacityOf(void* block) { return malloc_usable_size(block); }

// A kept block serves a request it is at most a third larger than: a
// background a little larger than the frame serves a frame-sized picture.
bool fits(size_t capacity, size_t size) { return capacity >= size && capacity - size <= size / 3; }

}  // namespace

KeptBlocks::~KeptBlocks() {
  for (const Kept& k : kept_) std::free(k.block);
}

void* KeptBlocks::takeKept(size_t size) {
  std::lock_guard lock(mutex_);
  size_t best = kept_.size();
  for (size_t i = 0; i < kept_.size(); ++i)
    if (fits(kept_[i].capacity, size) && (best == kept_.size() || kept_[i].capacity < kept_[best].capacity)) best = i;
  if (best == kept_.size()) return nullptr;
  void* block = kept_[best].block;
  keptBytes_ -= kept_[best].capacity;
  kept_.erase(kept_.begin() + std::ptrdiff_t(best));
  return block;
}

void* KeptBlocks::allocate(size_t size) {
  if (size >= large_)
    if (void* block = takeKept(size)) return block;
  return std::malloc(size == 0 ? 1 : size);
}

void* KeptBlocks::allocateZeroed(size_t count, size_t size) {
  if (size != 0 && count > std::numeric_limits<size_t>::max() / size) return nullptr;
  const size_t bytes = count * size;
  if (bytes < large_) return std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
  void* block = takeKept(bytes);
  if (!block) return std::calloc(count, size);  // fresh pages come zeroed
  std::memset(block, 0, bytes);
  return block;
}

void* KeptBlocks::reallocate(void* block, size_t size) {
  if (!block) return allocate(size);
  const size_t capacity = capacityOf(block);
  if (capacity < large_ && size < large_) return std::realloc(block, size == 0 ? 1 : size);
  if (size <= capacity && size >= capacity / 2) return block;
  void* moved = allocate(size);
  if (!moved) return nullptr;
  std::memcpy(moved, block, capacity < size ? capacity : size);
  release(block);
  return moved;
}

void KeptBlocks::release(void* block) {
  if (!block) return;
  const size_t capacity = capacityOf(block);
  if (capacity < large_) {  // nearly every block: no lock
    std::free(block);
    return;
  }
  std::vector<void*> gone;
  {
    std::lock_guard lock(mutex_);
    if (capacity > budget_) {
      gone.push_back(block);
    } else {
      kept_.push_back({block, capacity});
      keptBytes_ += capacity;
      gone = overBudget();
    }
  }
  for (void* old : gone) std::free(old);  // unmapping takes a while: not under the lock
}

std::vector<void*> KeptBlocks::overBudget() {
  std::vector<void*> gone;
  std::vector<Kept> still;
  for (const Kept& k : kept_) {
    if (k.capacity >= large_) {
      still.push_back(k);
      continue;
    }
    gone.push_back(k.block);
    keptBytes_ -= k.capacity;
  }
  size_t oldest = 0;
  for (; keptBytes_ > budget_; ++oldest) {
    gone.push_back(still[oldest].block);
    keptBytes_ -= still[oldest].capacity;
  }
  kept_.assign(still.begin() + std::ptrdiff_t(oldest), still.end());
  return gone;
}

void KeptBlocks::setLimits(size_t largeBytes, size_t budgetBytes) {
  std::vector<void*> gone;
  {
    std::lock_guard lock(mutex_);
    large_ = largeBytes;
    budget_ = budgetBytes;
    gone = overBudget();
  }
  for (void* old : gone) std::free(old);
}

size_t KeptBlocks::keptBytes() const {
  std::lock_guard lock(mutex_);
  return keptBytes_;
}

namespace {
KeptBlocks& sdlBlocks() {
  static auto* blocks = new KeptBlocks(SIZE_MAX, 0);  // never freed: SDL frees into it until the end
  return *blocks;
}
}  // namespace

void keepBlocksForFrame(int width, int height) {
  const size_t frame = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
  // A page turn's picture and its readable mirror, and the next screen's
  // background, a little larger than the frame.
  sdlBlocks().setLimits(std::max<size_t>(frame / 4 * 3, 1), frame * 4);
}

bool keepLargeBlocksForSdl() {
  return SDL_SetMemoryFunctions([](size_t size) { return sdlBlocks().allocate(size); },
                                [](size_t count, size_t size) { return sdlBlocks().allocateZeroed(count, size); },
                                [](void* block, size_t size) { return sdlBlocks().reallocate(block, size); },
                                [](void* block) { sdlBlocks().release(block); }) == 0;
}

}  // namespace engine::sdl
