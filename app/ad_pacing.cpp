/*
 * Each counter is one integer in the key-value store, described by a record of its key, log format
 * and wrap values and moved on by one shared step. No copy is kept in memory here, so every read
 * and every step goes through the store.
 */
#include "app/ad_pacing.h"

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

using engine::KeyValueStore;

namespace {
struct PacingCounter {
  const char* key;
  const char* logFormat;
  int wrapsAt;  // the count that earns an interstitial, and after which the count starts again
  int wrapsTo;
};
constexpr PacingCounter kCompleted{kCompletedCounterKey, "countercomplete %d", 2, 0};
constexpr PacingCounter kSkipped{kAbortedCounterKey, "counterabort %d", 4, 1};

int read(const PacingCounter& counter) { return KeyValueStore::getInstance().getIntegerForKey(counter.key, 0); }

void advance(const PacingCounter& counter) {
  KeyValueStore& store = KeyValueStore::getInstance();
  int value = read(counter);
  engine::log(counter.logFormat, value);
  // The value logged above is the one before this step. Skips at 4 go back to 1, so three more
  // skips bring them to 4 again.
  store.setIntegerForKey(counter.key, value == counter.wrapsAt ? counter.wrapsTo : value + 1);
  store.flush();
}
}  // namespace

void AdPacing::reset() {
  KeyValueStore& store = KeyValueStore::getInstance();
  store.setIntegerForKey(kCompleted.key, 0);
  store.setIntegerForKey(kSkipped.key, 0);
}

void AdPacing::countCompletion() { advance(kCompleted); }
void AdPacing::countSkip() { advance(kSkipped); }

bool AdPacing::startEarnsInterstitial() {
  int skipped = read(kSkipped);
  int completed = read(kCompleted);
  if (skipped != kSkipped.wrapsAt && completed != kCompleted.wrapsAt) return false;
  // With both counters at their wrap points only the completions are spent.
  if (completed == kCompleted.wrapsAt) countCompletion();
  return true;
}
