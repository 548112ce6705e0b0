// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Runs a scenario file against the game on the headless platform, one command per line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace scenario {

struct Options {
  std::string file;
  std::string storageDir;  // empty: a fresh temporary directory, removed afterwards
  std::string assetDir;    // where art/ and sounds/ are
};

// Returns the exit status: 0 at the end of the file, 1 at the first failed expectation, 2 on a
// malformed line or an unknown view.
int run(const Options& options, std::ostream& out);

// The save text the game writes for a freshly started state (every default, the growth run's
// timing unset), with the value text of each "FIELD=TEXT" replaced by TEXT as it is. Returns an
// error message (a word that is no FIELD=TEXT, a field the file does not hold, a field given
// twice) or an empty string.
std::string saveText(const std::vector<std::string>& assignments, std::string& text);

// One line per scenario command: its name and what follows it.
void listCommands(std::ostream& out);

}  // namespace scenario
