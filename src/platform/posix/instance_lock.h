// One running game per data folder: an advisory lock on a file in the folder, taken without
// waiting at start-up and held until the process ends. The kernel drops the lock when the
// process dies in any way, so a copy that was killed never keeps the next one from starting.
#pragma once

#include <string>

namespace platform {

class InstanceLock {
 public:
  enum class State {
    Held,         // this object holds the lock
    HeldByOther,  // another open of the lock file holds it: another copy is running
    Unavailable,  // the lock file cannot be opened or locked for some other reason
  };

  static constexpr const char* kFileName = "sprout-academy.lock";

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Tries once to lock FOLDER/sprout-academy.lock, creating the file when it is missing. A
  // folder where the file cannot be created but already exists (read-only) is still locked
  // through a read-only open. An empty folder is Unavailable.
  static InstanceLock take(const std::string& folder);

  State state() const { return state_; }
  // The lock file's path; for Unavailable, also what went wrong.
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

  // Gives the lock up now (the destructor does it too).
  void release();

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string path_;
  std::string problem_;
};

}  // namespace platform
