/*
 * Answers questions about the node tree without changing it: where a picture is, what can be seen,
 * which screen runs and what the whole tree looks like. The queries about visible nodes share one
 * recursive walk in drawing order and keep the nodes for which isShownOnScreen() holds; dumpTree
 * has its own walk and leaves no node out. A null root gives a null, zero or empty result, but
 * boxInWorld and centreInWorld need a real node.
 */
#include "runner/scene_query.h"

#include <cstdio>
#include <functional>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"

using engine::Node;

namespace {
// Drawing order: children below zero, the node, then the others.
void forEachInDrawingOrder(const Node* node, int depth, const std::function<void(const Node*, int)>& fn) {
  const auto& children = node->getChildren();
  size_t i = 0;
  // Counts on the children being sorted by z: the first one not below zero ends this part, and the
  // rest follow the node.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
    forEachInDrawingOrder(children[i], depth + 1, fn);
  fn(node, depth);
  for (; i < children.size(); ++i) forEachInDrawingOrder(children[i], depth + 1, fn);
}

// At most two decimals, without trailing zeros: 1.50 gives 1.5 and 2.00 gives 2. A value such as
// -0.001 prints as -0.00, is cut to -0 and comes out as 0, so dumps do not differ by that sign
// alone.
std::string number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}
}  // namespace

engine::Rect boxInWorld(const Node* node) {
  engine::Size size = node->getContentSize();
  return node->nodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
}

engine::Vec2 centreInWorld(const Node* node) {
  engine::Rect box = boxInWorld(node);
  return {box.midX(), box.midY()};
}

Node* findPictureOnScreen(Node* root, const std::string& picture) {
  const Node* found = nullptr;
  if (root)
    forEachInDrawingOrder(root, 0, [&](const Node* n, int) {
      // Later nodes are drawn over earlier ones, so each match replaces the one before and the
      // topmost remains.
      if (n->pictureName() == picture && n->isShownOnScreen()) found = n;
    });
  return const_cast<Node*>(found);
}

int countPictureOnScreen(Node* root, const std::string& picture) {
  int count = 0;
  if (root)
    forEachInDrawingOrder(root, 0,
                          [&](const Node* n, int) { count += n->pictureName() == picture && n->isShownOnScreen(); });
  return count;
}

std::vector<ShownNode> shownNodes(Node* root) {
  std::vector<ShownNode> shown;
  if (root)
    forEachInDrawingOrder(root, 0, [&](const Node* n, int) {
      bool label = n->hasLabelText();
      // A label is kept even when its text is empty.
      if ((label || !n->pictureName().empty()) && n->isShownOnScreen())
        shown.push_back({n->pictureName(), label ? n->labelText() : std::string(), boxInWorld(n)});
    });
  return shown;
}

std::string screenNameOf(Node* root) {
  auto* scene = dynamic_cast<engine::Scene*>(root);
  return scene ? scene->getScreenName() : std::string();
}

std::string dumpTree(const Node* root) {
  std::string out;
  if (!root) return out;
  // Parents before children (a tree reads top-down), children in drawing order.
  std::function<void(const Node*, int)> walk = [&](const Node* n, int depth) {
    std::string line(size_t(depth) * 2, ' ');
    line += n->kindName();
    if (!n->pictureName().empty()) line += " picture=" + n->pictureName();
    if (n->hasLabelText()) line += " text=\"" + n->labelText() + "\"";
    engine::Rect box = boxInWorld(n);
    line += " pos=" + number(n->getPositionX()) + "," + number(n->getPositionY());
    line += " box=" + number(box.minX()) + "," + number(box.minY()) + "," + number(box.size.width) + "," +
            number(box.size.height);
    line += " z=" + std::to_string(n->getLocalZOrder());
    line += std::string(" visible=") + (n->isVisible() ? "1" : "0");
    line += " opacity=" + std::to_string(n->getOpacity());
    line += " scale=" + number(n->getScaleX()) + "," + number(n->getScaleY());
    line += " tag=" + std::to_string(n->getTag());
    out += line + "\n";
    for (const Node* child : n->getChildren()) walk(child, depth + 1);
  };
  walk(root, 0);
  return out;
}
