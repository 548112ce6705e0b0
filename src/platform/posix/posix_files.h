// File operations on a POSIX file system, shared by the desktop and the headless platforms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace platform {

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
