// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The player's settings in a small text file of their own ("name=value" lines) in the per-user
// configuration folder, apart from the save.
#pragma once

#include <map>
#include <string>

#include "runtime/services.h"

namespace platform {

// $XDG_CONFIG_HOME/sprout-academy, where XDG_CONFIG_HOME counts only when it is an absolute
// path; otherwise ~/.config/sprout-academy. "" when neither can be known (no HOME).
std::string configDirectory();

class SettingsFile : public rt::Settings {
 public:
  // Reads the file at path now, without waiting on anything that is not a regular file; a
  // missing, unreadable or odd file gives no values. Lines that are not "name=value" are skipped.
  // Every problem met is a debug line, to log.
  //   - A link stays a link: the file it points to is read and replaced.
  //   - A file that cannot be read is kept aside beside itself (settings.txt.unreadable-<ms>)
  //     before the first write, never written over.
  //   - Anything else at the path (a folder, a pipe, a device, a link to one of them or into a
  //     folder that does not exist) is left alone: no settings are written while it stands.
  explicit SettingsFile(std::string path, rt::DebugLog* log = nullptr);

  std::string get(const std::string& name) const override;
  // Keeps the value and writes the whole file again at once (a new file renamed over the old
  // one, so that a crash leaves the old settings or the new ones, never half of them). The
  // folder is made when missing. A failed write keeps the value for this run only. Nothing is
  // written when the value is the one kept already.
  void set(const std::string& name, const std::string& value) override;
  // Several values at once, in one write (none when every value is the one kept already). Names
  // and values that a line cannot hold are left out.
  void set(const std::map<std::string, std::string>& values);

  const std::string& path() const { return path_; }
  // Whether the last write worked (true before any).
  bool lastWriteOk() const { return lastWriteOk_; }

  static constexpr const char* kWarning = "設定警告 ";  // the start of this file's debug lines

 private:
  void read();
  bool write();
  bool keepAside();
  bool keep(const std::string& name, const std::string& value);  // true when the value changed
  void note(const std::string& what);

  std::string path_;
  std::string target_;  // the file read and replaced: path_ with its links followed
  std::map<std::string, std::string> values_;
  bool lastWriteOk_ = true;
  bool unreadable_ = false;  // the file there could not be read: keep it aside before a write
  bool leftAlone_ = false;   // what stands there is no file: never write
  rt::DebugLog* log_ = nullptr;
};

}  // namespace platform
