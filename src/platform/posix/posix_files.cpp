// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// POSIX file operations: whole-file reads and the steps of a safe file replacement.
#include "platform/posix/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace platform {

PosixFiles::~PosixFiles() {
  for (auto& [path, fd] : held_) ::close(fd);
}

bool PosixFiles::failed() { return fail(errno); }

bool PosixFiles::exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int openRegularForReading(const std::string& path) {
  int fd =
      retryInterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  return fd;
}

bool readAll(int fd, std::string& out) {
  out.clear();
  char buf[65536];
  for (;;) {
    ssize_t n = retryInterrupted([&] { return ::read(fd, buf, sizeof buf); });
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buf, static_cast<std::size_t>(n));
  }
}

bool writeAll(int fd, const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    ssize_t n = retryInterrupted([&] { return ::write(fd, data + done, size - done); });
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool PosixFiles::readFile(const std::string& path, std::string& out) {
  out.clear();
  int fd = openRegularForReading(path);
  if (fd < 0) return failed();
  bool ok = readAll(fd, out) || failed();
  ::close(fd);
  return ok;
}

// The new file is locked (flock) at once, and a second descriptor keeps the lock after the
// caller's close, up to the rename or removal: a copy of the game that starts meanwhile and
// clears the leftovers of crashed saves sees that this one is still being written.
int PosixFiles::createUnique(std::string& path) {
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return failFd(errno);
  path = name.data();
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    int holder = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (holder >= 0) held_[path] = holder;
  }
  return fd;
}

long PosixFiles::writeSome(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

// Like writeAll, through writeSome.
bool PosixFiles::write(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    long n =
        retryInterrupted([&] { return writeSome(fd, bytes.data() + done, bytes.size() - done); });
    if (n < 0) return failed();
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool PosixFiles::sync(int fd) {
  return retryInterrupted([fd] { return ::fsync(fd); }) == 0 || failed();
}

bool PosixFiles::close(int fd) { return ::close(fd) == 0 || failed(); }

bool PosixFiles::rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return failed();
  release(from);
  return true;
}

bool PosixFiles::syncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed();
  bool ok = ::fsync(fd) == 0 || failed();
  ::close(fd);
  return ok;
}

bool PosixFiles::remove(const std::string& path) {
  bool ok = ::unlink(path.c_str()) == 0 || failed();
  release(path);
  return ok;
}

void PosixFiles::release(const std::string& path) {
  auto it = held_.find(path);
  if (it == held_.end()) return;
  ::close(it->second);
  held_.erase(it);
}

bool PosixFiles::listDirectory(const std::string& dir, std::vector<std::string>& names) {
  names.clear();
  DIR* d = ::opendir(dir.c_str());
  if (!d) return failed();
  for (;;) {
    errno = 0;
    dirent* e = ::readdir(d);
    if (!e) break;
    std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  bool ok = errno == 0 || failed();
  ::closedir(d);
  return ok;
}

bool PosixFiles::removeAbandoned(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failed();
  struct stat st;
  bool ok = true;
  if (::fstat(fd, &st) != 0) {
    ok = failed();
  } else if (!S_ISREG(st.st_mode)) {
    ok = fail(EISDIR);  // not a file this game makes: left alone
  } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ok = fail(EBUSY);  // a save of a running copy is writing it
  } else {
    // Remove the name only while it still is this file: its writer may have just renamed it.
    struct stat now;
    bool named = ::lstat(path.c_str(), &now) == 0;
    if (named && (now.st_dev != st.st_dev || now.st_ino != st.st_ino))
      ok = fail(ENOENT);
    else if (!named || ::unlink(path.c_str()) != 0)
      ok = failed();
  }
  ::close(fd);
  return ok;
}

namespace {

// A path reached through links, with its folder written without links, "." or "..", so that
// what the game reports reads plainly; as it is when the folder cannot be resolved.
std::string tidy(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  char* real = ::realpath(folder.c_str(), nullptr);
  if (!real) return path;
  std::string out = real;
  ::free(real);
  return (out == "/" ? "" : out) + path.substr(slash);
}

}  // namespace

std::string PosixFiles::resolveLink(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return hops ? tidy(at) : at;
    char buf[PATH_MAX];
    ssize_t n = ::readlink(at.c_str(), buf, sizeof buf);
    if (n < 0) {
      failed();
      return at;
    }
    if (static_cast<std::size_t>(n) >= sizeof buf) {
      fail(ENAMETOOLONG);
      return at;
    }
    std::string to(buf, static_cast<std::size_t>(n));
    if (to.empty() || to[0] == '/') {
      at = to;
    } else {
      std::size_t slash = at.rfind('/');
      at = (slash == std::string::npos ? std::string() : at.substr(0, slash + 1)).append(to);
    }
  }
  fail(ELOOP);
  return path;
}

bool makeDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::string cur;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || (path[i] == '/' && i > 0)) {
      cur = path.substr(0, i);
      if (::mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform
