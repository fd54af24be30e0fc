// Two triangles are put on SDL's fast diagonal only when they make a whole
// upright rectangle; a pair that only looks like one keeps its triangles.
#include "engine/backend/sdl/sdl_software_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vertex;

TEST(SoftwareGeometry, OnlyWholeUprightRectanglesBecomeCopies) {
  // Corners: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
  const std::vector<Vertex> corners = {{0, 0, 0, 0, 255, 255, 255, 255},
                                       {10, 0, 1, 0, 255, 255, 255, 255},
                                       {0, 10, 0, 1, 255, 255, 255, 255},
                                       {10, 10, 1, 1, 255, 255, 255, 255}};
  struct Case {
    const char* name;
    std::vector<int> triangles;
    std::vector<int> expected;
  } cases[] = {
      {"a rectangle on the other diagonal", {0, 1, 2, 2, 1, 3}, {0, 1, 3, 0, 3, 2}},
      // Two vertices on one corner: the top left is never used.
      {"a degenerate pair", {1, 2, 2, 1, 3, 2}, {1, 2, 2, 1, 3, 2}},
  };
  for (const auto& c : cases) {
    std::vector<Vertex> vertices = corners;
    std::vector<int> indices = c.triangles, spare;
    engine::sdl::prepareSoftwareGeometry(vertices, indices, spare, 16, 16, engine::BlendMode::Alpha);
    EXPECT_EQ(indices, c.expected) << c.name;
  }
}

}  // namespace
