#include "menu/showcase_draw.h"

#include <cstdio>

#include "app/numbered_path.h"
#include "app/random_draw.h"

// Ten draws, of which the three of the pictures not shown (4, 5, 6) show the first.
constexpr int kShowcaseDraws = 10, kFirstNotShown = 4, kLastNotShown = 6;

int drawShowcaseNumber() {
  int n = randomUpTo(kShowcaseDraws);
  return n >= kFirstNotShown && n <= kLastNotShown ? 1 : n;
}

std::string showcasePicturePath(int number) { return numberedPath("mainMenu/appShowcase/appShowcase_%d.png", number); }
