/*
 * Builds single script commands for the self-playing game and picks its targets out of a list of
 * shown nodes. The builders only fill in a command; nothing is touched until a player runs it. The
 * queries work on the list they are given, so their answers are as old as that list.
 */
#include "runner/autoplay_moves.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace autoplay {

namespace {
ScriptCommand command(ScriptCommand::Kind kind) {
  ScriptCommand c;
  c.kind = kind;
  return c;
}
ScriptPlace point(engine::Vec2 at) {
  ScriptPlace place;
  place.point = at;
  return place;
}
}  // namespace

ScriptCommand waitFor(double seconds) {
  ScriptCommand c = command(ScriptCommand::Kind::Wait);
  c.seconds = seconds;
  return c;
}

ScriptCommand tapAt(engine::Vec2 at) {
  ScriptCommand c = command(ScriptCommand::Kind::Tap);
  c.from = point(at);
  return c;
}

ScriptCommand tapPicture(const std::string& picture) {
  ScriptCommand c = command(ScriptCommand::Kind::Tap);
  // The picture is looked up when the command is played, so it may have gone by then; optional
  // keeps that from being an error.
  c.optional = true;
  c.from.byPicture = true;
  c.from.picture = picture;
  return c;
}

ScriptCommand dragBetween(engine::Vec2 from, engine::Vec2 to, double seconds) {
  ScriptCommand c = command(ScriptCommand::Kind::Drag);
  c.from = point(from);
  c.to = point(to);
  c.seconds = seconds;
  return c;
}

ScriptCommand touchAt(ScriptCommand::Kind phase, engine::Vec2 at) {
  ScriptCommand c = command(phase);
  c.from = point(at);
  return c;
}

// The pointer leads into `shown`, so it is valid only while that vector lives unchanged.
const ShownNode* find(const std::vector<ShownNode>& shown, const std::string& picture) {
  for (const ShownNode& node : shown)
    if (node.picture == picture) return &node;
  return nullptr;
}

std::vector<ShownNode> startingWith(const std::vector<ShownNode>& shown, const std::string& prefix) {
  std::vector<ShownNode> found;
  for (const ShownNode& node : shown)
    if (node.picture.compare(0, prefix.size(), prefix) == 0) found.push_back(node);
  return found;
}

// Larger y is higher on screen, hence the descending first sort. With nodes 100 high and centres
// at y 300, 260 and 190, the first two differ by 40, within 50, and share a row; 190 is 110 below
// and starts the next.
std::vector<ShownNode> inReadingOrder(std::vector<ShownNode> nodes) {
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const ShownNode& a, const ShownNode& b) { return a.centre().y > b.centre().y; });
  // Nodes less than half a node's height below a row's first one belong to that row.
  for (size_t first = 0; first < nodes.size();) {
    size_t end = first + 1;
    // Measured from the row's first node, not the previous one, so a slowly sinking line of nodes
    // cannot chain into one row.
    while (end < nodes.size() && nodes[first].centre().y - nodes[end].centre().y <= nodes[first].box.size.height / 2)
      ++end;
    std::stable_sort(nodes.begin() + first, nodes.begin() + end,
                     [](const ShownNode& a, const ShownNode& b) { return a.centre().x < b.centre().x; });
    first = end;
  }
  return nodes;
}

// One word that is not a digit name rejects the whole text, so an ordinary sentence containing
// "one" is not taken for a code. "Zero" is not accepted either.
std::vector<int> spelledDigits(const std::string& text) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  std::string lower;
  // Everything but letters turns into a space, so "Four,one" splits into two words.
  for (char ch : text) lower += std::isalpha(static_cast<unsigned char>(ch)) ? char(std::tolower(ch)) : ' ';
  std::istringstream words(lower);
  std::vector<int> digits;
  for (std::string word; words >> word;) {
    auto it = std::find(std::begin(kWords), std::end(kWords), word);
    if (it == std::end(kWords)) return {};
    digits.push_back(int(it - std::begin(kWords)) + 1);
  }
  if (digits.size() != 3) return {};
  return digits;
}

}  // namespace autoplay
