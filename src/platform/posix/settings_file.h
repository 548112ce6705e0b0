// The player's settings in a small text file of their own ("name=value" lines) in the per-user
// configuration folder, apart from the save: the sound level and the window.
#pragma once

#include <map>
#include <string>
#include <vector>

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

// The window as the settings keep it: its size and the place of its frame while it is a window
// (kept while it is fullscreen too, so that leaving fullscreen gives it back), and whether it is
// fullscreen. Sizes are those of the inside of the window, in screen pixels.
struct WindowSettings {
  static constexpr int kDefaultWidth = 960, kDefaultHeight = 640;  // the stage's own size
  static constexpr int kMinWidth = 240, kMinHeight = 160;          // a quarter of it
  static constexpr int kMaxSide = 16384;
  static constexpr int kMostPlace = 32767;  // the X server's coordinates are 16 bits

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  bool placed = false;  // x and y are known
  int x = 0, y = 0;     // the top-left corner of the frame, in desktop coordinates
  bool fullscreen = false;

  bool operator==(const WindowSettings&) const = default;
};

// The names in the settings file.
inline constexpr const char* kWindowWidth = "window_width";
inline constexpr const char* kWindowHeight = "window_height";
inline constexpr const char* kWindowX = "window_x";
inline constexpr const char* kWindowY = "window_y";
inline constexpr const char* kWindowFullscreen = "window_fullscreen";

// The window settings kept in settings. A value that is not a whole number in its range (sizes
// kMinWidth/kMinHeight to kMaxSide, places within +-kMostPlace) or a fullscreen that is not 0 or 1
// is ignored with one debug line ("設定無視 NAME=VALUE"), and the default is used in its place. The
// place counts only when both of its values do.
WindowSettings readWindowSettings(const rt::Settings& settings, const rt::Log& log);
// The values to keep for a window (the place only when it is known).
std::map<std::string, std::string> windowSettingsValues(const WindowSettings& window);

// A rectangle on the desktop.
struct DesktopBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const DesktopBox&) const = default;
};
struct WindowPlace {
  int display = -1;  // the index in the list given to placeWindow, -1 when it was empty
  DesktopBox box;    // the inside of the window (its frame's corner at box.x, box.y)
};
// Where a window of these settings opens, given the usable area of each display there is now:
// at its own place when that lies on a display (the one holding the centre of the window) with
// room for it, moved inside that display when it sticks out; otherwise centred on the first
// display with room for the size; with none, shrunk to fit the largest display and centred there.
// Never bigger than the display it opens on. With no displays the size alone is kept.
WindowPlace placeWindow(const WindowSettings& window, const std::vector<DesktopBox>& displays);

}  // namespace platform
