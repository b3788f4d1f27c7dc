/*
 * Spreads the units over threads with one atomic counter. A unit writes to its own context and
 * error slot, so these need no lock, and the caller's context is touched only after all threads
 * have joined. If a unit threw, that context gains no records.
 */
#include "tools/baker/ParallelBake.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>

namespace baker {

void bakeInParallel(const std::vector<BakeUnit>& units, BakeContext& context, int jobs) {
  std::vector<std::unique_ptr<BakeContext>> parts;
  for (std::size_t i = 0; i < units.size(); ++i)
    parts.push_back(std::make_unique<BakeContext>(context.outputRoot()));
  std::vector<std::exception_ptr> errors(units.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment gives an index to one thread only; a unit that throws does not stop the
    // rest.
    for (std::size_t i = next++; i < units.size(); i = next++) {
      try {
        units[i](*parts[i]);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  const int threads = std::clamp(jobs, 1, static_cast<int>(std::max<std::size_t>(units.size(), 1)));
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
  for (const auto& part : parts) context.takeRecords(*part);
}

int availableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace baker
