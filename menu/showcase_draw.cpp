#include "menu/showcase_draw.h"

#include <cstdio>

#include "app/numbered_path.h"
#include "app/random_draw.h"

int drawShowcaseNumber() {
  int n = randomUpTo(10);
  return n >= 4 && n <= 6 ? 1 : n;
}

std::string showcasePicturePath(int number) { return numberedPath("mainMenu/appShowcase/appShowcase_%d.png", number); }
