#pragma once
// Which design resolution, fit policy and picture folders suit a screen.
#include <string>
#include <vector>

#include "engine/app/view.h"

struct DisplayChoice {
  int row;  // which rule matched, 1..7, top to bottom
  float designWidth, designHeight;
  engine::ResolutionPolicy policy;
  std::vector<std::string> searchPaths;
  float pictureScale = 1;  // of the pictures found first, against the full-size set
};

// The first matching rule wins:
//   1  h >= 1440              1080 x 640  exact fit
//   2  w or h == 2048         1024 x 768  no border
//   3  h >= 1080              1080 x 640  exact fit
//   4  w or h == 1024         1024 x h    no border
//   5  h >= 540               1080 x 640  exact fit
//   6  w or h == 960           960 x 640  no border
//   7  otherwise               540 x 320  exact fit
// Every rule reads pictures from "2x"; the small design of rule 7 reads the
// half-size "1x" set first, so that pictures keep their size on screen.
DisplayChoice chooseDisplay(float frameWidth, float frameHeight);
