// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Reading and writing the settings file.
#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/posix/posix_files.h"

namespace platform {

namespace {

constexpr std::size_t kMostBytes = std::size_t{64} * 1024;  // a settings file is a few lines

// A name or a value that the file can hold on one line of its own.
bool storable(const std::string& text) {
  return text.find('\n') == std::string::npos && text.find('\r') == std::string::npos;
}

// "/x/y/a.txt" gives "/x/y", "/a.txt" gives "/", and a bare "a.txt" gives ".", so the result can
// be handed to stat or mkdir as it is.
std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string because(int error) { return std::string(" (") + std::strerror(error) + ")"; }

}  // namespace

std::string configDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/sprout-academy";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/sprout-academy";
  return "";
}

// With an empty path nothing is read and write() refuses, so the values live in memory only.
SettingsFile::SettingsFile(std::string path, rt::DebugLog* log)
    : path_(std::move(path)), log_(log) {
  if (!path_.empty()) read();
}

void SettingsFile::note(const std::string& what) {
  if (log_ && log_->enabled()) log_->line(kWarning + what);
}

void SettingsFile::read() {
  PosixFiles files;
  // For a path that is no link this returns the path itself, so target_ == path_ later stands for
  // "not reached through a link", both below and in write().
  target_ = files.resolveLink(path_);
  int fd = openRegularForReading(target_);
  if (fd < 0) {
    // Saved first, because the stat and lstat calls below may change errno before the message is
    // made.
    int error = errno;
    const bool linked = target_ != path_;
    // Nothing saved yet, or a link to a file not yet made: the first change makes it.
    if (error == ENOENT && (linked ? isFolder(folderOf(target_)) : !isLink(path_))) return;
    // ENOENT gets this far when a link leads into a folder that does not exist. Errors outside
    // this list, such as EACCES, may hide real settings, so they mark the file unreadable and
    // write() moves it aside first.
    if (error == EISDIR || error == EINVAL || error == ENXIO || error == ENOENT ||
        error == ENOTDIR || error == ELOOP) {
      leftAlone_ = true;
      note("not a file, left alone; the defaults are used: " + path_ + because(error));
    } else {
      unreadable_ = true;
      note("cannot be read; the defaults are used: " + path_ + because(error));
    }
    return;
  }
  std::string text;
  bool ok = readAll(fd, text);
  int error = errno;
  ::close(fd);
  if (!ok) {
    unreadable_ = true;
    note("cannot be read; the defaults are used: " + path_ + because(error));
    return;
  }
  // Exactly 65536 bytes still pass; one more is refused.
  if (text.size() > kMostBytes) {  // not a file this game wrote
    unreadable_ = true;
    note("too large to be settings; the defaults are used: " + path_);
    return;
  }
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t eq = line.find('=');
    // The first '=' ends the name: "a=b=c" gives name "a" and value "b=c", while "=x" is skipped.
    // Skipped lines, the '#' ones included, are not remembered, so the next write() drops them
    // from the file.
    if (eq == 0 || eq == std::string::npos || line[0] == '#') continue;
    // When a name stands twice, the later line wins.
    values_[line.substr(0, eq)] = line.substr(eq + 1);
  }
}

// A name never stored and one stored with an empty value both give "".
std::string SettingsFile::get(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? "" : it->second;
}

// False means either refused or unchanged, and the callers then write nothing. A name may not
// contain '=', since read() would cut it there; a value may.
bool SettingsFile::keep(const std::string& name, const std::string& value) {
  if (name.empty() || name.find('=') != std::string::npos || !storable(name) || !storable(value))
    return false;
  auto it = values_.find(name);
  if (it != values_.end() && it->second == value) return false;
  values_[name] = value;
  return true;
}

void SettingsFile::set(const std::string& name, const std::string& value) {
  // After a failed write, setting the same value again does not retry, because keep() sees no
  // change. The next value that differs writes them all, the earlier one included.
  if (keep(name, value)) lastWriteOk_ = write();
}

void SettingsFile::set(const std::map<std::string, std::string>& values) {
  bool changed = false;
  // keep() stands before the ||, since the other way round the first change would stop later
  // values from being kept.
  for (const auto& [name, value] : values) changed = keep(name, value) || changed;
  if (changed) lastWriteOk_ = write();
}

// Renames the file that could not be read to <file>.unreadable-<ms now>, beside it.
bool SettingsFile::keepAside() {
  using std::chrono::milliseconds;
  auto now =
      std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::string aside;
  // A taken name moves the number on by one: if 1000 exists, 1001 is tried. lstat counts a
  // dangling link as taken too.
  for (int tries = 0; tries < 100; ++tries, ++now) {
    aside = target_ + ".unreadable-" + std::to_string(now);
    struct stat st;
    if (::lstat(aside.c_str(), &st) != 0) break;
  }
  if (::rename(target_.c_str(), aside.c_str()) != 0) {
    if (errno == ENOENT) return true;  // gone meanwhile: nothing to keep
    note("not written: the unreadable file cannot be kept aside: " + path_ + because(errno));
    return false;
  }
  std::size_t slash = aside.rfind('/');
  note("the unreadable file was kept as " + aside.substr(slash + 1));
  return true;
}

bool SettingsFile::write() {
  if (path_.empty() || leftAlone_) return false;
  if (unreadable_) {
    // The flag is cleared only after the move worked, so a failed move is tried again at the next
    // write.
    if (!keepAside()) return false;
    unreadable_ = false;
  }
  // A link's target is in a folder that exists (checked at the read); the game's own folder is
  // made when it is missing.
  const std::string folder = folderOf(target_);
  if (target_ == path_ && !makeDirectories(folder)) {
    note("not written: the folder cannot be made: " + folder + because(errno));
    return false;
  }
  std::string text;
  for (const auto& [name, value] : values_)
    text.append(name).append("=").append(value).append("\n");
  // Made in the target's own folder, because rename cannot cross file systems. mkostemp fills in
  // the X's in place, so temp then holds the real name.
  std::string temp = target_ + ".tmp-XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    note("not written: the folder cannot be written: " + folder + because(errno));
    return false;
  }
  const char* failed = nullptr;
  // The bytes are synced before the rename, so the settings' name does not come to point at data
  // not yet on disk.
  if (!writeAll(fd, text.data(), text.size()))
    failed = "write";
  else if (retryInterrupted([fd] { return ::fsync(fd); }) != 0)
    failed = "sync";
  // close may change errno, and the first failure is the one to report.
  int error = errno;
  if (::close(fd) != 0 && !failed) {
    failed = "close";
    error = errno;
  }
  if (!failed && ::rename(temp.c_str(), target_.c_str()) != 0) {
    failed = "rename";
    error = errno;
  }
  // The target has not been touched on this path; only the temporary file has to go.
  if (failed) {
    ::unlink(temp.c_str());
    note(std::string("not written: ") + failed + " failed: " + path_ + because(error));
    return false;
  }
  return true;
}

}  // namespace platform
