// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Every game figure the help pages print (the art's list, book/help_figures.txt) against the game
// itself: the odds from setGrowthOdds on a state with that run and staff, the kind roll's reach
// from sproutPlot and kindForRoll, the rank caps from the council's minimum rule, the levels a rank
// opens from the council's own pages, prices and points from the fixed tables.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "headless_game.h"
#include "screens/council/council_hub.h"
#include "simulation/odds.h"
#include "simulation/plot_rules.h"
#include "state/game_state.h"
#include "state/tables.h"

namespace sprout {
namespace {

namespace t = tables;

// --- The list -------------------------------------------------------------------------------

struct Figure {
  int page = 0;
  std::string key;                           // "sprout_odds run=3 staff=start"
  std::string name;                          // "sprout_odds"
  std::vector<std::string> words;            // "price instructor 5": {"instructor", "5"}
  std::map<std::string, std::string> given;  // "run=3 staff=start": {run: 3, staff: start}
  long long value = 0;
};

std::vector<Figure> readFigures(std::istream& in) {
  std::vector<Figure> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ws(line);
    std::vector<std::string> w;
    for (std::string s; ws >> s;) w.push_back(s);
    if (w.size() < 3) ADD_FAILURE() << "a line without page, key and value: " << line;
    if (w.size() < 3) continue;
    Figure f;
    f.page = std::stoi(w.front());
    f.value = std::stoll(w.back());
    f.name = w[1];
    f.key = w[1];
    for (std::size_t i = 2; i + 1 < w.size(); ++i) {
      f.key += " " + w[i];
      auto eq = w[i].find('=');
      if (eq == std::string::npos)
        f.words.push_back(w[i]);
      else
        f.given[w[i].substr(0, eq)] = w[i].substr(eq + 1);
    }
    out.push_back(f);
  }
  return out;
}

std::vector<Figure> helpFigures() {
  std::ifstream in(SPROUT_ASSET_DIR "/art/book/help_figures.txt");
  EXPECT_TRUE(in) << "no list of help figures in " SPROUT_ASSET_DIR "/art/book";
  return readFigures(in);
}

// --- The growth rules on a plain state (growth_fixture.h) -----------------------------------

using sprout::testing::Rules;

struct RollSeen : SproutObserver {
  void rollDrawn(int, double r) override { drawn = r; }
  void rollBoosted(int, double r) override { boosted = r; }
  double drawn = -1, boosted = -1;
};

// The staff a figure names: the starting staff with one change, or "start"; "best" is looked
// for separately.
struct Staff {
  int secretary = 1, instructor = 1, facility = 1, roomchief = 1;
};

Staff staffOf(const Figure& f) {
  Staff s;
  for (const auto& [k, v] : f.given) {
    int n = std::stoi(k == "staff" ? "0" : v);
    if (k == "secretary") s.secretary = n;
    if (k == "instructor") s.instructor = n;
    if (k == "facility") s.facility = n;
    if (k == "roomchief") s.roomchief = n;
  }
  return s;
}

// The sprouting and withering odds as setGrowthOdds sets them for a run and staff.
std::pair<double, double> odds(int run, const Staff& s) {
  Rules r;
  r.state.runDuration = run;
  r.state.secretary = s.secretary;
  r.state.instructor = s.instructor;
  r.state.facility = s.facility;
  r.state.roomChief = s.roomchief;
  setGrowthOdds(r.growth);
  double sprout = r.state.sproutOdds.real(), wither = r.state.witherOdds.real();
  // "1 in N": a second's test with these odds hits for u in [1/N, 2/N) and nowhere else.
  for (double n : {sprout, wither}) {
    r.random.queue = {1.5 / n, 0.5 / n, 2.5 / n};
    EXPECT_TRUE(oddsHit(r.growth, n)) << n;
    EXPECT_FALSE(oddsHit(r.growth, n)) << n;
    EXPECT_FALSE(oddsHit(r.growth, n)) << n;
  }
  return {sprout, wither};
}

// The best odds any staff gives a run: the fewest N for sprouting, the most for withering.
std::pair<double, double> bestOdds(int run) {
  double sprout = 1e300, wither = -1;
  for (int sec = 1; sec <= 4; ++sec) {
    for (int lv = 1; lv <= t::kLevels; ++lv) {
      sprout = std::min(sprout, odds(run, {sec, lv, 1, 1}).first);
      wither = std::max(wither, odds(run, {sec, 1, lv, 1}).second);
    }
  }
  return {sprout, wither};
}

std::pair<double, double> oddsOf(const Figure& f) {
  int run = std::stoi(f.given.at("run"));
  auto staff = f.given.find("staff");
  if (staff != f.given.end() && staff->second == "best") return bestOdds(run);
  return odds(run, staffOf(f));
}

// The bonus sproutPlot adds to a roll of 0 under a cap it cannot reach.
double rollBonus(const std::function<void(GameState&)>& set) {
  Rules r;
  r.state.sproutOdds = 2;  // a draw of 0.75 hits
  r.state.rank = 100000;
  set(r.state);
  r.random.queue = {0.75, 0.0};
  RollSeen seen;
  sproutPlot(r.growth, 1, seen);
  EXPECT_EQ(seen.drawn, 0);
  return seen.boosted - seen.drawn;
}

// How many kind rolls in a row an item boosts, from buying it until it is gone.
int itemRolls(int item) {
  Rules r;
  r.state.sproutOdds = 2;
  r.state.rank = 100000;  // every roll is above the bands: the plot stays empty
  r.state.item = item;
  r.state.itemUses = 0;
  r.state.itemInForce = 1;
  r.random.fallback = 0.75;
  double staffOnly = rollBonus([](GameState&) {});
  int boosted = 0;
  for (int i = 0; i < 1000 && r.state.itemInForce == 1; ++i) {
    RollSeen seen;
    sproutPlot(r.growth, 1, seen);
    if (seen.boosted - seen.drawn > staffOnly) ++boosted;
  }
  return boosted;
}

// The kinds sproutPlot gives at each rank's cap, trying every roll the cap allows.
std::map<int, std::set<int>> kindsByRank() {
  std::map<int, std::set<int>> out;
  for (int rank = 1; rank <= t::kLevels; ++rank) {
    Rules r;
    double cap = t::kRanks[rank];
    r.state.sproutOdds = 2;
    r.state.rank = cap;
    for (int roll = 0; roll < cap; ++roll) {
      r.state.plots[1] = 0;
      r.random.queue = {0.75, (roll + 0.5) / cap};
      RollSeen seen;
      sproutPlot(r.growth, 1, seen);
      EXPECT_EQ(seen.drawn, roll);
      if (r.state.plots[1] != 0) out[rank].insert(static_cast<int>(r.state.plots[1].real()));
    }
  }
  return out;
}

int unlockRank(int kind) {
  static const auto byRank = kindsByRank();
  for (const auto& [rank, kinds] : byRank)
    if (kinds.count(kind)) return rank;
  return 0;
}

// The lowest and highest roll that gives a kind, over every roll the highest cap allows.
std::pair<int, int> rollsOf(int kind) {
  int low = -1, high = -1;
  for (int roll = 0; roll < t::kRanks[t::kLevels]; ++roll) {
    if (kindForRoll(roll) != kind) continue;
    if (low < 0) low = roll;
    high = roll;
  }
  return {low, high};
}

double rankCap(int rank) {
  Purchases p = Purchases::defaults();
  p.instructor = rank;
  p.facility = rank;
  p.roomChief = rank;
  minimumRule(p);
  return p.rank.real();
}

// --- The council's pages: from which rank each level is offered ------------------------------

struct TrackPage {
  const char* key;
  const char* hubButton;
  int firstOffer, back;
};
const TrackPage kTrackPages[] = {{"instructor", "bt_menu2", 14, 24},
                                 {"facility", "bt_menu3", 28, 38},
                                 {"roomchief", "bt_menu4", 42, 52}};

// [track][level]: the lowest rank at which the track's page shows the level's offer while the
// level is not owned (only the one in use at that rank is).
std::map<std::string, std::map<int, int>> levelRanks() {
  std::map<std::string, std::map<int, int>> out;
  for (int rank = 1; rank <= t::kLevels; ++rank) {
    HeadlessGame h;
    EXPECT_EQ(h.artError, "");
    h.startToMain();
    GameState& s = h.game->state();
    s.instructor = rank;
    s.facility = rank;
    s.roomChief = rank;
    s.instructorOwned[rank] = 1;
    s.facilityOwned[rank] = 1;
    s.roomChiefOwned[rank] = 1;
    h.click("bt_enterue1");
    for (const TrackPage& p : kTrackPages) {
      h.click(p.hubButton);
      for (int lv = 1; lv <= t::kLevels; ++lv) {
        bool offered = h.runtime->view("bt_menu" + std::to_string(p.firstOffer + lv - 1)).shown();
        // the level in use is owned, so shown whatever the rank; level 1 is owned from the start
        bool owned = lv == rank && rank > 1;
        if (offered && !owned && out[p.key].count(lv) == 0) out[p.key][lv] = rank;
      }
      h.click("bt_menu" + std::to_string(p.back));
    }
  }
  return out;
}

int levelRank(const std::string& track, int lv) {
  static const auto ranks = levelRanks();
  auto t = ranks.find(track);
  if (t == ranks.end()) return 0;
  auto r = t->second.find(lv);
  return r == t->second.end() ? 0 : r->second;
}

// --- What the game says of each figure --------------------------------------------------------

double price(const std::string& what, int n) {
  if (what == "secretary") return t::kSecretaryPrice[n];
  if (what == "instructor" || what == "facility") return t::kLevelPrice[n];
  if (what == "roomchief") return t::kRoomChiefPrice[n];
  if (what == "item") return t::kItemPrice[n];
  ADD_FAILURE() << "no prices of " << what;
  return -1;
}

double sumOf(const double* a, int n) {
  double s = 0;
  for (int i = 0; i <= n; ++i) s += a[i];
  return s;
}

// The game's value of a figure; false when the list names a figure this test does not know.
bool gameValue(const Figure& f, double& v) {
  auto word = [&](std::size_t i) { return std::stoi(f.words.at(i)); };
  auto given = [&](const char* k) { return std::stoi(f.given.at(k)); };
  const std::string& n = f.name;
  if (n == "kinds") {
    v = t::kKinds;
  } else if (n == "plots") {
    v = t::kPlots;
  } else if (n == "score_cap") {
    v = t::kScoreCap;
  } else if (n == "council_total") {
    v = sumOf(t::kSecretaryPrice, 4) + 2 * sumOf(t::kLevelPrice, t::kLevels) +
        sumOf(t::kRoomChiefPrice, t::kLevels);
  } else if (n == "points" && f.words.size() == 2 && f.words[0] == "kind") {
    v = t::kPoints[word(1)];
  } else if (n == "price" && f.words.size() == 2) {
    v = price(f.words[0], word(1));
  } else if (n == "run_minutes") {
    v = t::kDurations[given("run")];
  } else if (n == "sprout_odds") {
    v = oddsOf(f).first;
  } else if (n == "wither_odds") {
    v = oddsOf(f).second;
  } else if (n == "sprout_in_run") {
    double odds = oddsOf(f).first, seconds = 60 * t::kDurations[given("run")];
    v = std::floor(100 * (1 - std::pow(1 - 1 / odds, seconds)));
  } else if (n == "half_withered") {
    v = std::round(std::log(0.5) / std::log(1 - 1 / oddsOf(f).second) / 60);
  } else if (n == "unlock_rank" && f.words.size() == 2 && f.words[0] == "kind") {
    v = unlockRank(word(1));
  } else if (n == "unlock_rank" && f.words.size() == 2) {
    v = levelRank(f.words[0], word(1));
  } else if (n == "roll_low" && f.words.size() == 2) {
    v = rollsOf(word(1)).first;
  } else if (n == "roll_high" && f.words.size() == 2) {
    v = rollsOf(word(1)).second;
  } else if (n == "top_kind") {
    static const auto byRank = kindsByRank();
    v = *byRank.at(given("rank")).rbegin();
  } else if (n == "rank_cap") {
    v = rankCap(given("rank"));
  } else if (n == "roll_bonus" && f.given.count("secretary")) {
    int sec = given("secretary");
    v = rollBonus([sec](GameState& s) {
      s.secretary = sec;
      s.roomChief = 0;
    });
  } else if (n == "roll_bonus" && f.given.count("roomchief")) {
    int lv = given("roomchief");
    v = rollBonus([lv](GameState& s) {
      s.roomChief = lv;
      s.secretary = 0;
    });
  } else if (n == "roll_bonus" && f.given.count("item")) {
    int item = given("item");
    v = rollBonus([item](GameState& s) {
          s.itemInForce = 1;
          s.item = item;
          s.itemUses = 0;
        }) -
        rollBonus([](GameState&) {});
  } else if (n == "item_sprouts") {
    v = itemRolls(f.given.count("item") ? given("item") : 1);
  } else {
    return false;
  }
  return true;
}

TEST(HelpFigures, EveryFigureTheHelpPrintsIsTheGames) {
  std::vector<Figure> figures = helpFigures();
  ASSERT_FALSE(figures.empty());
  for (const Figure& f : figures) {
    double v = 0;
    if (!gameValue(f, v)) {
      ADD_FAILURE() << "page " << f.page
                    << ": the help prints a figure this test cannot check: " << f.key;
      continue;
    }
    EXPECT_EQ(static_cast<double>(f.value), v) << "page " << f.page << ": " << f.key;
  }
}

TEST(HelpFigures, TheListHasEveryRunOfferAndKind) {
  std::set<std::string> keys;
  for (const Figure& f : helpFigures()) keys.insert(f.key);
  std::vector<std::string> need = {"score_cap"};
  for (int run = 1; run <= 5; ++run) {
    for (const char* what : {"sprout_odds", "wither_odds"}) {
      for (const char* staff : {"start", "best"})
        need.push_back(std::string(what) + " run=" + std::to_string(run) + " staff=" + staff);
    }
  }
  for (int k = 1; k <= t::kKinds; ++k) {
    need.push_back("points kind " + std::to_string(k));
    need.push_back("unlock_rank kind " + std::to_string(k));
  }
  for (int n = 1; n <= 4; ++n) {
    need.push_back("price secretary " + std::to_string(n));
    need.push_back("price item " + std::to_string(n));
  }
  for (const char* track : {"instructor", "facility", "roomchief"}) {
    for (int lv = 1; lv <= t::kLevels; ++lv) {
      need.push_back(std::string("price ") + track + " " + std::to_string(lv));
      need.push_back(std::string("unlock_rank ") + track + " " + std::to_string(lv));
    }
  }
  for (int rank = 1; rank <= t::kLevels; ++rank)
    need.push_back("rank_cap rank=" + std::to_string(rank));
  for (const std::string& k : need)
    EXPECT_TRUE(keys.count(k)) << "the help pages do not print " << k;
}

TEST(HelpFigures, ReadingTheListTakesKeysApart) {
  std::istringstream in(
      "# a comment\n"
      "\n"
      "12 sprout_odds run=3 staff=start 3159\n"
      "35 unlock_rank instructor 6 5\n");
  std::vector<Figure> f = readFigures(in);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].page, 12);
  EXPECT_EQ(f[0].key, "sprout_odds run=3 staff=start");
  EXPECT_EQ(f[0].given.at("run"), "3");
  EXPECT_EQ(f[0].value, 3159);
  EXPECT_EQ(f[1].words, (std::vector<std::string>{"instructor", "6"}));
  EXPECT_EQ(f[1].value, 5);
  // A wrong figure is told apart from a right one.
  Figure wrong = f[0];
  wrong.value = 3160;
  double v = 0;
  ASSERT_TRUE(gameValue(wrong, v));
  EXPECT_NE(static_cast<double>(wrong.value), v);
  EXPECT_EQ(static_cast<double>(f[0].value), v);
}

}  // namespace
}  // namespace sprout
