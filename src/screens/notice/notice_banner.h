// The notice over every screen: what can cost the player progress, in plain words. While saves
// fail, the reason, and a new try every minute; after a start that met a save file it could not
// use, where that file was kept.
#pragma once

#include <string>

#include "persistence/save_file.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "state/session.h"

namespace sprout {

// How many characters surely fit on one line of a text field of the art: its width over the
// widest advance that the characters of a path have on average in the game's font (digits, most
// letters and the punctuation of a path are at most 0.64 of the size, 0.7 in bold).
std::size_t charsThatFit(const rt::Placement& field);

// A path of at most `most` characters (UTF-8 code points): as it is when it fits (or when most is
// 0); else with the middle of its folder left out for a "…", the file name whole; and when even
// the file name does not fit, "…" and the end of it.
std::string fitPath(const std::string& path, std::size_t most);

class NoticeBanner {
 public:
  NoticeBanner(rt::Runtime& runtime, const Session& run, SaveFile& save)
      : rt_(runtime), run_(run), save_(save) {}

  // Watches the save file from now on, on every screen (a frame handler that stays bound).
  void start();

  static constexpr double kRetryMs = 60000;      // a failing save is tried again this often
  static constexpr double kKeptAsideMs = 20000;  // how long the note of a kept file shows

 private:
  void onFrame();
  void show(const std::string& line1, const std::string& line2);

  rt::Runtime& rt_;
  const Session& run_;
  SaveFile& save_;
  std::string line1_, line2_;  // what the banner shows, "" when hidden
  bool failureSeen_ = false;   // the failing save has been told
  double lastTry_ = 0;         // when a save was last tried while failing (ms)
  bool keptAsideTold_ = false;
  double keptAsideShownAt_ = -1;
};

}  // namespace sprout
