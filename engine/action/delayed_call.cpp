/*
 * Turns delayed calls into one Sequence of waits and callbacks run by the node. Delays of 1 and 2
 * seconds make the second call run 3 seconds after the start.
 */
#include "engine/action/delayed_call.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/node.h"

namespace engine {

Action* runAfter(Node* node, double seconds, std::function<void()> call) {
  return runAfter(node, {{seconds, std::move(call)}});
}

Action* runAfter(Node* node, std::vector<DelayedCall> calls) {
  std::vector<Action*> steps;
  for (DelayedCall& c : calls) {
    // A zero or negative delay adds no wait.
    if (c.delay > 0) steps.push_back(DelayTime::create(c.delay));
    steps.push_back(CallFunc::create(std::move(c.call)));
  }
  return node->runAction(autoreleased<Sequence>(steps));
}

}  // namespace engine
