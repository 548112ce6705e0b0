// The lock is a flock() on an open of the lock file: it belongs to that open, so a second open
// in the same process conflicts with it just as another process's does, and the descriptor is
// close-on-exec, so no program the game might start inherits it.
#include "platform/posix/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

std::string failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Opens the lock file for locking: read and write, created when missing; read-only when the
// folder or the file may not be written but the file is there.
int openLockFile(const std::string& path, std::string& problem) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = failure("cannot open");
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = "not a regular file";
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
  lock.path_ = folder + "/" + kFileName;
  int fd = openLockFile(lock.path_, lock.problem_);
  if (fd < 0) return lock;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    if (errno == EWOULDBLOCK) {
      lock.state_ = State::HeldByOther;
    } else {
      lock.problem_ = failure("cannot lock");
    }
    ::close(fd);
    return lock;
  }
  lock.fd_ = fd;
  lock.state_ = State::Held;
  return lock;
}

InstanceLock::~InstanceLock() { release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unavailable)),
      path_(std::move(other.path_)),
      problem_(std::move(other.problem_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Unavailable);
    path_ = std::move(other.path_);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

void InstanceLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor of the open drops its lock
  fd_ = -1;
  state_ = State::Unavailable;
  problem_ = "released";
}

}  // namespace platform
