// Reading and writing the settings file.
#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/posix/posix_files.h"

namespace platform {

namespace {

constexpr std::size_t kMostBytes = std::size_t{64} * 1024;  // a settings file is a few lines

// A name or a value that the file can hold on one line of its own.
bool storable(const std::string& text) {
  return text.find('\n') == std::string::npos && text.find('\r') == std::string::npos;
}

}  // namespace

std::string configDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/sprout-academy";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config/sprout-academy";
  return "";
}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::string text(kMostBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMostBytes) return;  // not a file this game wrote
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t eq = line.find('=');
    if (eq == 0 || eq == std::string::npos || line[0] == '#') continue;
    values_[line.substr(0, eq)] = line.substr(eq + 1);
  }
}

std::string SettingsFile::get(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? "" : it->second;
}

bool SettingsFile::keep(const std::string& name, const std::string& value) {
  if (name.empty() || name.find('=') != std::string::npos || !storable(name) || !storable(value))
    return false;
  auto it = values_.find(name);
  if (it != values_.end() && it->second == value) return false;
  values_[name] = value;
  return true;
}

void SettingsFile::set(const std::string& name, const std::string& value) {
  if (keep(name, value)) lastWriteOk_ = write();
}

void SettingsFile::set(const std::map<std::string, std::string>& values) {
  bool changed = false;
  for (const auto& [name, value] : values) changed = keep(name, value) || changed;
  if (changed) lastWriteOk_ = write();
}

bool SettingsFile::write() const {
  if (path_.empty()) return false;
  std::size_t slash = path_.rfind('/');
  if (slash != std::string::npos && slash > 0 && !makeDirectories(path_.substr(0, slash)))
    return false;
  std::string text;
  for (const auto& [name, value] : values_)
    text.append(name).append("=").append(value).append("\n");
  std::string temp = path_ + ".tmp-XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path_.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace platform
