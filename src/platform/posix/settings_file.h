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
  // Reads the file at path now; a missing, unreadable or odd file gives no values. Lines that
  // are not "name=value" are skipped.
  explicit SettingsFile(std::string path);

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

 private:
  bool write() const;
  bool keep(const std::string& name, const std::string& value);  // true when the value changed

  std::string path_;
  std::map<std::string, std::string> values_;
  bool lastWriteOk_ = true;
};

}  // namespace platform
