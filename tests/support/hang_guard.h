#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vortane::testing {

// Long enough for a start-up or a toggle on a machine loaded with other builds, far shorter than
// the half minute a stuck store used to cost.
inline constexpr std::chrono::milliseconds kHangBound{5000};

// Runs an operation that must not hang and gives how long it took. Should it still run once the
// bound has passed, unblock is called again and again until it returns, so that a store stuck
// on the disk fails the test instead of holding the run up until the test's time is out.
template <typename Operation>
std::chrono::milliseconds TimeWithoutHanging(const std::function<void()>& unblock,
                                             Operation&& operation) {
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  std::thread watcher([&] {
    std::unique_lock lock(mutex);
    if (changed.wait_for(lock, kHangBound, [&] { return done; }) || !unblock) return;
    do {
      lock.unlock();
      unblock();
      lock.lock();
    } while (!changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; }));
  });
  const auto start = std::chrono::steady_clock::now();
  operation();
  const auto took = std::chrono::steady_clock::now() - start;
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  changed.notify_one();
  watcher.join();
  return std::chrono::duration_cast<std::chrono::milliseconds>(took);
}

}  // namespace vortane::testing
