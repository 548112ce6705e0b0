// Reading and writing the settings file.
#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/posix/posix_files.h"

namespace platform {

namespace {

constexpr std::size_t kMostBytes = 64 * 1024;  // a settings file is a few lines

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
  for (const auto& [name, value] : values_) text += name + "=" + value + "\n";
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

namespace {

// The whole number that text is and nothing else (no sign but a leading '-', no spaces).
bool wholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && at == end;
}

// A number setting within [low, high]: true with its value; false when it is not set, and also,
// with a debug line, when it is set to anything else.
bool readNumber(const rt::Settings& settings, const rt::Log& log, const char* name, int low,
                int high, int& out) {
  std::string text = settings.get(name);
  if (text.empty()) return false;
  int value = 0;
  if (!wholeNumber(text, value) || value < low || value > high) {
    log(std::string("設定無視 ") + name + "=" + text);
    return false;
  }
  out = value;
  return true;
}

int centred(int start, int room, int size) { return start + (room - size) / 2; }

bool holds(const DesktopBox& display, int w, int h) { return w <= display.w && h <= display.h; }

bool contains(const DesktopBox& d, int x, int y) {
  return x >= d.x && x < d.x + d.w && y >= d.y && y < d.y + d.h;
}

}  // namespace

WindowSettings readWindowSettings(const rt::Settings& settings, const rt::Log& log) {
  WindowSettings w;
  using W = WindowSettings;
  readNumber(settings, log, kWindowWidth, W::kMinWidth, W::kMaxSide, w.width);
  readNumber(settings, log, kWindowHeight, W::kMinHeight, W::kMaxSide, w.height);
  int x = 0, y = 0;
  // Both read, so that each bad value has its line.
  bool hasX = readNumber(settings, log, kWindowX, -W::kMostPlace, W::kMostPlace, x);
  bool hasY = readNumber(settings, log, kWindowY, -W::kMostPlace, W::kMostPlace, y);
  if (hasX && hasY) {
    w.placed = true;
    w.x = x;
    w.y = y;
  }
  int full = 0;
  if (readNumber(settings, log, kWindowFullscreen, 0, 1, full)) w.fullscreen = full == 1;
  return w;
}

std::map<std::string, std::string> windowSettingsValues(const WindowSettings& window) {
  std::map<std::string, std::string> values{
      {kWindowWidth, std::to_string(window.width)},
      {kWindowHeight, std::to_string(window.height)},
      {kWindowFullscreen, window.fullscreen ? "1" : "0"},
  };
  if (window.placed) {
    values[kWindowX] = std::to_string(window.x);
    values[kWindowY] = std::to_string(window.y);
  }
  return values;
}

WindowPlace placeWindow(const WindowSettings& window, const std::vector<DesktopBox>& displays) {
  WindowPlace place;
  place.box = {window.x, window.y, window.width, window.height};
  if (displays.empty()) return place;
  int w = window.width, h = window.height;
  auto centreOn = [&](int index, int width, int height) {
    const DesktopBox& d = displays[static_cast<std::size_t>(index)];
    place.display = index;
    place.box = {centred(d.x, d.w, width), centred(d.y, d.h, height), width, height};
    return place;
  };
  if (window.placed) {
    for (std::size_t i = 0; i < displays.size(); ++i) {
      const DesktopBox& d = displays[i];
      if (!contains(d, window.x + w / 2, window.y + h / 2)) continue;
      if (!holds(d, w, h)) break;  // its own display has no room for it now
      place.display = static_cast<int>(i);
      place.box.x = std::clamp(window.x, d.x, d.x + d.w - w);
      place.box.y = std::clamp(window.y, d.y, d.y + d.h - h);
      return place;
    }
  }
  for (std::size_t i = 0; i < displays.size(); ++i) {
    if (holds(displays[i], w, h)) return centreOn(static_cast<int>(i), w, h);
  }
  std::size_t largest = 0;
  for (std::size_t i = 1; i < displays.size(); ++i) {
    const DesktopBox& d = displays[i];
    const DesktopBox& best = displays[largest];
    if (static_cast<long long>(d.w) * d.h > static_cast<long long>(best.w) * best.h) largest = i;
  }
  const DesktopBox& d = displays[largest];
  if (d.w <= 0 || d.h <= 0) return place;  // no display could be read
  return centreOn(static_cast<int>(largest), std::min(w, d.w), std::min(h, d.h));
}

}  // namespace platform
