// The values of one run of the program that are never saved: the odds, the time-away split, the
// flags of the main screen's loops, and the state of the pages and the purchase dialog.
#pragma once

#include "state/value.h"

namespace sprout {

// The comments name each field as the scenario language calls it (GameState::fields).
struct Session {
  Value splitAt;  // timkidou: the time of the last split (ms since the epoch)
  // loop1, loop2: the seconds to replay before and after the deadline.
  Value sproutSeconds, witherSeconds;
  // hasseikakuritu, karerukakuritu: the sprouting and withering denominators.
  Value sproutOdds, witherOdds;
  bool oddsSet = false;  // computed for a run since the program started
  Value catchUpDue;      // haneiflg: a save-file read completed: the catch-up is due
  Value inBackground;    // kaitenflg: the game is in the background
  Value councilCommit;   // gamenflg: 2 back from the council, the commit is due
  Value pointerHeld;     // mousedownflg: the mouse button is held on the stage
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
