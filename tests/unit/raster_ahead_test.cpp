// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Pictures rasterised ahead of need: the worker thread gives the very pixels of a rasterisation on
// the calling thread, hands each picture over once and withdraws what has not begun; the runtime
// paints what can come next without touching the stage; a canvas prepared for a screen draws it
// without rasterising, and after a change of scale shows stand-ins until the worker has the
// pictures, ending on the very picture of a canvas without a worker.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "headless_game.h"
#include "offscreen_output.h"
#include "persistence/save_codec.h"
#include "platform/sdl/raster_worker.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/svg_raster.h"
#include "state/progress.h"

namespace {

using platform::sdl::RasterWorker;
using platform::sdl::SdlCanvas;
using sprout::test::difference;
using Redraw = SdlCanvas::Redraw;

const std::string kArtDir = SPROUT_ASSET_DIR "/art";

// Waits until done() holds, looking again every millisecond; false when the deadline passed
// first. The deadline is only there so that a fault ends the test instead of hanging it.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::seconds deadline = std::chrono::seconds(120)) {
  auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::string bytesOf(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(platform::sdl::readWhole(path, bytes)) << path;
  return bytes;
}

// A folder of its own for files a test makes, removed afterwards.
struct TempFolder {
  std::filesystem::path path = HeadlessGame::freshFolder();
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// A named pipe that a worker reads a drawing from: its open blocks until the test holds the
// other end, and its read until the test has written the drawing and let go. While it is held,
// the worker is on that picture and everything asked after it waits. Made after the worker, so
// that it is gone before the worker is.
class HeldDrawing {
 public:
  explicit HeldDrawing(const std::string& path) : path_(path) {
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
  }
  // Never leaves the worker stuck on the pipe (a test that failed before letting it go): a
  // worker in its open is let through to an empty drawing, one not there yet finds no file.
  ~HeldDrawing() {
    int other = open(path_.c_str(), O_RDWR | O_NONBLOCK);
    unlink(path_.c_str());
    if (other >= 0) close(other);
    if (fd_ >= 0) close(fd_);
  }
  // Waits until the worker has opened the pipe, i.e. has begun the picture.
  bool holdOnceBegun() {
    bool opened = waitUntil([&] {
      fd_ = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      return fd_ >= 0 || errno != ENXIO;  // ENXIO: no reader yet
    });
    if (!opened || fd_ < 0) return false;
    return fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK) == 0;
  }
  // Lets the worker go on with the drawing's bytes.
  void release(const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      ssize_t n = write(fd_, bytes.data() + at, bytes.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    EXPECT_EQ(at, bytes.size());
    close(fd_);
    fd_ = -1;
  }

 private:
  std::string path_;
  int fd_ = -1;
};

// --- The worker's pictures ---

struct PictureCase {
  const char* file;
  int w, h;
  bool aspectGiven;  // else the worker finds the drawing's proportions itself
  const char* what;
};
const PictureCase kPictures[] = {
    {"main/bg.svg", 960, 640, true, "the stage's background at its own size"},
    {"main/bg.svg", 1437, 958, false, "the background for a bigger output"},
    {"screens/bg_garden.svg", 300, 80, true, "a box far wider than the drawing"},
    {"screens/btn_start_up.svg", 40, 200, false, "a box far taller than the drawing"},
    {"screens/curtain_left.svg", 700, 900, true, "a large drawing"},
    {"book/ill_main_screen.svg", 2000, 1333, true, "longer than the largest texture"},
    {"main/badge_rare.svg", 1, 1, false, "a single pixel"},
};
constexpr int kMaxTexture = 1024;

TEST(RasterWorker, PicturesAreThoseOfTheCallingThread) {
  RasterWorker worker(kMaxTexture, nullptr);
  std::vector<std::string> keys;
  for (const PictureCase& c : kPictures) {
    std::string path = kArtDir + "/" + c.file;
    double aspect = c.aspectGiven ? platform::sdl::svgAspect(bytesOf(path)) : 0;
    keys.push_back(std::string(c.file) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    worker.ask(keys.back(), c.file, path, aspect, c.w, c.h);
  }
  // Rasterised here meanwhile, on this thread, as a canvas without a worker does.
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    const PictureCase& c = kPictures[i];
    SCOPED_TRACE(c.what);
    std::string bytes = bytesOf(kArtDir + "/" + c.file);
    double aspect = platform::sdl::svgAspect(bytes);
    ASSERT_GT(aspect, 0);
    SDL_Surface* here = platform::sdl::rasteriseSvg(bytes, aspect, c.w, c.h, kMaxTexture);
    ASSERT_NE(here, nullptr) << SDL_GetError();
    EXPECT_LE(std::max(here->w, here->h), kMaxTexture);
    // Taken once made (one still waiting would be withdrawn, and made by the caller).
    ASSERT_TRUE(waitUntil([&] { return worker.rasterisations() > i; }));
    std::optional<RasterWorker::Picture> p = worker.take(keys[i]);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->key, keys[i]);
    EXPECT_EQ(p->file, c.file);
    EXPECT_EQ(p->error, "");
    EXPECT_DOUBLE_EQ(p->aspect, aspect);
    EXPECT_EQ(difference(p->surface, here), "");
    EXPECT_FALSE(worker.asked(keys[i]));
    EXPECT_FALSE(worker.take(keys[i]).has_value()) << "given once";
    SDL_FreeSurface(p->surface);
    SDL_FreeSurface(here);
  }
  EXPECT_FALSE(worker.busy());
  EXPECT_EQ(worker.rasterisations(), std::size(kPictures));
}

TEST(RasterWorker, AFileThatCannotBeReadGivesAnErrorAndNoSurface) {
  TempFolder folder;
  { std::ofstream(folder / "empty.svg"); }
  std::filesystem::create_directory(folder / "folder.svg");
  const std::string paths[] = {folder / "missing.svg", folder / "empty.svg", folder / "folder.svg"};
  RasterWorker worker(kMaxTexture, nullptr);
  for (const std::string& path : paths) worker.ask(path, "the file", path, 0, 100, 100);
  ASSERT_TRUE(waitUntil([&] { return worker.rasterisations() == std::size(paths); }));
  std::vector<RasterWorker::Picture> done = worker.takeDone();
  ASSERT_EQ(done.size(), std::size(paths));
  for (std::size_t i = 0; i < done.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    EXPECT_EQ(done[i].key, paths[i]);
    EXPECT_EQ(done[i].file, "the file");
    EXPECT_EQ(done[i].surface, nullptr);
    EXPECT_NE(done[i].error.find(paths[i]), std::string::npos) << done[i].error;
  }
  EXPECT_FALSE(worker.busy());
}

// Lets the held drawing (asked as "held", 480 x 320) go while take waits for it: the picture
// comes as a rasterisation on this thread makes it.
void takeTheHeldPicture(RasterWorker& worker, HeldDrawing& held, const std::string& bytes) {
  std::thread feed([&] { held.release(bytes); });
  std::optional<RasterWorker::Picture> p = worker.take("held");
  feed.join();
  ASSERT_TRUE(p.has_value());
  double aspect = 0;
  SDL_Surface* here = platform::sdl::rasteriseSvg(bytes, aspect, 480, 320, kMaxTexture);
  EXPECT_EQ(difference(p->surface, here), "");
  SDL_FreeSurface(here);
  SDL_FreeSurface(p->surface);
}

// While the worker is held on one picture: a key never asked gives nothing; a waiting one is
// withdrawn by take (the caller makes it); withdrawWaiting(false) keeps the urgent ones only; the
// picture under way is waited for and given once; what was withdrawn is never made.
TEST(RasterWorker, TakeWaitsForThePictureUnderWayAndWithdrawsThoseWaiting) {
  TempFolder folder;
  const std::string art = kArtDir + "/screens/btn_start_up.svg";
  const std::string heldBytes = bytesOf(kArtDir + "/main/bg.svg");
  RasterWorker worker(kMaxTexture, nullptr);
  HeldDrawing held(folder / "held.svg");
  worker.ask("held", "held.svg", folder / "held.svg", 0, 480, 320);
  ASSERT_TRUE(held.holdOnceBegun()) << std::strerror(errno);
  worker.ask("waiting", "a.svg", art, 0, 124, 39);
  worker.ask("urgent", "b.svg", art, 0, 248, 78, true);
  worker.ask("dropped", "c.svg", art, 0, 62, 20);

  EXPECT_FALSE(worker.take("never asked").has_value());
  EXPECT_FALSE(worker.take("waiting").has_value()) << "not begun: the caller makes it";
  EXPECT_FALSE(worker.asked("waiting"));
  EXPECT_FALSE(worker.take("waiting").has_value());
  worker.withdrawWaiting(false);
  EXPECT_TRUE(worker.asked("urgent"));
  EXPECT_FALSE(worker.asked("dropped"));
  EXPECT_TRUE(worker.asked("held")) << "under way, not withdrawn";
  EXPECT_TRUE(worker.busy());

  // The drawing goes in once take is called; take has the picture either way, never nothing.
  takeTheHeldPicture(worker, held, heldBytes);
  EXPECT_FALSE(worker.take("held").has_value()) << "given once";

  ASSERT_TRUE(waitUntil([&] { return worker.rasterisations() == 2; }));
  std::optional<RasterWorker::Picture> u = worker.take("urgent");
  ASSERT_TRUE(u.has_value());
  EXPECT_NE(u->surface, nullptr);
  SDL_FreeSurface(u->surface);
  EXPECT_FALSE(worker.take("urgent").has_value());
  EXPECT_FALSE(worker.busy());
  std::vector<RasterWorker::Picture> rest = worker.takeDone();
  EXPECT_TRUE(rest.empty());
  EXPECT_EQ(worker.rasterisations(), 2u) << "the withdrawn ones are not made";
}

// With two threads, a picture that takes long holds only one of them: the urgent ones asked
// after it are made meanwhile, each once; one that is not urgent waits for the first thread
// (pictures ahead of need are made one at a time); the held one still comes as a rasterisation
// here makes it.
TEST(RasterWorker, TwoThreadsMakeTheRestWhileOneIsHeld) {
  TempFolder folder;
  const std::string art = kArtDir + "/screens/btn_start_up.svg";
  const std::string heldBytes = bytesOf(kArtDir + "/main/bg.svg");
  RasterWorker worker(kMaxTexture, nullptr, 2);
  HeldDrawing held(folder / "held.svg");
  worker.ask("held", "held.svg", folder / "held.svg", 0, 480, 320);  // only the first takes it
  ASSERT_TRUE(held.holdOnceBegun()) << std::strerror(errno);
  worker.ask("ahead", "b.svg", art, 0, 50, 16);
  const char* keys[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) worker.ask(keys[i], "b.svg", art, 0, 60 + 20 * i, 20 + 7 * i, true);
  ASSERT_TRUE(waitUntil([&] { return worker.rasterisations() == 3; }));
  EXPECT_TRUE(worker.asked("ahead"));
  EXPECT_TRUE(worker.asked("held")) << "still under way";
  std::vector<RasterWorker::Picture> done = worker.takeDone();
  std::set<std::string> made;
  for (RasterWorker::Picture& p : done) {
    made.insert(p.key);
    EXPECT_NE(p.surface, nullptr) << p.key;
    SDL_FreeSurface(p.surface);
  }
  EXPECT_EQ(made, (std::set<std::string>{"a", "b", "c"}));

  takeTheHeldPicture(worker, held, heldBytes);
  ASSERT_TRUE(waitUntil([&] { return worker.rasterisations() == 5; })) << "the first thread free";
  std::optional<RasterWorker::Picture> ahead = worker.take("ahead");
  ASSERT_TRUE(ahead.has_value());
  SDL_FreeSurface(ahead->surface);
  EXPECT_FALSE(worker.busy());
  EXPECT_EQ(worker.rasterisations(), 5u);
}

// Urgent ones go before the rest, a waiting one asked again as urgent moves to the front, and a
// key asked again while it waits is not made twice.
TEST(RasterWorker, UrgentPicturesGoFirstAndNoneIsMadeTwice) {
  TempFolder folder;
  const std::string art = kArtDir + "/main/badge_rare.svg";
  RasterWorker worker(kMaxTexture, nullptr);
  HeldDrawing held(folder / "held.svg");
  worker.ask("held", "held.svg", folder / "held.svg", 0, 22, 22);
  ASSERT_TRUE(held.holdOnceBegun()) << std::strerror(errno);
  worker.ask("first", "f", art, 0, 22, 22);
  worker.ask("second", "s", art, 0, 44, 44);
  worker.ask("urgent", "u", art, 0, 66, 66, true);
  worker.ask("second", "s", art, 0, 44, 44, true);
  worker.ask("first", "f", art, 0, 22, 22);
  worker.ask("last", "l", art, 0, 88, 88);
  held.release(bytesOf(art));
  ASSERT_TRUE(waitUntil([&] { return worker.rasterisations() == 5; }));
  std::vector<std::string> order;
  for (RasterWorker::Picture& p : worker.takeDone()) {
    order.push_back(p.key);
    SDL_FreeSurface(p.surface);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"held", "second", "urgent", "first", "last"}));
  EXPECT_FALSE(worker.busy());
}

// --- What the runtime paints ahead ---

// Takes down every image and text a paint draws, in order.
class Recorder : public rt::Canvas {
 public:
  void image(const std::string& file, const rt::Rect& box, double alpha) override {
    std::ostringstream s;
    s.precision(17);
    s << "image " << file << " " << box.x << " " << box.y << " " << box.w << " " << box.h << " "
      << alpha;
    calls.push_back(s.str());
    files.insert(file);
  }
  void text(const std::string& text, const rt::TextStyle& style, double scale, const rt::Rect& box,
            double alpha) override {
    std::ostringstream s;
    s.precision(17);
    s << "text " << text << " " << style.size << " " << style.rgba << " " << scale << " " << box.x
      << " " << box.y << " " << box.w << " " << box.h << " " << alpha;
    calls.push_back(s.str());
  }
  std::vector<std::string> calls;
  std::set<std::string> files;
};

// Everything the stage holds that a paint could change.
std::string stageState(const rt::Runtime& r) {
  std::ostringstream s;
  s.precision(17);
  s << r.position() << " " << r.label() << " " << r.sceneName() << " " << r.sceneGeneration() << " "
    << r.playing() << " " << r.dirty() << " " << r.noticeShown() << "\n";
  std::function<void(const rt::View&, int)> view = [&](const rt::View& v, int depth) {
    rt::Rect b = v.stageBox();
    s << std::string(static_cast<std::size_t>(depth), ' ') << v.name() << " " << v.pose() << " "
      << v.shown() << v.active() << v.playing() << v.inactive() << " " << v.width() << " " << b.x
      << "," << b.y << "," << b.w << "," << b.h << " " << v.text() << "\n";
    for (const auto& c : v.children()) view(*c, depth + 1);
  };
  for (const auto& root : r.roots()) view(*root, 0);
  return s.str();
}

// What arrivals at the positions show, one after the other: a runtime of its own without the
// game (so without entry actions), on the same art, with the game's look for each arrival.
std::vector<std::string> arrivals(HeadlessGame& h, const std::vector<int>& positions) {
  rt::Runtime plain(h.art, h.platform.services());
  Recorder r;
  for (int p : positions) {
    plain.gotoPosition(p, false);
    if (auto* look = h.runtime->arrivalLook(p)) (*look)(plain.stageViews());
    plain.draw(r);
  }
  return r.calls;
}

std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int p = from; p <= to; ++p) out.push_back(p);
  return out;
}

void reachTitle(HeadlessGame& h) {
  h.game->start();
  h.runtime->deliverEvents();
  for (int i = 0; i < 40 && !h.runtime->stoppedAt("title"); ++i) {
    h.runtime->frame();
    h.runtime->deliverEvents();
  }
  ASSERT_TRUE(h.runtime->stoppedAt("title"));
}

struct AheadCase {
  const char* name;
  std::function<void(HeadlessGame&)> reach;  // where the game stands, with its next screens
  std::vector<std::string> expectedAt;       // labels and marks among the positions
  std::vector<int> expected;                 // the positions, in order
};

void PrintTo(const AheadCase& c, std::ostream* os) { *os << c.name; }

const std::vector<AheadCase>& aheadCases() {
  static const std::vector<AheadCase> cases = {
      {"LoadingToTheTitle",
       [](HeadlessGame& h) { h.game->start(); },  // the sounds still loading
       {"boot", "title"},
       range(2, 11)},
      {"TitleThroughTheCurtainToMain", reachTitle, {"main"}, range(12, 21)},
      {"MainAsTheGameDeclaresIt",
       [](HeadlessGame& h) { h.startToMain(); },
       {"seitokai1", "zukan", "help"},
       {22, 28, 29}},
      {"MainWithOtherNextScreens",
       [](HeadlessGame& h) {
         h.startToMain();
         h.runtime->setNextScreens("main", {"zukan", "seitokai1"});
       },
       {"zukan", "seitokai1"},
       {28, 22}},
      {"MainToAScreenThatPlaysOn",
       [](HeadlessGame& h) {
         h.startToMain();
         h.runtime->setNextScreens("main", {"gameclear"});
       },
       {"gameclear", "clearnext"},
       range(30, 64)},
      {"MainWithNothingNext",
       [](HeadlessGame& h) {
         h.startToMain();
         h.runtime->setNextScreens("main", {});
       },
       {},
       {}},
      {"MainToAScreenTheArtHasNot",
       [](HeadlessGame& h) {
         h.startToMain();
         h.runtime->setNextScreens("main", {"nowhere"});
       },
       {},
       {}},
  };
  return cases;
}

class DrawAhead : public ::testing::TestWithParam<AheadCase> {};

TEST_P(DrawAhead, PaintsWhatCanComeNextAsArrivalsShowItAndLeavesTheStage) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  rt::Runtime& rt = *h.runtime;
  GetParam().reach(h);
  for (const std::string& at : GetParam().expectedAt) {
    const std::vector<int>& e = GetParam().expected;
    EXPECT_NE(std::find(e.begin(), e.end(), rt.positionOf(at)), e.end()) << at;
  }
  std::vector<std::string> expected = arrivals(h, GetParam().expected);
  EXPECT_EQ(expected.empty(), GetParam().expected.empty());

  std::string before = stageState(rt);
  Recorder ahead;
  rt.drawAhead(ahead);
  EXPECT_EQ(ahead.calls, expected);
  EXPECT_EQ(stageState(rt), before) << "dirty as it was";

  // Once more after a draw, when the stage is no longer dirty: it still is not, and draws the
  // same picture.
  Recorder first;
  rt.draw(first);
  before = stageState(rt);
  Recorder again;
  rt.drawAhead(again);
  EXPECT_EQ(again.calls, ahead.calls);
  EXPECT_EQ(stageState(rt), before);
  Recorder second;
  rt.draw(second);
  EXPECT_EQ(second.calls, first.calls);
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawAhead, ::testing::ValuesIn(aheadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// From the title, the curtain's own pictures come ahead, not only those the title shows.
TEST(DrawAheadPictures, TheTitleAheadHoldsTheCurtainAndTheMainScreen) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  reachTitle(h);
  Recorder title, ahead;
  h.runtime->draw(title);
  h.runtime->drawAhead(ahead);
  std::set<std::string> curtain;  // drawn in the curtain's frames and not on the title
  Recorder frames;
  rt::Runtime plain(h.art, h.platform.services());
  for (int p = 12; p <= 20; ++p) {
    plain.gotoPosition(p, false);
    plain.draw(frames);
  }
  for (const std::string& f : frames.files)
    if (!title.files.count(f)) curtain.insert(f);
  EXPECT_FALSE(curtain.empty());
  Recorder main;
  plain.gotoAndStop("main");
  if (auto* look = h.runtime->arrivalLook(plain.position()))  // as the game's arrival shows it
    (*look)(plain.stageViews());
  plain.draw(main);
  for (const std::set<std::string>* wanted : {&curtain, &main.files})
    for (const std::string& f : *wanted) EXPECT_TRUE(ahead.files.count(f)) << f;
}

// "" when two lists of calls are the same; else the first that differs.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) return "call " + std::to_string(i) + ": " + x.append("  against  ").append(y);
  }
  return "";
}

// A save whose state shows on the main screen: kinds on plots (one withered), the roster open, a
// growth run under way, council members bought, the item in use.
void writeShowingSave(HeadlessGame& h) {
  sprout::Progress p;
  p.setDefaults();
  p.foundKinds[1] = 1;
  p.foundKinds[5] = 1;
  p.plots[2] = 5;
  p.plots[7] = 3;
  p.plots[20] = 12;
  p.runDuration = 2;
  p.runDeadline = h.platform.clockMs + 10 * 60000;
  p.awaySince = h.platform.clockMs;
  p.secretary = 2;
  p.secretaryOwned[2] = 1;
  p.instructor = 3;
  p.item = 2;
  p.itemInForce = 1;
  p.itemUses = 4;
  std::ofstream(h.storage / "userdata.txt") << sprout::encodeSave(p);
}

// The title prepares the main screen as its arrival will draw it, save and all: the last
// screen drawn ahead is, call for call, what the main screen draws when it comes.
TEST(DrawAheadPictures, TheMainScreenAheadIsWhatItsArrivalDraws) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  writeShowingSave(h);
  reachTitle(h);
  Recorder ahead;
  h.runtime->drawAhead(ahead);
  ASSERT_TRUE(h.runtime->clickButton("bt_enter"));
  for (int i = 0; i < 40 && h.runtime->label() != "main"; ++i) {
    h.runtime->frame();
    h.runtime->deliverEvents();
  }
  ASSERT_EQ(h.runtime->label(), "main");
  Recorder arrival;
  h.runtime->draw(arrival);
  EXPECT_TRUE(arrival.files.count("main/roster_open.svg")) << "the save shows";
  // The main screen's calls are the last ones, from its background on.
  auto from = std::find(ahead.calls.begin(), ahead.calls.end(), arrival.calls.front());
  std::vector<std::string> tail(from, ahead.calls.end());
  EXPECT_EQ(firstDifference(tail, arrival.calls), "");
}

// Each frame the timeline plays, from the Start through the curtain into the main screen, is
// drawn beforehand as it then comes: the coming frame's picture is, call for call, the frame's.
// Where the timeline stands, there is no coming frame to draw.
TEST(DrawComingFrame, EachFrameOfTheCurtainAndTheArrivalAsItComes) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  writeShowingSave(h);
  reachTitle(h);
  Recorder none;
  EXPECT_FALSE(h.runtime->drawComingFrame(none));
  EXPECT_TRUE(none.calls.empty());
  ASSERT_TRUE(h.runtime->clickButton("bt_enter"));
  int frames = 0;
  while (h.runtime->playing() && frames < 40) {
    std::string before = stageState(*h.runtime);
    Recorder coming;
    ASSERT_TRUE(h.runtime->drawComingFrame(coming));
    EXPECT_EQ(stageState(*h.runtime), before) << "the stage untouched";
    h.runtime->frame();
    h.runtime->deliverEvents();
    ++frames;
    Recorder drawn;
    h.runtime->draw(drawn);
    EXPECT_EQ(firstDifference(coming.calls, drawn.calls), "")
        << "frame " << frames << " at " << h.runtime->position();
  }
  EXPECT_EQ(h.runtime->label(), "main");
  EXPECT_GE(frames, 9);
  Recorder after;
  EXPECT_FALSE(h.runtime->drawComingFrame(after)) << "the main screen stands";
}

// Without next screens (a runtime without the game), a labelled screen the timeline does not
// play on from paints nothing ahead.
TEST(DrawAheadPictures, ALabelledScreenWithNoNextScreensPaintsNothing) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  rt::Runtime plain(h.art, h.platform.services());
  for (const char* label : {"main", "seitokai1", "seitokai2", "seitokai3", "seitokai4", "seitokai5",
                            "seitokai6", "zukan", "help"}) {
    plain.gotoAndStop(label);
    ASSERT_EQ(plain.label(), label);
    Recorder ahead;
    plain.drawAhead(ahead);
    EXPECT_TRUE(ahead.calls.empty()) << label << ": " << ahead.calls.size() << " things painted";
  }
}

// --- The canvas with a worker, offscreen on the software renderer ---

// An offscreen output whose renderer's logical size can change (a change of output scale).
class Screen : public sprout::test::OffscreenOutput {
 public:
  Screen(int w, int h, int logicalW = 960, int logicalH = 640)
      : OffscreenOutput(w, h, SDL_PIXELFORMAT_RGB888, logicalW, logicalH) {}
  // As the window does after a redraw where the timeline stands.
  void prepare(rt::Runtime& runtime) {
    canvas().prepare([&](rt::Canvas& c) { runtime.drawAhead(c); });
  }
  // Takes in the worker's pictures until it has none on its way; whether a take replaced
  // stand-ins on the screen.
  bool settle() {
    bool replaced = false;
    EXPECT_TRUE(waitUntil([&] {
      replaced = canvas().takeReadyPictures() || replaced;
      return !canvas().rasterisingAhead();
    }));
    return replaced;
  }
};

struct OutputSize {
  int w, h;
  const char* name;
};
void PrintTo(const OutputSize& o, std::ostream* os) { *os << o.w << "x" << o.h; }
const OutputSize kOutputs[] = {
    {960, 640, "Stage"},
    {720, 480, "Small"},
    {1000, 700, "Wider"},
};

class Prepared : public ::testing::TestWithParam<OutputSize> {};

// The title drawn and the worker given what can come next: the curtain and the main screen are
// then drawn without a rasterisation on the drawing thread, and the main screen is the very
// picture of a canvas without a worker.
TEST_P(Prepared, TheNextScreenIsDrawnWithoutRasterising) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  reachTitle(h);
  rt::Runtime& rt = *h.runtime;
  Screen ahead(GetParam().w, GetParam().h), plain(GetParam().w, GetParam().h);
  ASSERT_TRUE(ahead.ok() && plain.ok()) << SDL_GetError();
  ahead.canvas().rasteriseAhead(nullptr);
  EXPECT_FALSE(ahead.canvas().rasterisingAhead());

  ahead.draw(rt, Redraw::Changes);
  const std::uint64_t titleMade = ahead.canvas().rasterisedWhileDrawing();
  EXPECT_GT(titleMade, 0u) << "the title, asked for by nothing before, is rasterised here";
  ahead.prepare(rt);
  EXPECT_TRUE(ahead.canvas().rasterisingAhead());
  ahead.settle();
  EXPECT_EQ(ahead.canvas().rasterisedWhileDrawing(), titleMade);
  EXPECT_GT(ahead.canvas().rasterisations(), titleMade) << "the worker made the pictures";

  ASSERT_TRUE(rt.clickButton("bt_enter"));
  for (int i = 0; i < 40 && rt.label() != "main"; ++i) {
    rt.frame();
    rt.deliverEvents();
    ahead.draw(rt, Redraw::Changes);
  }
  ASSERT_EQ(rt.label(), "main");
  ahead.draw(rt, Redraw::Changes);
  EXPECT_EQ(ahead.canvas().rasterisedWhileDrawing(), titleMade)
      << "rasterised on the drawing thread through the curtain and on the main screen";

  plain.draw(rt, Redraw::Whole);
  EXPECT_EQ(difference(ahead.surface(), plain.surface()), "");
}

INSTANTIATE_TEST_SUITE_P(Outputs, Prepared, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScaleChange {
  int w, h;          // the output
  int fromW, fromH;  // the renderer's logical size first
  int toW, toH;      // and then
  const char* name;
};
void PrintTo(const ScaleChange& c, std::ostream* os) {
  *os << c.w << "x" << c.h << " from " << c.fromW << "x" << c.fromH << " to " << c.toW << "x"
      << c.toH;
}
const ScaleChange kScaleChanges[] = {
    {1437, 953, 1440, 960, 960, 640, "Grows"},
    {1437, 953, 960, 640, 1200, 800, "Shrinks"},
    {960, 640, 960, 640, 1000, 700, "OffTheGrid"},
};

class StandIns : public ::testing::TestWithParam<ScaleChange> {};

// After a change of scale the pictures on the screen are drawn from their old size while the
// worker makes them anew: nothing is rasterised on the drawing thread, the better pictures
// replace the stand-ins in a redraw of the changes, and the picture then is the very one a
// canvas without a worker draws whole at the new scale.
TEST_P(StandIns, TheOldPicturesStandInUntilTheNewOnesAreMade) {
  const ScaleChange& c = GetParam();
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  h.startToMain();
  rt::Runtime& rt = *h.runtime;
  Screen ahead(c.w, c.h, c.fromW, c.fromH), plain(c.w, c.h, c.toW, c.toH);
  ASSERT_TRUE(ahead.ok() && plain.ok()) << SDL_GetError();
  ahead.canvas().rasteriseAhead(nullptr);
  ahead.draw(rt, Redraw::Changes);
  ahead.prepare(rt);
  ahead.settle();
  const double before = ahead.scale();

  ahead.setLogical(c.toW, c.toH);
  ASSERT_NE(ahead.scale(), before);
  const std::uint64_t drawn = ahead.canvas().rasterisedWhileDrawing();
  EXPECT_TRUE(ahead.draw(rt, Redraw::Changes).whole);
  EXPECT_EQ(ahead.canvas().rasterisedWhileDrawing(), drawn) << "stand-ins, not rasterisations";
  ahead.prepare(rt);  // as the window does at a new size
  EXPECT_TRUE(ahead.settle()) << "the new pictures replace stand-ins";

  SdlCanvas::Drawn last = ahead.draw(rt, Redraw::Changes);
  EXPECT_TRUE(last.whole || !last.boxes.empty()) << "the better pictures were drawn";
  EXPECT_EQ(ahead.canvas().rasterisedWhileDrawing(), drawn);
  plain.draw(rt, Redraw::Whole);
  EXPECT_EQ(difference(ahead.surface(), plain.surface()), "");
  // And nothing is left standing in: a whole redraw gives the same picture.
  ahead.canvas().forgetPicture();
  ahead.draw(rt, Redraw::Whole);
  EXPECT_EQ(difference(ahead.surface(), plain.surface()), "");
  EXPECT_EQ(ahead.canvas().rasterisedWhileDrawing(), drawn);
}

INSTANTIATE_TEST_SUITE_P(Scales, StandIns, ::testing::ValuesIn(kScaleChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// At 1437 x 953 the title's pictures take 8.5 MB of the 16 MB budget; the curtain's first new
// picture (3.4 MB) fits beside them.
TEST(PrepareBudget, PicturesOnTheScreenCountOnce) {
  HeadlessGame h;
  reachTitle(h);
  Screen ahead(1437, 953);
  ahead.canvas().rasteriseAhead(nullptr);
  ahead.draw(*h.runtime, Redraw::Changes);
  ahead.prepare(*h.runtime);
  EXPECT_TRUE(ahead.canvas().rasterisingAhead()) << "nothing asked for";
  ahead.settle();
}

// A window being resized changes the scale at every redraw.
TEST(StandInsTwice, ASecondChangeOfScaleStillDrawsStandIns) {
  HeadlessGame h;
  h.startToMain();
  rt::Runtime& rt = *h.runtime;
  Screen ahead(1437, 953);
  ahead.canvas().rasteriseAhead(nullptr);
  ahead.draw(rt, Redraw::Changes);
  const std::uint64_t drawn = ahead.canvas().rasterisedWhileDrawing();
  ahead.setLogical(1200, 800);
  ahead.draw(rt, Redraw::Changes);
  ahead.setLogical(1100, 733);
  ahead.draw(rt, Redraw::Changes);
  EXPECT_EQ(ahead.canvas().rasterisedWhileDrawing(), drawn);
  ahead.settle();
}

}  // namespace
