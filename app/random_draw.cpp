/*
 * Turns raw 32-bit draws into small 1-based choices.
 */
#include "app/random_draw.h"

#include <algorithm>

#include "platform/random/random_source.h"

int randomUpTo(int n) { return n <= 1 ? 1 : int(platform::arc4random() % unsigned(n)) + 1; }

int randomOneOrTwo() { return int(platform::arc4random() & 1u) + 1; }

std::vector<int> randomDistinct(int count, int n) {
  std::vector<int> drawn;
  // Without this cap the loop would never end once all n values were drawn.
  count = std::min(count, n);
  while (int(drawn.size()) < count) {
    int v = randomUpTo(n);
    if (std::find(drawn.begin(), drawn.end(), v) == drawn.end()) drawn.push_back(v);
  }
  return drawn;
}
