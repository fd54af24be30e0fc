#pragma once
// Bytes the program holds on the heap now (under AddressSanitizer, its own
// count, which leaves out freed memory held in quarantine).
#include <cstddef>

size_t liveHeapBytes();
