// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Moving a garden between copies of the game (the desktop's and the browser's): the save as the
// game would read it, written to a file of the player's; and such a file, checked as a save
// first, put in place of the save, the save before it kept aside beside it.
#pragma once

#include <string>

#include "runtime/services.h"

namespace sprout {

struct TransferResult {
  bool ok = false;
  std::string message;  // what happened, in plain words, for the player
};

// The save of the storage folder (through a link, or its newest ".new-" file, as the game reads
// it) written to the file named, whole, replacing it safely.
TransferResult exportSave(rt::FileSystem& files, rt::EventQueue& queue, const std::string& storage,
                          const std::string& to);

// The file named, when it reads as a save, saved as the game's progress (its own stamps kept, so
// that the next start replays its time away). The save it replaces is first copied to
// "userdata.txt.before-import-<ms>" beside it. The caller makes sure no game runs on the folder.
TransferResult importSave(rt::FileSystem& files, rt::EventQueue& queue, const std::string& storage,
                          const std::string& from, double nowMs);

}  // namespace sprout
