// Runs a scenario file against the game on the headless platform, one command per line.
#pragma once

#include <iosfwd>
#include <string>

namespace scenario {

struct Options {
  std::string file;
  std::string storageDir;  // empty: a fresh temporary directory, removed afterwards
  std::string assetDir;    // where art/ and sounds/ are
};

// Returns the exit status: 0 at the end of the file, 1 at the first failed expectation, 2 on a
// malformed line or an unknown view.
int run(const Options& options, std::ostream& out);

}  // namespace scenario
