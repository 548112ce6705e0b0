// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The Game: owns the game state, the sound bank, the save file and the screens, and wires the
// screens to the positions of the main timeline by their names.
#pragma once

#include <functional>
#include <string>

#include "audio/sound_bank.h"
#include "audio/sound_level.h"
#include "persistence/lifecycle.h"
#include "persistence/save_file.h"
#include "runtime/runtime.h"
#include "screens/book/book_screen.h"
#include "screens/book/help_screen.h"
#include "screens/clear/clear_sequence.h"
#include "screens/council/council.h"
#include "screens/main/main_screen.h"
#include "screens/notice/notice_banner.h"
#include "screens/title/title_screen.h"
#include "state/game_state.h"

namespace sprout {

class Game {
 public:
  explicit Game(rt::Runtime& runtime);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Registers the entry actions of the timeline and starts at its first position.
  void start();
  // The window is closed: the game saves, and true says the program ends now. When that save
  // fails the game goes on as it was instead (false), and the notice asks whether to quit
  // without saving (the runtime's endRequested then) or keep playing.
  bool closeWindow();
  // The program may end here without another word (a page going away, which may yet come back):
  // the game saves as at the quit and goes on from the state before, as closeWindow does when
  // its save fails, asking nothing.
  void saveAsAtQuit();
  // The system asks the program to end (a signal), with no one to ask: the game saves, and the
  // report says how the program ends.
  QuitReport quit();

  // For the scenario runner, the tests and the benchmarks.
  GameState& state() { return s_; }
  SaveFile& saveFile() { return save_; }
  MainScreen& mainScreen() { return main_; }

 private:
  // The sound level for a moment over the screen shown, after a key changed it.
  void showSoundLevel();
  void arriveLoading();
  void arriveBoot();
  // The save on the way out; false when it failed.
  bool saveAtQuit();
  // Binds a screen's entry actions, after which its look is shown on the stage; the same look is
  // the one its pictures drawn ahead of an arrival are drawn with.
  void arriveWithLook(const std::string& screen, std::function<void()> enter,
                      std::function<void(const rt::Runtime::ViewFinder&)> look);

  rt::Runtime& rt_;
  GameState s_;
  SoundBank sound_;
  SoundLevel level_;
  SaveFile save_;
  Lifecycle lifecycle_;
  TitleScreen title_;
  MainScreen main_;
  Council council_;
  BookScreen book_;
  HelpScreen help_;
  ClearSequence clear_;
  NoticeBanner notice_;
};

}  // namespace sprout
