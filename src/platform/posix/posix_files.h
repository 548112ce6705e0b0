// File operations on a POSIX file system, shared by the desktop and the headless platforms.
#pragma once

#include "runtime/services.h"

namespace platform {

class PosixFiles : public rt::FileSystem {
 public:
  bool exists(const std::string& path) override;
  bool readFile(const std::string& path, std::string& out) override;
  int openForWrite(const std::string& path) override;
  bool write(int fd, const std::string& bytes) override;
  bool sync(int fd) override;
  bool close(int fd) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool syncDirectory(const std::string& dir) override;
  bool remove(const std::string& path) override;
};

// Creates a directory and its parents (mode 0700 for the ones it makes); true when it exists.
bool makeDirectories(const std::string& path);

}  // namespace platform
