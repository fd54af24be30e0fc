#pragma once
// Memory for SDL's allocations, pictures' pixels above all: large blocks that
// are freed are kept, up to a budget, and handed out again for requests of
// about their size; past the budget they go back to the system.
//
// Fresh memory is mapped a page at a time as it is first touched. On this
// machine the 4,000 pages of a picture the size of a 2048x1536 frame take
// 11 ms, most of a frame: a page turn made two such pictures in its first
// frame and a third in its second, and a screen fading in made one. Kept
// memory is touched already: handed out again it costs nothing more.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine::sdl {

class KeptBlocks {
 public:
  // Freed blocks of at least `largeBytes` are kept, up to `budgetBytes` in all.
  KeptBlocks(size_t largeBytes, size_t budgetBytes) : large_(largeBytes), budget_(budgetBytes) {}
  ~KeptBlocks();
  KeptBlocks(const KeptBlocks&) = delete;
  KeptBlocks& operator=(const KeptBlocks&) = delete;

  // As malloc, calloc, realloc and free, and the blocks theirs: any block
  // of the system allocator may be given back or reallocated here.
  void* allocate(size_t size);
  void* allocateZeroed(size_t count, size_t size);
  void* reallocate(void* block, size_t size);
  void release(void* block);

  size_t keptBytes() const;
  // New limits; kept blocks past them go.
  void setLimits(size_t largeBytes, size_t budgetBytes);

 private:
  struct Kept {
    void* block;
    size_t capacity;
  };
  void* takeKept(size_t size);
  // Takes out the kept blocks now too small and the oldest past the
  // budget (under the lock), for the caller to free after it.
  std::vector<void*> overBudget();

  std::atomic<size_t> large_;
  size_t budget_;
  mutable std::mutex mutex_;
  std::vector<Kept> kept_;  // the oldest first
  size_t keptBytes_ = 0;
};

// Makes SDL allocate through one process-wide KeptBlocks. Its blocks are the
// system allocator's own, so blocks SDL allocated before are freed right.
bool keepLargeBlocksForSdl();
// Fits what SDL keeps to a frame of this size: blocks of three quarters of
// a frame's pixels or more (a page turn's picture and its mirror, a
// background's copy), four frames in all. Until then, nothing is kept.
void keepBlocksForFrame(int width, int height);

}  // namespace engine::sdl
