// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// sprout-academy-scenario FILE [--storage DIR] [--assets DIR]: runs a scenario against the
// headless game. sprout-academy-scenario --print-save [FIELD=TEXT ...]: prints a save text.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "scenario_runner.h"

namespace {

// Serves as the command-line front of the scenario runner: it either prints a save text, prints
// the help, or fills the options and hands over to scenario::run, whose result becomes the exit
// status. The command list in the help comes from the runner's own table, so a new command shows
// up here by itself. Help that was asked for goes to stdout; after a wrong command line it goes to
// stderr with status 2.
void usage(std::ostream& out) {
  out << "usage: sprout-academy-scenario FILE [--storage DIR] [--assets DIR]\n"
         "       sprout-academy-scenario --print-save [FIELD=TEXT ...]\n"
         "\n"
         "Runs the scenario FILE against the game on the headless platform, one command per\n"
         "line (blank lines and lines starting with # are skipped). Exit status 0 at the end of\n"
         "the file, 1 at the first failed expectation, 2 on a malformed line.\n"
         "  --storage DIR  the storage directory (default: a fresh temporary one, removed after)\n"
         "  --assets DIR   where art/ and sounds/ are (default: assets beside the program)\n"
         "\n"
         "--print-save prints, without a newline at the end, the save text the game writes for a\n"
         "freshly started state (every default, the growth run's timing unset) with the value\n"
         "text of each FIELD replaced by TEXT as it is; status 2 for an unknown field.\n"
         "\n"
         "Commands:\n";
  scenario::listCommands(out);
  out << "\n"
         "savefile-with writes that same save text (defaults plus the given fields);\n"
         "expect-file-with expects the save file to hold exactly that text. savefile TEXT and\n"
         "expect-file TEXT take the whole text.\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--print-save") {
    std::string text;
    std::string err = scenario::saveText(std::vector<std::string>(argv + 2, argv + argc), text);
    if (!err.empty()) {
      std::cerr << "sprout-academy-scenario: " << err << "\n";
      return 2;
    }
    // No newline is added, so redirected output can serve as a save file byte for byte.
    std::cout << text;
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--help") {
    usage(std::cout);
    return 0;
  }
  scenario::Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option without its value falls through to the usage text, because the last branch refuses
    // words starting with "--". A second file name ends there too.
    if (a == "--storage" && i + 1 < argc) {
      opt.storageDir = argv[++i];
    } else if (a == "--assets" && i + 1 < argc) {
      opt.assetDir = argv[++i];
    } else if (opt.file.empty() && a.rfind("--", 0) != 0) {
      opt.file = a;
    } else {
      usage(std::cerr);
      return 2;
    }
  }
  if (opt.file.empty()) {
    usage(std::cerr);
    return 2;
  }
  if (opt.assetDir.empty()) {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink writes no terminator, so the string is built from the returned length. A program at
    // /opt/x/tool then looks for /opt/x/assets.
    std::string exe = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv[0]);
    opt.assetDir = exe.substr(0, exe.find_last_of('/')) + "/assets";
  }
  return scenario::run(opt, std::cout);
}
