/*
 * Steps the actions of each target once per update and drops those that are done. Callbacks may
 * add or remove actions at any moment, so removal only marks a slot and stops its action;
 * compact() erases marked slots later, when no update is running. A target is retained from its
 * first action until compact() finds its entry empty.
 */
#include "engine/action/action_manager.h"

#include <algorithm>

#include "engine/action/action.h"
#include "engine/scene/node.h"

namespace engine {

ActionManager::~ActionManager() { removeAll(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = index_.find(target);
  return it == index_.end() || it->second->dead ? nullptr : it->second;
}

// `paused` counts only when the target gets a new entry; an existing entry keeps its state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Entry* entry = find(target);
  if (!entry) {
    auto fresh = std::make_unique<Entry>();
    fresh->target = target;
    fresh->paused = paused;
    target->retain();
    entry = fresh.get();
    index_[target] = entry;
    entries_.push_back(std::move(fresh));
  }
  auto slot = std::make_shared<Slot>();
  slot->action = action;
  entry->slots.push_back(slot);
  action->startWithTarget(target);
}

void ActionManager::removeSlot(Slot& slot) {
  if (slot.removed) return;
  // Marked before stop(), so a removal from within stop() returns early; `keep` holds the action
  // alive through the call.
  slot.removed = true;
  RefPtr<Action> keep = slot.action;
  keep->stop();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (auto& entry : entries_) {
    if (entry->dead) continue;
    for (auto& slot : entry->slots)
      if (!slot->removed && slot->action.get() == action) {
        removeSlot(*slot);
        compact();
        return;
      }
  }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  // Works on a copy, since stopping an action may change the entry's own list.
  auto slots = entry->slots;
  for (auto& slot : slots) removeSlot(*slot);
  compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (auto& slot : entry->slots)
    if (!slot->removed && slot->action->getTag() == tag) {
      removeSlot(*slot);
      break;
    }
  compact();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
  Entry* entry = find(target);
  if (!entry) return nullptr;
  for (auto& slot : entry->slots)
    if (!slot->removed && slot->action->getTag() == tag) return slot->action.get();
  return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  Entry* entry = find(target);
  if (!entry) return 0;
  return std::count_if(entry->slots.begin(), entry->slots.end(), [](const auto& s) { return !s->removed; });
}

// Does nothing for a target without actions; no pause is remembered for later ones.
void ActionManager::pauseTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = true;
}
void ActionManager::resumeTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::removeAll() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    auto slots = entries_[i]->slots;
    for (auto& slot : slots) removeSlot(*slot);
  }
  compact();
}

void ActionManager::update(double dt) {
  ++updating_;
  // Both counts are taken beforehand, so entries and slots added by callbacks wait for the next
  // update. Entries are held by pointer, so `entry` stays valid when the list grows.
  size_t entryCount = entries_.size();
  for (size_t i = 0; i < entryCount; ++i) {
    Entry* entry = entries_[i].get();
    if (entry->dead || entry->paused) continue;
    RefPtr<Node> keepTarget(entry->target);  // a callback may remove the node
    size_t slotCount = entry->slots.size();
    // Checked before each slot, so a callback that pauses its target also holds back that target's
    // remaining actions in this frame.
    for (size_t j = 0; j < slotCount && !entry->dead && !entry->paused; ++j) {
      std::shared_ptr<Slot> slot = entry->slots[j];
      if (slot->removed) continue;
      RefPtr<Action> action = slot->action;
      double step = slot->fresh ? 0.0 : dt;
      slot->fresh = false;
      action->step(step);
      if (!slot->removed && action->isDone()) removeSlot(*slot);
    }
  }
  --updating_;
  compact();
}

void ActionManager::compact() {
  // Erasing during an update would shift the positions its loops rely on; the outermost update
  // compacts once it has finished.
  if (updating_ > 0) return;
  std::vector<Node*> released;
  for (auto& entry : entries_) {
    std::erase_if(entry->slots, [](const auto& s) { return s->removed; });
    if (entry->slots.empty() && !entry->dead) {
      entry->dead = true;
      released.push_back(entry->target);
    }
  }
  for (auto& entry : entries_)
    if (entry->dead) index_.erase(entry->target);
  std::erase_if(entries_, [](const auto& e) { return e->dead; });
  // Releasing may destroy a node, whose destructor calls back in here.
  for (Node* node : released) node->release();
}

}  // namespace engine
