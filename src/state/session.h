// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The values of one run of the program that are never saved: the odds, the time-away split, the
// flags of the main screen's loops, and the state of the pages and the purchase dialog.
#pragma once

#include <cstdint>

#include "state/value.h"

namespace sprout {

// Hand-offs from one part of the game to another, each a named state. The scenario language reads
// and writes them under the names of the numeric flags they once were (GameState::fields), as the
// numbers the enumerators keep.

// A save-file read has completed: the main screen's next frame replays the time away in its
// catch-up (haneiflg: 0 None, 1 AwaitingCatchUp).
enum class CompletedRead : std::int32_t { None = 0, AwaitingCatchUp = 1 };

// The council's visit hands its purchases to the main screen: the hub's way back makes the commit
// due, and the main screen makes it at its next live second, or first thing on a new way in to the
// council before that (gamenflg: 0 None, 1 Done, 2 Due).
enum class CouncilCommit : std::int32_t { None = 0, Done = 1, Due = 2 };

// The sweep over the plots: held from a press on the stage to its release, presses counting from
// the first arrival at the main screen on (mousedownflg: 0 Idle, 1 Held).
enum class Sweep : std::int32_t { Idle = 0, Held = 1 };

// The comments name each field as the scenario language calls it (GameState::fields).
struct Session {
  Value splitAt;  // timkidou: the time of the last split (ms since the epoch)
  // loop1, loop2: the seconds to replay before and after the deadline.
  Value sproutSeconds, witherSeconds;
  // hasseikakuritu, karerukakuritu: the sprouting and withering denominators.
  Value sproutOdds, witherOdds;
  bool oddsSet = false;  // computed for a run since the program started
  CompletedRead completedRead = CompletedRead::None;
  Value inBackground;  // kaitenflg: the game is in the background
  CouncilCommit councilCommit = CouncilCommit::None;
  Sweep sweep = Sweep::Idle;
  // The council's staged copy is open: taken on the way in and not committed yet.
  bool stagedOpen = false;
  // Points pulled while the copy is open (after the return, before the commit): the commit keeps
  // them on top of the staged points.
  double pointsSinceReturn = 0;
  // The visit bought an item: the commit puts it in force fresh. Otherwise the live item stays,
  // with the uses counted (or its expiry) since the return.
  bool itemBought = false;
  // The next catch-up replays a time the game was away (a start, or a return to the foreground),
  // not the time another screen showed: the player is welcomed back with what it did.
  bool backFromAway = false;

  void setDefaults();
};

// The pages' and the purchase dialog's state.
struct ScreenState {
  Value dialogState;  // sentaku: the purchase dialog's state
  // tmp, tmp2 .. tmp5: the offer picked on each council page.
  Value secretaryPick, instructorPick, facilityPick, roomChiefPick, itemPick;
  Value bookPage, bookEntry;  // imanopage, imanobangou: the book's page and entry
  Value helpPage;             // imanokaisetu: the help page

  void setDefaults();
};

}  // namespace sprout
