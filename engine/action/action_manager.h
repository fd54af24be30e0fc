#pragma once
// Runs actions, keyed by their target node. A node keeps a reference while it
// has running actions; removing a node from the tree with clean-up removes
// its actions, so actions die with their node.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ~ActionManager();
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  Action* getActionByTag(int tag, Node* target) const;
  size_t numberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  void removeAll();
  void update(double dt);

 private:
  struct Slot {
    RefPtr<Action> action;
    bool fresh = true;  // its first update only starts it (it began during this frame)
    bool removed = false;
  };
  struct Entry {
    Node* target;
    std::vector<std::shared_ptr<Slot>> slots;
    bool paused = false;
    bool dead = false;
  };
  Entry* find(const Node* target) const;
  void removeSlot(Slot& slot);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> index_;
  int updating_ = 0;
};

}  // namespace engine
