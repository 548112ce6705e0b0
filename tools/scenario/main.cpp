// sprout-academy-scenario FILE [--storage DIR]: runs a scenario against the headless game.
#include <unistd.h>

#include <iostream>
#include <string>

#include "scenario_runner.h"

int main(int argc, char** argv) {
  scenario::Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--storage" && i + 1 < argc) {
      opt.storageDir = argv[++i];
    } else if (a == "--assets" && i + 1 < argc) {
      opt.assetDir = argv[++i];
    } else if (opt.file.empty() && a.rfind("--", 0) != 0) {
      opt.file = a;
    } else {
      std::cerr << "usage: sprout-academy-scenario FILE [--storage DIR] [--assets DIR]\n";
      return 2;
    }
  }
  if (opt.file.empty()) {
    std::cerr << "usage: sprout-academy-scenario FILE [--storage DIR] [--assets DIR]\n";
    return 2;
  }
  if (opt.assetDir.empty()) {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string(argv[0]);
    opt.assetDir = exe.substr(0, exe.find_last_of('/')) + "/assets";
  }
  return scenario::run(opt, std::cout);
}
