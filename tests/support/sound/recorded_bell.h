#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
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
  void Release() {
    const std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
  }

  // Waits until this many bells have begun to play, or patience runs out; gives whether they did.
  bool WaitForBells(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return themes_.size() >= count; });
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

 private:
  class RecordedBell;

  bool Play(const std::string& theme) {
    std::unique_lock lock(mutex_);
    themes_.push_back(theme);
    changed_.notify_all();
    changed_.wait(lock, [&] { return !held_; });
    return plays_;
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool plays_ = true;
  bool held_ = false;
  int bells_made_ = 0;
  std::string application_;
  std::vector<std::string> themes_;
};

class BellRecord::RecordedBell final : public Bell {
 public:
  explicit RecordedBell(BellRecord& record) : record_(record) {}
  bool Play(const std::string& theme) override { return record_.Play(theme); }

 private:
  BellRecord& record_;
};

inline BellMaker BellRecord::Maker() {
  return [this](std::string application_name, std::string application_id) {
    const std::lock_guard lock(mutex_);
    ++bells_made_;
    application_ = application_name + " " + application_id;
    return std::make_unique<RecordedBell>(*this);
  };
}

}  // namespace vortane::testing
