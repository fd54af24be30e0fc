#pragma once
// The moves the self-playing game makes, as script lines: taps, drags and
// waits at places read off the screen.
#include <string>
#include <vector>

#include "runner/scene_query.h"
#include "runner/script.h"

namespace autoplay {

ScriptCommand waitFor(double seconds);
ScriptCommand tapAt(engine::Vec2 at);
// Taps the topmost node showing `picture`, skipped when none is on screen then.
ScriptCommand tapPicture(const std::string& picture);
ScriptCommand dragBetween(engine::Vec2 from, engine::Vec2 to, double seconds);
ScriptCommand touchAt(ScriptCommand::Kind phase, engine::Vec2 at);

// The first node on screen that shows `picture`, or null.
const ShownNode* find(const std::vector<ShownNode>& shown, const std::string& picture);
// The nodes whose picture starts with `prefix`, in drawing order.
std::vector<ShownNode> startingWith(const std::vector<ShownNode>& shown, const std::string& prefix);
// Sorted as they are read: rows from the top, each from the left.
std::vector<ShownNode> inReadingOrder(std::vector<ShownNode> nodes);
// The three digits a text such as "four, one, seven" spells; empty when it spells none.
std::vector<int> spelledDigits(const std::string& text);

}  // namespace autoplay
