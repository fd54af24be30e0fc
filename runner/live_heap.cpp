/*
 * Asks the sanitizer's counter when it is linked in, otherwise glibc's own statistics.
 */
#include "runner/live_heap.h"

#include <malloc.h>

// Weak, so its address is null in a build without the sanitizer.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

size_t liveHeapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  return mallinfo2().uordblks + mallinfo2().hblkhd;
}
