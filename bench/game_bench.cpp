// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Benchmarks of the per-frame sweep, the live tick, the worst catch-up a player can meet, and the
// save file, on the headless platform with the debug log off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "app/game.h"
#include "platform/fast_random.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "simulation/catch_up.h"
#include "simulation/live_tick.h"

namespace {

namespace fs = std::filesystem;

// A real random source, so that the catch-up meets its early stops as in play.
// The platforms' random source, counting its draws; with fixed set, every draw returns it (0.75
// makes every odds test of 2 hit).
class Mt : public rt::Random {
 public:
  double uniform() override {
    ++draws;
    if (fixed >= 0) return fixed;
    return rng.uniform();
  }
  void uniforms(double* out, std::size_t count) override {
    draws += count;
    if (fixed < 0) return rng.uniforms(out, count);
    for (std::size_t i = 0; i < count; ++i) out[i] = fixed;
  }
  platform::FastRandom rng{12345};
  std::uint64_t draws = 0;
  double fixed = -1;
};

// Files whose flushes to disk are skipped: the save figures exclude the flush.
class NoFlushFiles : public platform::PosixFiles {
 public:
  bool sync(int) override { return true; }
  bool syncDirectory(const std::string&) override { return true; }
};

struct Fixture {
  Fixture() : platform(SPROUT_ASSET_DIR "/sounds", makeStorage()) {
    rt::loadArtFolder(SPROUT_ASSET_DIR "/art", art);
    // The worst sweep: every plot under the pointer at once. The art keeps its plots apart, so
    // stack all 27 plot and harvest views on plot 1's place for these measurements.
    for (auto& p : art.scenes["main"].places) {
      if ((p.name.rfind("mk", 0) == 0 || p.name.rfind("zen", 0) == 0) && p.name.size() <= 5) {
        p.x = 34;
        p.y = 146;
      }
    }
    platform.logEnabled = false;
    // A player who has put the guide of a first start away: its cards would take the sweep.
    sprout::Guide::markSeen(*platform.services().settings);
    rt::Services s = platform.services();
    s.random = &mt;
    s.files = &files;
    runtime = std::make_unique<rt::Runtime>(art, s);
    game = std::make_unique<sprout::Game>(*runtime);
    game->start();
    runtime->deliverEvents();
    for (int i = 0; i < 9; ++i) runtime->frame();
    runtime->gotoAndStop("main");
    runtime->deliverEvents();
  }
  ~Fixture() { fs::remove_all(storage); }
  std::string makeStorage() {
    storage = (fs::temp_directory_path() / "sprout-bench").string();
    fs::remove_all(storage);
    fs::create_directories(storage);
    return storage;
  }

  std::string storage;
  rt::Art art;
  Mt mt;
  NoFlushFiles files;
  platform::headless::HeadlessPlatform platform;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<sprout::Game> game;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// sweepFrame with 27 occupied plots under a held button: all 27 pulled, each with a voice.
void BM_SweepFrameFullSweep(benchmark::State& state) {
  Fixture& f = fixture();
  auto& s = f.game->state();
  rt::Rect box = f.runtime->view("mk14").stageBox();
  f.runtime->pointerDown(box.x + box.w / 2, box.y + box.h / 2);
  for (auto _ : state) {
    state.PauseTiming();
    f.runtime->deliverEvents();  // the ends of the last frame's voices
    for (int n = 1; n <= sprout::Progress::kPlots; ++n)
      s.plots[n] = (n % sprout::Progress::kKinds) + 1;
    state.ResumeTiming();
    f.game->mainScreen().sweepFrame();
  }
  int left = 0;
  for (int n = 1; n <= sprout::Progress::kPlots; ++n) left += s.plots[n] != 0 ? 1 : 0;
  state.counters["plots_left_unpulled"] = left;
  f.runtime->pointerUp(box.x + box.w / 2, box.y + box.h / 2);
}
BENCHMARK(BM_SweepFrameFullSweep);

// A live second with 27 empty plots that all sprout (the minute's autosave aside).
void BM_LiveTickAllSprout(benchmark::State& state) {
  Fixture& f = fixture();
  auto& s = f.game->state();
  s.runDeadline = f.platform.clockMs + 3600000;
  s.runDuration = 3;
  f.mt.fixed = 0.75;  // every sprout test of odds 2 hits
  for (auto _ : state) {
    state.PauseTiming();
    for (int n = 1; n <= sprout::Progress::kPlots; ++n) s.plots[n] = 0;
    s.sproutOdds = 2;
    s.completedRead = sprout::CompletedRead::None;
    s.inBackground = 0;
    state.ResumeTiming();
    f.game->mainScreen().liveSecond();
  }
  int filled = 0;
  for (int n = 1; n <= sprout::Progress::kPlots; ++n) filled += s.plots[n] != 0 ? 1 : 0;
  state.counters["plots_filled_last_tick"] = filled;
  f.mt.fixed = -1;
}
BENCHMARK(BM_LiveTickAllSprout);

// The worst catch-up a player can meet without editing the file: 8 hours of sprouting at the
// starting odds of an 8-hour run, then 30 days of withering at the top levels' wither odds.
// In the same run, the same number of bare draws through the runtime's random service is timed
// as the yardstick; the counter draw_cost_ratio is catch-up time / bare-draw time.
void BM_CatchUpWorstCase(benchmark::State& state) {
  Fixture& f = fixture();
  auto& s = f.game->state();
  std::uint64_t draws = 0, runs = 0;
  double catchUpSeconds = 0, bareSeconds = 0, sink = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    state.PauseTiming();
    for (int n = 1; n <= sprout::Progress::kPlots; ++n) s.plots[n] = 0;
    s.sproutOdds = 5159;
    s.witherOdds = 23940;
    s.rank = 1001;
    s.sproutSeconds = 8 * 3600;
    s.witherSeconds = 30 * 86400;
    s.completedRead = sprout::CompletedRead::AwaitingCatchUp;
    std::uint64_t before = f.mt.draws;
    state.ResumeTiming();
    auto t0 = Clock::now();
    sprout::catchUpIfPending(f.game->mainScreen().growth());
    auto t1 = Clock::now();
    state.PauseTiming();
    std::uint64_t made = f.mt.draws - before;
    auto t2 = Clock::now();
    for (std::uint64_t i = 0; i < made; ++i) sink += f.runtime->random();
    auto t3 = Clock::now();
    benchmark::DoNotOptimize(sink);
    draws += made;
    ++runs;
    catchUpSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t3 - t2).count();
    state.ResumeTiming();
  }
  state.counters["draws_per_catch_up"] = static_cast<double>(draws) / static_cast<double>(runs);
  state.counters["draw_cost_ratio"] = catchUpSeconds / bareSeconds;
}
BENCHMARK(BM_CatchUpWorstCase)->Unit(benchmark::kMillisecond);

// The worst replay a hand-made file can ask for: a start time of -Infinity, a plot value that is
// no kind (the garden never fills) and odds no draw ever hits (no student withers). The frame
// that replays it is the longest the game can have.
void BM_CatchUpWorstFile(benchmark::State& state) {
  Fixture& f = fixture();
  auto& s = f.game->state();
  for (auto _ : state) {
    state.PauseTiming();
    s.plots[1] = -1;
    for (int n = 2; n <= sprout::Progress::kPlots; ++n) s.plots[n] = 5;
    s.sproutOdds = 1e300;
    s.witherOdds = 1e300;
    s.sproutSeconds = std::numeric_limits<double>::infinity();
    s.witherSeconds = std::numeric_limits<double>::infinity();
    s.completedRead = sprout::CompletedRead::AwaitingCatchUp;
    state.ResumeTiming();
    sprout::catchUpIfPending(f.game->mainScreen().growth());
  }
}
BENCHMARK(BM_CatchUpWorstFile)->Unit(benchmark::kMillisecond);

void BM_SaveData(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) f.game->saveFile().saveData();
}
BENCHMARK(BM_SaveData);

void BM_ReadData(benchmark::State& state) {
  Fixture& f = fixture();
  f.game->saveFile().saveData();
  for (auto _ : state) {
    f.game->saveFile().readData();
    f.runtime->deliverEvents();
  }
}
BENCHMARK(BM_ReadData);

}  // namespace

BENCHMARK_MAIN();
