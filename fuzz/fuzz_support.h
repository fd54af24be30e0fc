#pragma once
// What every fuzz target shares: a quiet log, and a check that stops the
// run (libFuzzer keeps the input) when a reader breaks its own promise.
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

#define FUZZ_CHECK(condition)                                                                  \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                            \
    }                                                                                          \
  } while (0)

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setLogToStderr(false);
  return 0;
}
