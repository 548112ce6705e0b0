// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Fuzz target of the start-up path: the input is the save file the game finds when it starts.
// Each input plays a short session of the real game on the headless platform: the loading screen
// and the start-up read, the nine frames to the title, a click on Start, the ten frames to the
// main screen (its arrival reads the file again, and the next frame replays the time away), three
// seconds of play and a quit, which saves. A second start then reads that save back.
//
// Rules checked; a broken one aborts, so libFuzzer keeps the input as a crash:
//  - whatever the file holds, the title stands still after its nine frames and Start leads to
//    the main screen;
//  - the quit writes the save file, and it holds the state as it stood at the quit;
//  - after the second start's read, each of the 104 saved fields has the text it had at the quit
//    (an unset field is written "undefined", and the value rules read that as NaN for a real
//    field and 0 for an integer one).
// A replay that runs too long shows as a timeout: run_fuzz.cmake gives every input a time limit.
//
// The debug log is off, as it is in the game by default. The random source is the platforms'
// own generator, seeded from the input, so an input replays the same way at every run and two
// inputs meet different draws. The clock stands at the headless platform's start (2026-01-01
// 00:00 UTC) and each timer tick moves it on a second. The storage folder is a fresh temporary
// folder of this process, emptied before every input and removed at exit.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "platform/fast_random.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "shown_bytes.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;
using sprout::FieldType;
using sprout::GameState;

[[noreturn]] void broken(const char* rule, const std::string& detail) {
  std::fprintf(stderr, "start-up rule broken: %s\n  %s\n", rule, detail.c_str());
  std::abort();
}

// What stays for the whole process: the art, read once, and the storage folder.
struct Process {
  rt::Art art;
  std::string storage;

  Process() {
    std::string err = rt::loadArtFolder(SPROUT_ASSET_DIR "/art", art);
    if (!err.empty()) broken("the art loads", err);
    std::string tmpl = (fs::temp_directory_path() / "sprout-startup-fuzz-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) broken("a temporary storage folder", tmpl);
    storage = buf.data();
  }
  ~Process() {
    std::error_code ec;
    fs::remove_all(storage, ec);
  }

  std::string savePath() const { return storage + "/" + sprout::SaveFile::kFileName; }

  // Removes what the last input left: the save file, its temporary twin, the files kept aside.
  void emptyStorage() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(storage, ec)) fs::remove_all(entry.path(), ec);
  }
};

Process& process() {
  static Process p;
  return p;
}

std::uint64_t fnv1a(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
  return h;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// The saved fields' texts, in the file's order.
std::vector<std::string> savedTexts(GameState& s) {
  std::vector<std::string> out;
  for (auto& f : s.savedFields()) out.push_back(f.value->text());
  return out;
}

// One run of the program: a runtime and a game on the platform, ended as the scenario runner
// ends one, so that nothing queued by this run reaches the next.
struct Program {
  Program(const rt::Art& art, platform::headless::HeadlessPlatform& platform, rt::Random& random)
      : platform_(platform) {
    rt::Services services = platform.services();
    services.random = &random;
    runtime = std::make_unique<rt::Runtime>(art, services);
    game = std::make_unique<sprout::Game>(*runtime);
    game->start();
    runtime->deliverEvents();
  }
  ~Program() {
    game.reset();
    runtime.reset();
    platform_.queue().deliverAll();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime->frame();
      runtime->deliverEvents();
    }
  }
  void tick() {
    platform_.clockMs += 1000;
    runtime->timerTick();
    runtime->deliverEvents();
  }
  // A click at the centre of a button, as the player's mouse makes it.
  void click(const std::string& button) {
    rt::View* v = runtime->find(button);
    if (!v) broken("the screen has its button", button + " on " + screen());
    rt::Rect b = v->stageBox();
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    runtime->pointerMove(x, y);
    runtime->pointerDown(x, y);
    runtime->deliverEvents();
    runtime->pointerUp(x, y);
    runtime->deliverEvents();
  }
  std::string screen() const {
    return "position " + std::to_string(runtime->position()) + " (" + runtime->label() + ")";
  }

  platform::headless::HeadlessPlatform& platform_;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<sprout::Game> game;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Process& proc = process();
  const std::string input(reinterpret_cast<const char*>(data), size);
  proc.emptyStorage();
  {
    std::ofstream f(proc.savePath(), std::ios::binary | std::ios::trunc);
    f << input;
    if (!f) broken("the save file is written before the start", proc.savePath());
  }

  platform::headless::HeadlessPlatform platform(SPROUT_ASSET_DIR "/sounds", proc.storage);
  platform.logEnabled = false;
  platform::FastRandom random(fnv1a(data, size));

  std::vector<std::string> atQuit;
  std::string expectedFile;
  {
    Program p(proc.art, platform, random);
    p.frames(9);
    if (!p.runtime->stoppedAt("title"))
      broken("the title stands still after nine frames", p.screen() + " for " + shownBytes(input));
    p.click("bt_enter");
    p.frames(10);
    if (p.runtime->label() != "main")
      broken("Start leads to the main screen", p.screen() + " for " + shownBytes(input));
    p.frames(1);  // the catch-up of the time away
    for (int i = 0; i < 3; ++i) {
      p.tick();
      p.frames(1);
    }
    p.game->quit();
    p.runtime->deliverEvents();
    GameState& s = p.game->state();
    atQuit = savedTexts(s);
    expectedFile = sprout::encodeSave(s);
  }

  std::string file;
  if (!readFile(proc.savePath(), file)) broken("the quit writes the save file", shownBytes(input));
  if (file != expectedFile)
    broken("the save file holds the state at the quit",
           "file " + shownBytes(file) + ", state " + shownBytes(expectedFile));

  // What the value rules make of a text written for an unset field.
  GameState fresh;
  std::vector<sprout::Field> fields = fresh.savedFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (atQuit[i] == "undefined") atQuit[i] = fields[i].type == FieldType::Real ? "NaN" : "0";

  {
    Program p(proc.art, platform, random);
    std::vector<std::string> read = savedTexts(p.game->state());
    if (read.size() != 104) broken("the save file has 104 fields", std::to_string(read.size()));
    for (std::size_t i = 0; i < read.size(); ++i)
      if (read[i] != atQuit[i])
        broken("the second start reads back what the quit saved",
               fields[i].name + "=" + read[i] + ", saved " + fields[i].name + "=" + atQuit[i] +
                   " for " + shownBytes(input));
  }
  return 0;
}
