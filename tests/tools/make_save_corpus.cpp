// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// sprout-save-corpus DIR: writes the fuzz seeds of the save-file reader into DIR. Each seed is a
// save file written by the real SaveFile on the headless platform from a game state set up here;
// the last two are rewritten afterwards the way a hand-edited or foreign file could look.
//
//   cmake --build build --target sprout-save-corpus
//   build/tests/fuzz/sprout-save-corpus tests/fuzz/corpus
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/save_file.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;
using sprout::GameState;

// Runs a game state through a real save in a scratch directory and returns the file's bytes.
std::string savedText(double clockMs, const std::function<void(GameState&)>& setUp) {
  std::string tmpl = (fs::temp_directory_path() / "sprout-corpus-XXXXXX").string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) return "";
  std::string dir = buf.data();
  std::string text;
  {
    platform::headless::HeadlessPlatform platform("/nonexistent", dir);
    platform.clockMs = clockMs;
    rt::Art art;
    rt::Runtime runtime(art, platform.services());
    GameState s;
    s.setDefaults();
    sprout::SaveFile save(runtime, s);
    save.locate();
    save.startupRead();
    runtime.deliverEvents();
    setUp(s);
    save.saveData();
    std::ifstream in(save.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    text = ss.str();
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return text;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '&')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

std::string join(const std::vector<std::string>& pairs) {
  std::string out;
  for (auto& p : pairs) out += (out.empty() ? "" : "&") + p;
  return out;
}

void midGame(GameState& s) {
  s.point = 12840;
  s.rank = 901;
  s.runDeadline = 1767227400000.0;
  s.runDuration = 1;
  int kinds[] = {0,  3, 0, 0, 17, 5, 0,  1, 0, 22, 0, 0, 8, 0,
                 30, 0, 0, 2, 0,  0, 11, 0, 4, 0,  0, 9, 0, 26};
  for (int n = 1; n <= GameState::kPlots; ++n) s.plots[static_cast<std::size_t>(n)] = kinds[n];
  for (int n : {1, 2, 3, 4, 5, 8, 9, 11, 17, 22, 26, 30})
    s.foundKinds[static_cast<std::size_t>(n)] = 1;
  s.secretary = 2;
  s.secretaryOwned[2] = 1;
  s.instructor = 3;
  s.instructorOwned[2] = s.instructorOwned[3] = 1;
  s.facility = 2;
  s.facilityOwned[2] = 1;
  s.item = 5;
  s.itemUses = 2;
  s.itemInForce = 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sprout-save-corpus DIR\n");
    return 2;
  }
  const std::string out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  const double t0 = 1767225600000.0;

  struct Seed {
    std::string name, text;
  };
  std::vector<Seed> seeds;
  // A new game's first save: the defaults, the growth run never started.
  seeds.push_back({"new-game", savedText(t0, [](GameState&) {})});
  // Mid-game: plots with kinds, found kinds, points, upgrades and a running growth run.
  std::string mid = savedText(t0 + 1800000, midGame);
  seeds.push_back({"mid-game", mid});
  // Not-a-number and unset values where numbers belong.
  seeds.push_back({"nan-undefined", savedText(t0 + 5, [](GameState& s) {
                     midGame(s);
                     s.runDeadline = std::numeric_limits<double>::quiet_NaN();
                     s.runDuration = sprout::Value::unset();
                     s.point = std::numeric_limits<double>::quiet_NaN();
                     s.plots[4] = sprout::Value::unset();
                     s.foundKinds[30] = sprout::Value::unset();
                   })});
  // Fractions and negatives in integer and real fields alike.
  seeds.push_back({"fractions-negatives", savedText(t0 + 0.25, [](GameState& s) {
                     midGame(s);
                     s.runDeadline = 1767227400000.75;
                     s.point = -250;
                     s.plots[3] = 2.5;
                     s.plots[6] = -7;
                     s.item = 0.1 + 0.2;
                     s.rank = -2147483648.0;
                     s.cleared = 4294967297.0;
                   })});
  // The mid-game pairs in another order.
  {
    std::vector<std::string> pairs = split(mid);
    std::mt19937 rng(7);
    std::shuffle(pairs.begin(), pairs.end(), rng);
    seeds.push_back({"other-order", join(pairs)});
  }
  // Names and values escaped, blanks written as '+', and a few pairs missing or unknown.
  {
    std::vector<std::string> pairs = split(mid), edited;
    for (auto& p : pairs) {
      if (p.rfind("k1=", 0) == 0) {
        edited.push_back("k%31=+3+");
      } else if (p.rfind("point=", 0) == 0) {
        edited.push_back("point=%2B12840");
      } else if (p.rfind("seito5=", 0) == 0 || p.rfind("itemno=", 0) == 0) {
        continue;
      } else {
        edited.push_back(p);
      }
    }
    edited.push_back("extra=%7E%zz");
    seeds.push_back({"escaped-missing", join(edited)});
  }

  for (auto& seed : seeds) {
    if (seed.text.empty() || split(seed.text).size() < 100) {
      std::fprintf(stderr, "seed %s was not written\n", seed.name.c_str());
      return 1;
    }
    std::ofstream f(out + "/" + seed.name + ".txt", std::ios::binary | std::ios::trunc);
    f << seed.text;
    std::printf("%s: %zu bytes\n", seed.name.c_str(), seed.text.size());
  }
  return 0;
}
