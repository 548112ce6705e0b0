// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The lock is a flock() on an open of the data folder (O_RDONLY | O_DIRECTORY): it belongs to
// that open, so a second open in the same process conflicts with it just as another process's
// does, and the descriptor is close-on-exec, so no program the game might start inherits it. No
// entry in the folder can stand in for the folder, so nothing put at a path of the game switches
// the rule off, and the lock makes no file anywhere.
#include "platform/posix/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/posix/posix_files.h"

namespace platform {

namespace {

std::string failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// 0 when locked, EWOULDBLOCK when another open holds it, another errno when it cannot be locked.
int lockOnce(int fd) {
  return retryInterrupted([fd] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0 ? 0 : errno;
}

// The lock file beside the folder's lock, opened only when it is (or can be made as) a plain
// file in the folder itself: never through a link, never a pipe or a device (O_NONBLOCK, and
// checked before use). -1 when there is no such file.
int openLockFile(const std::string& path) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = retryInterrupted([&] { return ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600); });
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = retryInterrupted([&] { return ::open(path.c_str(), O_RDONLY | flags); });
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

InstanceLock InstanceLock::take(const std::string& folder) {
  InstanceLock lock;
  if (folder.empty()) {
    lock.problem_ = "no data folder";
    return lock;
  }
  lock.path_ = folder;
  lock.fd_ =
      retryInterrupted([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (lock.fd_ < 0) {
    lock.problem_ = failure("cannot open the folder");
    return lock;
  }
  int error = lockOnce(lock.fd_);
  if (error == 0) {
    // A version that locks only the file may hold it; a file that cannot be had changes nothing.
    lock.fileFd_ = openLockFile(folder + "/" + kFileName);
    if (lock.fileFd_ >= 0) error = lockOnce(lock.fileFd_);
    if (error != 0 && error != EWOULDBLOCK) error = 0;
  }
  if (error == EWOULDBLOCK) {
    lock.close();
    lock.state_ = State::HeldByOther;
    return lock;
  }
  if (error != 0) {
    errno = error;
    lock.problem_ = failure("cannot lock the folder");
    lock.close();
    return lock;
  }
  lock.state_ = State::Held;
  return lock;
}

InstanceLock::~InstanceLock() { release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      fileFd_(std::exchange(other.fileFd_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      path_(std::move(other.path_)),
      problem_(std::move(other.problem_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
    fileFd_ = std::exchange(other.fileFd_, -1);
    state_ = std::exchange(other.state_, State::Unavailable);
    path_ = std::move(other.path_);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

void InstanceLock::close() {
  // Closing the only descriptor of an open drops its lock.
  if (fileFd_ >= 0) ::close(fileFd_);
  if (fd_ >= 0) ::close(fd_);
  fileFd_ = fd_ = -1;
}

void InstanceLock::release() {
  if (fd_ < 0) return;
  close();
  state_ = State::Unavailable;
  problem_ = "released";
}

}  // namespace platform
