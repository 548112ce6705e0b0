// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The catch-up: the seconds spent away, replayed in one frame after a save-file read completed.
#pragma once

#include "simulation/growth.h"

namespace sprout {

// What one catch-up did, counted from the plots and the item before and after it.
struct CatchUpReport {
  double awaySeconds = 0;   // the time away it stood for (not shortened by the replay's bounds)
  int sprouted = 0;         // empty plots that came to hold a student
  int withered = 0;         // students that withered
  bool runEnded = false;    // the run's deadline fell within the time away
  bool itemRanOut = false;  // the item in force at the start ran out
};

// Runs the catch-up when a read has completed since (a CompletedRead awaiting it): the sprouting
// seconds, then the withering ones; true when one ran (the frame's other work is then skipped),
// with what it did in the report when one is given.
bool catchUpIfPending(Growth& g, CatchUpReport* report = nullptr);
// Replays whole seconds with the sprout rule, stopping once every plot holds a kind.
void replaySprouting(Growth& g, double seconds);
// Replays whole seconds with the wither rule, stopping once every plot is empty or withered.
void replayWithering(Growth& g, double seconds);

}  // namespace sprout
