#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Scheduler::Timer {
  std::string key;
  ScheduleCallback callback;
  float interval = 0;
  float delay = 0;
  unsigned repeat = kRepeatForever;
  unsigned timesExecuted = 0;
  float elapsed = 0;
  bool waitingForDelay = false;
  bool removed = false;
  // While its callback runs a timer is never changed in place: rescheduling its key makes a
  // new timer, so the running function object stays intact.
  bool firing = false;
};

struct Scheduler::UpdateEntry {
  void* target = nullptr;
  int priority = 0;
  uint64_t arrival = 0;
  ScheduleCallback callback;
  bool removed = false;
};

struct Scheduler::TargetEntry {
  void* target = nullptr;
  bool paused = false;
  bool removed = false;
  std::vector<std::shared_ptr<Timer>> timers;
  std::shared_ptr<UpdateEntry> update;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::hasActiveWork() const {
  if (!pendingUpdates_.empty()) return true;
  for (const auto& entry : targetOrder_) {
    if (entry->removed || entry->paused) continue;
    if (entry->update && !entry->update->removed) return true;
    for (const auto& timer : entry->timers) {
      if (!timer->removed) return true;
    }
  }
  return false;
}

Scheduler::TargetEntry* Scheduler::findTarget(const void* target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? nullptr : it->second.get();
}

Scheduler::TargetEntry& Scheduler::targetFor(void* target, bool paused) {
  if (TargetEntry* entry = findTarget(target)) return *entry;
  auto entry = std::make_shared<TargetEntry>();
  entry->target = target;
  entry->paused = paused;
  targets_[target] = entry;
  targetOrder_.push_back(entry);
  return *entry;
}

void Scheduler::schedule(const ScheduleCallback& callback, void* target, const std::string& key,
                         float interval, unsigned repeat, float delay, bool paused) {
  if (!target || !callback) return;
  TargetEntry& entry = targetFor(target, paused);
  std::shared_ptr<Timer> timer;
  for (const auto& t : entry.timers) {
    if (!t->removed && t->key == key) timer = t;
  }
  if (timer && timer->firing) {
    timer->removed = true;
    needsPurge_ = true;
    timer.reset();
  }
  if (!timer) {
    timer = std::make_shared<Timer>();
    timer->key = key;
    entry.timers.push_back(timer);
  }
  timer->callback = callback;
  timer->interval = std::max(0.0f, interval);
  timer->repeat = repeat;
  timer->delay = std::max(0.0f, delay);
  timer->waitingForDelay = delay > 0;
  timer->timesExecuted = 0;
  timer->elapsed = 0;
}

void Scheduler::unschedule(const std::string& key, void* target) {
  TargetEntry* entry = findTarget(target);
  if (!entry) return;
  for (const auto& t : entry->timers) {
    if (!t->removed && t->key == key) {
      t->removed = true;
      needsPurge_ = true;
    }
  }
  if (tickDepth_ == 0) purge();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  const TargetEntry* entry = findTarget(target);
  if (!entry) return false;
  for (const auto& t : entry->timers) {
    if (!t->removed && t->key == key) return true;
  }
  return false;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const ScheduleCallback& update) {
  if (!target || !update) return;
  TargetEntry& entry = targetFor(target, paused);
  if (entry.update) {
    entry.update->removed = true;
    needsPurge_ = true;
  }
  auto u = std::make_shared<UpdateEntry>();
  u->target = target;
  u->priority = priority;
  u->arrival = ++arrivals_;
  u->callback = update;
  entry.update = u;
  // During a tick the list must not shift under the loop; new entries join when it ends.
  if (tickDepth_ > 0) {
    pendingUpdates_.push_back(u);
  } else {
    insertUpdate(u);
    if (needsPurge_) purge();
  }
}

void Scheduler::insertUpdate(const std::shared_ptr<UpdateEntry>& u) {
  auto pos =
      std::upper_bound(updates_.begin(), updates_.end(), u,
                       [](const std::shared_ptr<UpdateEntry>& a, const std::shared_ptr<UpdateEntry>& b) {
                         return a->priority < b->priority;
                       });
  updates_.insert(pos, u);
}

void Scheduler::unscheduleUpdate(void* target) {
  TargetEntry* entry = findTarget(target);
  if (!entry || !entry->update) return;
  entry->update->removed = true;
  entry->update.reset();
  needsPurge_ = true;
  if (tickDepth_ == 0) purge();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  TargetEntry& entry = *it->second;
  for (const auto& t : entry.timers) t->removed = true;
  if (entry.update) entry.update->removed = true;
  entry.removed = true;
  targets_.erase(it);  // a new schedule for this target starts a fresh entry
  // The removed entry waits for the end of the next tick: every node runs this as it is
  // cleaned up, and a purge walks every target, so purging here made tearing down a scene of
  // a few thousand nodes quadratic.
  needsPurge_ = true;
}

void Scheduler::unscheduleAll() {
  for (auto& entry : targetOrder_) {
    for (const auto& t : entry->timers) t->removed = true;
    if (entry->update) entry->update->removed = true;
    entry->removed = true;
  }
  targets_.clear();
  needsPurge_ = true;
  if (tickDepth_ == 0) purge();
}

void Scheduler::pauseTarget(void* target) {
  if (!target) return;
  // Remembered even with nothing scheduled, so later schedules start paused.
  targetFor(target, true).paused = true;
}

void Scheduler::resumeTarget(void* target) {
  if (TargetEntry* entry = findTarget(target)) {
    entry->paused = false;
    if (entry->timers.empty() && !entry->update) {
      entry->removed = true;
      targets_.erase(target);
      needsPurge_ = true;
      if (tickDepth_ == 0) purge();
    }
  }
}

bool Scheduler::isTargetPaused(const void* target) const {
  const TargetEntry* entry = findTarget(target);
  return entry && entry->paused;
}

void Scheduler::runTimer(TargetEntry& entry, const std::shared_ptr<Timer>& timer, float dt) {
  Timer& t = *timer;
  t.elapsed += dt;
  // Calls the callback; false when the timer must not fire again in this tick.
  auto fire = [&](float callDt) {
    t.firing = true;
    t.callback(callDt);
    t.firing = false;
    if (t.removed) return false;
    ++t.timesExecuted;
    if (t.repeat != kRepeatForever && t.timesExecuted > t.repeat) {
      t.removed = true;
      needsPurge_ = true;
      return false;
    }
    return !entry.paused && !entry.removed;
  };

  if (t.waitingForDelay) {
    if (t.elapsed < t.delay) return;
    t.elapsed -= t.delay;
    t.waitingForDelay = false;
    const bool goOn = fire(t.delay);
    // Each-frame timers count from the frame after their delay.
    if (t.interval <= 0) t.elapsed = 0;
    if (!goOn || t.interval <= 0) return;
  }
  if (t.interval <= 0) {
    const float callDt = t.elapsed;
    t.elapsed = 0;
    fire(callDt);
    return;
  }
  int calls = 0;
  while (t.elapsed >= t.interval) {
    if (calls == kMaxCatchUpCalls) {
      // A stall: drop the missed calls instead of replaying them all.
      t.elapsed = std::fmod(t.elapsed, t.interval);
      break;
    }
    t.elapsed -= t.interval;
    ++calls;
    if (!fire(t.interval)) break;
  }
}

void Scheduler::update(float dt) {
  ++tickDepth_;
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    // Held: the callback may unschedule (and so free) its own entry.
    std::shared_ptr<UpdateEntry> u = updates_[i];
    if (u->removed) continue;
    TargetEntry* entry = findTarget(u->target);
    if (!entry || entry->paused) continue;
    u->callback(dt);
  }
  // Timers: targets in arrival order, timers in arrival order; new ones wait for the next tick.
  const std::size_t targetCount = targetOrder_.size();
  for (std::size_t i = 0; i < targetCount; ++i) {
    std::shared_ptr<TargetEntry> entry = targetOrder_[i];
    if (entry->removed || entry->paused) continue;
    const std::size_t timerCount = entry->timers.size();
    for (std::size_t j = 0; j < timerCount && !entry->paused && !entry->removed; ++j) {
      std::shared_ptr<Timer> timer = entry->timers[j];
      if (timer->removed) continue;
      runTimer(*entry, timer, dt);
    }
  }
  --tickDepth_;
  if (tickDepth_ == 0 && (needsPurge_ || !pendingUpdates_.empty())) purge();
}

void Scheduler::purge() {
  needsPurge_ = false;
  for (auto& u : pendingUpdates_) {
    if (!u->removed) insertUpdate(u);
  }
  pendingUpdates_.clear();
  updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                [](const std::shared_ptr<UpdateEntry>& u) { return u->removed; }),
                 updates_.end());
  for (auto& entry : targetOrder_) {
    auto& timers = entry->timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [](const std::shared_ptr<Timer>& t) { return t->removed; }),
                 timers.end());
    if (entry->update && entry->update->removed) entry->update.reset();
    // An empty, running target needs no entry; a paused one keeps its state.
    if (!entry->removed && entry->timers.empty() && !entry->update && !entry->paused) {
      entry->removed = true;
      targets_.erase(entry->target);
    }
  }
  targetOrder_.erase(std::remove_if(targetOrder_.begin(), targetOrder_.end(),
                                    [](const std::shared_ptr<TargetEntry>& e) { return e->removed; }),
                     targetOrder_.end());
}

}  // namespace engine
