// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// One running game per data folder: an advisory lock on the data folder itself, taken without
// waiting at start-up and held until the process ends. The kernel drops the lock when the
// process dies in any way, so a copy that was killed never keeps the next one from starting.
#pragma once

#include <string>

namespace platform {

class InstanceLock {
 public:
  enum class State {
    Held,         // this object holds the lock
    HeldByOther,  // another open of the folder (or of the lock file) holds it: another copy runs
    Unavailable,  // the folder cannot be opened or locked for some other reason
  };

  // The lock file of the versions that locked a file in the folder: still locked beside the
  // folder when it is a plain file, so that such a version and this one see each other.
  static constexpr const char* kFileName = "sprout-academy.lock";

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Tries once to lock FOLDER. Whatever stands at FOLDER/sprout-academy.lock cannot stand in
  // for the folder's lock: that name is only opened without following links, locked as well
  // when it is a plain file, made when it is missing and the folder can be written, and
  // otherwise left alone. An empty or missing folder, or one that is no folder, is Unavailable.
  static InstanceLock take(const std::string& folder);

  State state() const { return state_; }
  // The folder locked; for Unavailable, also what went wrong.
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

  // Gives the lock up now (the destructor does it too).
  void release();

 private:
  void close();

  int fd_ = -1;      // the folder
  int fileFd_ = -1;  // the lock file, when there is a plain one
  State state_ = State::Unavailable;
  std::string path_;
  std::string problem_;
};

}  // namespace platform
