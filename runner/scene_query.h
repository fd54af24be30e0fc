#pragma once
// Reading the running screen from outside: finding a picture on screen and
// dumping the node tree.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Node;
}

// The topmost node on screen that shows `picture` (a texture path or a
// sprite-frame name), or null.
engine::Node* findPictureOnScreen(engine::Node* root, const std::string& picture);
// Every node on screen that shows `picture`, in drawing order.
int countPictureOnScreen(engine::Node* root, const std::string& picture);
// The centre of a node's box, in design units.
engine::Vec2 centreInWorld(const engine::Node* node);
// The node's box in design units (lower-left corner first).
engine::Rect boxInWorld(const engine::Node* node);
// A node on screen that shows a picture or a text.
struct ShownNode {
  std::string picture;  // texture path or frame name; empty for a label
  std::string text;     // a label's text
  engine::Rect box;     // in design units
  engine::Vec2 centre() const { return {box.midX(), box.midY()}; }
};
// Every node on screen that shows a picture or a text, in drawing order.
std::vector<ShownNode> shownNodes(engine::Node* root);
// The screen class the running scene shows (empty when none runs).
std::string screenNameOf(engine::Node* root);
// One line per node, depth-first in drawing order, indented two blanks a level.
std::string dumpTree(const engine::Node* root);
