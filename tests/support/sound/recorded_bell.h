#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "desktop/bell.h"
#include "tests/support/patience.h"

namespace vortane::testing {

// What the bells made for one sound heard, shared between the test and the sound's thread. It
// must outlive the sound that rings the bells.
class BellRecord {
 public:
  // A maker of bells that play nothing and write down here each theme they were asked for.
  BellMaker Maker();

  // Whether the bells can be played; when not, each one rings the fallback.
  void Plays(bool plays) {
    const std::lock_guard lock(mutex_);
    plays_ = plays;
  }
  // Holds every bell in its Play until Release, as a sound server that is slow to answer does.
  void Hold() {
    const std::lock_guard lock(mutex_);
    held_ = true;
  }
  // Holds the next bell in its Play until Release, as a library call that never comes back; the
  // bells after it play as before.
  void HoldNextBell() {
    const std::lock_guard lock(mutex_);
    held_bell_ = themes_.size();
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    held_ = false;
    held_bell_.reset();
    changed_.notify_all();
  }

  // Waits until this many bells have begun to play, or patience runs out; gives whether they did.
  bool WaitForBells(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return themes_.size() >= count; });
  }
  // Waits until every bell made is gone, those of threads left behind included, or patience runs
  // out: until then a thread may still call into the record.
  bool WaitUntilAllBellsAreGone() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return bells_alive_ == 0; });
  }
  int bells_made() const {
    const std::lock_guard lock(mutex_);
    return bells_made_;
  }
  std::vector<std::string> themes() const {
    const std::lock_guard lock(mutex_);
    return themes_;
  }
  std::string application() const {
    const std::lock_guard lock(mutex_);
    return application_;
  }
  // What the bells were asked, in order: P for each play, E for each end.
  std::string calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
  }
  // When each of those calls came, in the same order.
  std::vector<std::chrono::steady_clock::time_point> call_times() const {
    const std::lock_guard lock(mutex_);
    return call_times_;
  }
  // Waits until the bells were asked this, or patience runs out; gives whether they were.
  bool WaitForCalls(const std::string& calls) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return calls_ == calls; });
  }

 private:
  class RecordedBell;

  bool Play(const std::string& theme) {
    std::unique_lock lock(mutex_);
    const std::size_t bell = themes_.size();
    themes_.push_back(theme);
    calls_ += 'P';
    call_times_.push_back(std::chrono::steady_clock::now());
    changed_.notify_all();
    changed_.wait(lock, [&] { return !held_ && held_bell_ != bell; });
    return plays_;
  }
  void End() {
    const std::lock_guard lock(mutex_);
    calls_ += 'E';
    call_times_.push_back(std::chrono::steady_clock::now());
    changed_.notify_all();
  }
  void Gone() {
    const std::lock_guard lock(mutex_);
    --bells_alive_;
    changed_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool plays_ = true;
  bool held_ = false;
  std::optional<std::size_t> held_bell_;
  int bells_made_ = 0;
  int bells_alive_ = 0;
  std::string application_;
  std::vector<std::string> themes_;
  std::string calls_;
  std::vector<std::chrono::steady_clock::time_point> call_times_;
};

class BellRecord::RecordedBell final : public Bell {
 public:
  explicit RecordedBell(BellRecord& record) : record_(record) {}
  RecordedBell(const RecordedBell&) = delete;
  RecordedBell& operator=(const RecordedBell&) = delete;
  ~RecordedBell() override { record_.Gone(); }
  bool Play(const std::string& theme) override { return record_.Play(theme); }
  void End() override { record_.End(); }

 private:
  BellRecord& record_;
};

inline BellMaker BellRecord::Maker() {
  return [this](std::string application_name, std::string application_id) {
    const std::lock_guard lock(mutex_);
    ++bells_made_;
    ++bells_alive_;
    application_ = application_name + " " + application_id;
    return std::make_unique<RecordedBell>(*this);
  };
}

}  // namespace vortane::testing
