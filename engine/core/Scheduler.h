#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"  // ScheduleCallback, kRepeatForever

namespace engine {

// Timed callbacks keyed by (target, key), and per-frame updates ordered by priority.
// Targets are opaque pointers and are not retained: a target must unschedule itself before it
// dies (Node does so in cleanup and in its destructor). Callbacks run in a fixed order (updates
// by priority then arrival, timers by target arrival then key arrival), so a run is reproducible.
// Scheduling or unscheduling during a tick is safe, even the callback that is running; callbacks
// added during a tick first run on the next one.
class Scheduler {
 public:
  // A stalled frame fires an interval timer at most this many times; the rest is dropped.
  static constexpr int kMaxCatchUpCalls = 5;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls `callback` every `interval` seconds (0 = every frame), repeat + 1 times in all
  // (kRepeatForever = until unscheduled), the first time after `delay` seconds when delay > 0.
  // Scheduling an existing key again replaces its settings and restarts its clock. `paused`
  // only applies when the target has nothing scheduled yet (otherwise its state is kept).
  void schedule(const ScheduleCallback& callback, void* target, const std::string& key, float interval,
                unsigned repeat, float delay, bool paused);
  void schedule(const ScheduleCallback& callback, void* target, const std::string& key, float interval,
                bool paused) {
    schedule(callback, target, key, interval, kRepeatForever, 0, paused);
  }
  void unschedule(const std::string& key, void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  // update(dt) every frame; lower priority runs first, equal priorities in order of arrival.
  // A target has at most one update; scheduling it again changes priority and callback.
  void scheduleUpdate(void* target, int priority, bool paused, const ScheduleCallback& update);
  void unscheduleUpdate(void* target);

  // Removes the target's timers, its update and its paused state.
  void unscheduleAllForTarget(void* target);
  void unscheduleAll();

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(const void* target) const;

  // Whether a tick would call anything: an update or a timer of a target that is not paused.
  bool hasActiveWork() const;
  // Runs every update, then every timer, with the frame's dt in seconds.
  void update(float dt);

 private:
  struct Timer;
  struct UpdateEntry;
  struct TargetEntry;

  TargetEntry* findTarget(const void* target) const;
  TargetEntry& targetFor(void* target, bool paused);
  void runTimer(TargetEntry& entry, const std::shared_ptr<Timer>& timer, float dt);
  void insertUpdate(const std::shared_ptr<UpdateEntry>& update);
  void purge();

  std::unordered_map<const void*, std::shared_ptr<TargetEntry>> targets_;
  std::vector<std::shared_ptr<TargetEntry>> targetOrder_;     // arrival order
  std::vector<std::shared_ptr<UpdateEntry>> updates_;         // priority, then arrival
  std::vector<std::shared_ptr<UpdateEntry>> pendingUpdates_;  // added during a tick
  uint64_t arrivals_ = 0;
  int tickDepth_ = 0;
  bool needsPurge_ = false;
};

}  // namespace engine
