#include "menu/showcase_draw.h"

#include <cstdio>

#include "app/random_draw.h"

int drawShowcaseNumber() {
  int n = randomUpTo(10);
  return n >= 4 && n <= 6 ? 1 : n;
}

std::string showcasePicturePath(int number) {
  char path[64];
  std::snprintf(path, sizeof path, "mainMenu/appShowcase/appShowcase_%d.png", number);
  return path;
}
