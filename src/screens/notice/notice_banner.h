// The notice over every screen: what can cost the player progress, in plain words. While saves
// fail, the reason, and a new try every minute; after a start that met a save file it could not
// use, where that file was kept.
#pragma once

#include <string>

#include "persistence/save_file.h"
#include "runtime/runtime.h"
#include "state/session.h"

namespace sprout {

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
