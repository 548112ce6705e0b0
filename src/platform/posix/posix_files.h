// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// File operations on a POSIX file system, shared by the desktop and the headless platforms.
#pragma once

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace platform {

// A system call that an EINTR cut short is tried again, but only so often in a row: a call that
// signals keep interrupting fails with EINTR like any other failure.
constexpr int kMostInterruptions = 8;

template <class Call>
auto retryInterrupted(Call call) {
  auto result = call();
  for (int interrupted = 1; result < 0 && errno == EINTR && interrupted < kMostInterruptions;
       ++interrupted)
    result = call();
  return result;
}

// Opens a file for reading without waiting for anything (a pipe's writer, a device) and checks
// that it is a regular file before a byte is read: -1 with errno set otherwise (EISDIR for a
// folder, EINVAL for a pipe, a device or a socket).
int openRegularForReading(const std::string& path);

// Reads all of an open file; false with errno set when a read fails.
bool readAll(int fd, std::string& out);

// Writes all the bytes to an open file; false with errno set when a write fails.
bool writeAll(int fd, const char* data, std::size_t size);

class PosixFiles : public rt::FileSystem {
 public:
  PosixFiles() = default;
  PosixFiles(const PosixFiles&) = delete;
  PosixFiles& operator=(const PosixFiles&) = delete;
  ~PosixFiles() override;

  bool exists(const std::string& path) override;
  bool readFile(const std::string& path, std::string& out) override;
  int createUnique(std::string& path) override;
  bool write(int fd, const std::string& bytes) override;
  bool sync(int fd) override;
  bool close(int fd) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool syncDirectory(const std::string& dir) override;
  bool remove(const std::string& path) override;
  bool listDirectory(const std::string& dir, std::vector<std::string>& names) override;
  bool removeAbandoned(const std::string& path) override;
  std::string resolveLink(const std::string& path) override;
  int lastError() const override { return error_; }

 protected:
  // One write(2) call; the fault-injecting files of the tests stand in for the system here.
  virtual long writeSome(int fd, const char* data, std::size_t size);

  // Records a failure with its errno and returns false (or -1), for the fault-injecting files.
  bool fail(int error) {
    error_ = error;
    return false;
  }
  int failFd(int error) {
    error_ = error;
    return -1;
  }

 private:
  bool failed();  // fail(errno)
  void release(const std::string& path);

  int error_ = 0;
  // The files made by createUnique that are not yet renamed or removed, each with a second
  // descriptor that holds its lock after the caller has closed its own.
  std::map<std::string, int> held_;
};

// Creates a directory and its parents (mode 0700 for the ones it makes); true when it exists.
bool makeDirectories(const std::string& path);

}  // namespace platform
