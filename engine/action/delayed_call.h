#pragma once
// "Wait, then do" on a node: calls that run after a delay, as one action of
// the node, so they stop with its actions (a screen that is left stops them).
#include <functional>
#include <vector>

namespace engine {
class Action;
class Node;

struct DelayedCall {
  double delay;  // seconds after the call before it (or after the start)
  std::function<void()> call;
};

// Runs `call` once, `seconds` from now.
Action* runAfter(Node* node, double seconds, std::function<void()> call);
// Runs the calls one after another, each its delay after the one before. One
// action holds them all, so the delays add up exactly at any frame length.
Action* runAfter(Node* node, std::vector<DelayedCall> calls);

}  // namespace engine
