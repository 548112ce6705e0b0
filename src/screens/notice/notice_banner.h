// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The notice over every screen: what can cost the player progress, in plain words. While saves
// fail, the reason, and a new try every minute; after a start that met a save file it could not
// use, where that file was kept.
#pragma once

#include <string>

#include "audio/sound_bank.h"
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

// What a quit with no one to ask (on a signal) leaves to say: status 0 and no line when the
// progress was saved or nothing was due, else status 1 and a line for standard error naming the
// file and the reason in the notice's words.
struct QuitReport {
  int status = 0;
  std::string line;
};
QuitReport quitReport(const SaveProblem& problem, const std::string& file);

class NoticeBanner {
 public:
  NoticeBanner(rt::Runtime& runtime, const Session& run, SaveFile& save, SoundBank& sound)
      : rt_(runtime), run_(run), save_(save), sound_(sound) {}

  // Watches the save file from now on, on every screen (a frame handler that stays bound), and
  // binds the answers of the question.
  void start();

  // The window was closed and its save failed: the question under the notice asks whether to
  // quit without saving (the program ends: Runtime::requestEnd) or keep playing (the save is
  // tried again at once, then every minute as ever). A save that works meanwhile takes the
  // question away.
  void askAtQuit();
  bool asking() const { return rt_.noticeQuestionShown(); }

  static constexpr double kRetryMs = 60000;      // a failing save is tried again this often
  static constexpr double kKeptAsideMs = 20000;  // how long the note of a kept file shows

 private:
  void onFrame();
  void show(const std::string& line1, const std::string& line2);
  // A save now, as the minute's new try makes it.
  void trySave();
  void quitWithoutSaving();
  void keepPlaying();

  rt::Runtime& rt_;
  const Session& run_;
  SaveFile& save_;
  SoundBank& sound_;
  std::string line1_, line2_;  // what the banner shows, "" when hidden
  bool failureSeen_ = false;   // the failing save has been told
  double lastTry_ = 0;         // when a save was last tried while failing (ms)
  bool keptAsideTold_ = false;
  double keptAsideShownAt_ = -1;
};

}  // namespace sprout
