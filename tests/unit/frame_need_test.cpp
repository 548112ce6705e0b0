// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Which frames can change anything (Runtime::framesWanted): the reasons that keep frames coming,
// the frames that settle what happened, the things that want none; and the real game run with
// the frames left out that are not wanted, step for step the same as the game run on every frame.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "headless_game.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

const char* kArt = R"(
symbol box
pose
image a.svg 0 0 10 10
end
symbol loop
pose stop
image a.svg 0 0 10 10
pose
image a.svg 0 0 10 10
pose goto 2
image a.svg 0 0 10 10
end
symbol holder
pose
image a.svg 0 0 10 10
child inner loop 0 0
pose
image a.svg 0 0 10 10
end
symbol btn
pose
image a.svg 0 0 40 20
end
scene one
place spr loop 100 100
place held holder 300 100
place ok btn 200 200 button
end
frames 1..3 scene one
frame 4 label go scene one
frames 5..40 scene one
)";

class FrameNeed : public ::testing::Test {
 protected:
  // A sound folder with one (empty) sound in it, so that a sound can be played and end.
  FrameNeed() : dir_(HeadlessGame::freshFolder()), platform_(dir_.string(), dir_.string()) {
    std::ofstream(dir_ / "a.mp3").put('\0');
    EXPECT_EQ(parseArt(kArt, "test.art", art_), "");
    runtime_ = std::make_unique<Runtime>(art_, platform_.services());
    runtime_->onArrive(1, [this] { runtime_->stop(); });
    runtime_->begin();
    settle();
  }
  // Runs frames while they are wanted; how many ran (at most `most`).
  int settle(int most = 100) {
    int n = 0;
    while (n < most && runtime_->framesWanted()) {
      runtime_->frame();
      runtime_->deliverEvents();
      ++n;
    }
    return n;
  }
  ~FrameNeed() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  Art art_;
  platform::headless::HeadlessPlatform platform_;
  std::unique_ptr<Runtime> runtime_;
};

TEST_F(FrameNeed, AStillScreenAfterItsArrivalWantsNoFrames) {
  // The fixture settled: the arrival at 1 took its settling frames, and nothing asks for more.
  EXPECT_FALSE(runtime_->framesWanted());
  runtime_->frame();  // a frame run anyway changes nothing about that
  EXPECT_FALSE(runtime_->framesWanted());
}

// A reason that lasts keeps every frame wanted until it ends; then the settling frames follow.
TEST_F(FrameNeed, FramesAreWantedForAsLongAsAReasonLasts) {
  bool watching = false;
  struct Case {
    const char* what;
    std::function<void()> begin, end;
  } cases[] = {
      {"the timeline plays", [&] { runtime_->gotoAndPlay("go"); }, [&] { runtime_->stop(); }},
      {"a sprite plays", [&] { runtime_->view("spr").play(2); },
       [&] { runtime_->view("spr").play(1); }},
      {"a sprite plays in its parent's current pose", [&] { runtime_->view("held.inner").play(2); },
       [&] { runtime_->view("held.inner").play(1); }},
      {"the pointer's button is held", [&] { runtime_->pointerDown(500, 500); },
       [&] { runtime_->pointerUp(500, 500); }},
      {"a handler bound to see every frame", [&] { runtime_->bind(Event::Frame, "every", [] {}); },
       [&] { runtime_->unbind(Event::Frame, "every"); }},
      {"a reactive handler is watching",
       [&] {
         runtime_->bindReactive(
             "watch", [] {}, [&] { return watching; });
         watching = true;
       },
       [&] { watching = false; }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(runtime_->framesWanted());
    c.begin();
    for (int i = 0; i < 3 * Runtime::kSettleFrames + 5; ++i) {
      ASSERT_TRUE(runtime_->framesWanted()) << "frame " << i;
      runtime_->frame();
    }
    c.end();
    EXPECT_EQ(settle(), Runtime::kSettleFrames);
  }
}

// Anything that happened wants the settling frames after it: the first frame reacts to it, the
// second to what the first did.
TEST_F(FrameNeed, AfterSomethingHappenedTheSettlingFramesAreWanted) {
  runtime_->startTimer(1000);
  runtime_->bind(Event::Timer, "tick", [] {});
  settle();
  runtime_->bindClick("ok", "okck", [] {});
  int sound = runtime_->loadSound("a.mp3", [](bool) {});
  settle();
  struct Case {
    const char* what;
    std::function<void()> happen;
  } cases[] = {
      {"the pointer moves", [&] { runtime_->pointerMove(5, 5); }},
      {"a click",
       [&] {
         runtime_->pointerDown(220, 210);
         runtime_->pointerUp(220, 210);
       }},
      {"a button clicked by a key's handler", [&] { runtime_->clickButton("ok"); }},
      {"a key with no handler", [&] { runtime_->keyPress(Key::M); }},
      {"the focus lost", [&] { runtime_->focus(false); }},
      {"the focus back", [&] { runtime_->focus(true); }},
      {"a timer tick that reaches a handler", [&] { runtime_->timerTick(); }},
      {"a file read delivered",
       [&] { runtime_->readFileAsync("/nonexistent/x", [](bool, auto) {}); }},
      {"a sound load delivered", [&] { runtime_->loadSound("a.mp3", [](bool) {}); }},
      {"the end of a sound delivered", [&] { runtime_->playSound(sound); }},
      {"an arrival on the timeline", [&] { runtime_->gotoAndStop("go"); }},
      {"a new reactive frame handler", [&] { runtime_->bindReactive("new", [] {}); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(runtime_->framesWanted());
    c.happen();
    runtime_->deliverEvents();
    EXPECT_EQ(settle(), Runtime::kSettleFrames);
  }
}

TEST_F(FrameNeed, WhatCannotChangeAnythingWantsNoFrames) {
  runtime_->bindReactive("calm", [] {});
  settle();
  struct Case {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"a timer tick with no handler",
       [&] {
         runtime_->startTimer(1000);
         runtime_->timerTick();
       }},
      {"a sprite playing in a child its parent does not show",
       [&] {
         runtime_->view("held").setPose(2);  // a pose without the child
         runtime_->view("held.inner").play(2);
       }},
      {"a completion posted but not yet delivered",
       [&] { runtime_->readFileAsync("/nonexistent/x", [](bool, auto) {}); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_FALSE(runtime_->framesWanted());
    EXPECT_FALSE(runtime_->ticksWanted());
  }
  runtime_->deliverEvents();  // the completion now counts
  EXPECT_TRUE(runtime_->framesWanted());
}

// A reactive handler that runs a catch-up in the frame after a read completed, and shows its
// result in the frame after that, as the main screen does: with frames run only while wanted it
// still does both, each in the same frame as on a platform that runs every frame.
TEST_F(FrameNeed, AReactiveHandlerStillRunsInTheFramesAfterAnEvent) {
  bool readDone = false, caughtUp = false, shown = false;
  std::vector<std::string> seen;
  int frame = 0;
  runtime_->bindReactive("react", [&] {
    ++frame;
    if (readDone) {
      readDone = false;
      caughtUp = true;
      seen.push_back("catch-up in frame " + std::to_string(frame));
      return;
    }
    if (caughtUp && !shown) {
      shown = true;
      seen.push_back("shown in frame " + std::to_string(frame));
    }
  });
  settle();
  frame = 0;
  runtime_->readFileAsync("/nonexistent/x", [&](bool, auto) { readDone = true; });
  EXPECT_FALSE(runtime_->framesWanted());  // not delivered yet: nothing has happened
  runtime_->deliverEvents();
  EXPECT_EQ(settle(), Runtime::kSettleFrames);
  EXPECT_EQ(seen, (std::vector<std::string>{"catch-up in frame 1", "shown in frame 2"}));
}

// What happens during a frame is seen by the frames after it: a handler bound by a frame
// handler starts with the next frame and gets its settling frames all the same.
TEST_F(FrameNeed, SomethingThatHappensDuringAFrameGetsTheFramesAfterIt) {
  int lateRuns = 0;
  bool bound = false;
  runtime_->bindReactive("binder", [&] {
    if (bound) return;
    bound = true;
    runtime_->bindReactive("late", [&] { ++lateRuns; });
  });
  settle();
  EXPECT_TRUE(bound);
  EXPECT_EQ(lateRuns, Runtime::kSettleFrames);
}

TEST_F(FrameNeed, TicksAreWantedOnlyWhileTheTimerRunsAndAHandlerIsBound) {
  EXPECT_FALSE(runtime_->ticksWanted());
  runtime_->bind(Event::Timer, "tick", [] {});
  EXPECT_FALSE(runtime_->ticksWanted());  // the timer was never started
  runtime_->startTimer(1000);
  EXPECT_TRUE(runtime_->ticksWanted());
  runtime_->unbind(Event::Timer, "tick");
  EXPECT_FALSE(runtime_->ticksWanted());
}

}  // namespace
}  // namespace rt

namespace {

// The real game twice on the headless platform, given the same input at the same moments: one
// runs every frame and every timer tick, the other only those wanted (as the desktop platform
// does). After every step both must be the same: every view, every game value, the debug lines,
// the sounds, the random draws and the save file.
class TwoGames {
 public:
  TwoGames() {
    for (HeadlessGame* g : {&every_, &wanted_}) {
      EXPECT_EQ(g->artError, "");
      // Every draw hits the sprout odds of the shortest run (and no others): each tick of a run
      // sprouts every empty plot.
      g->platform.randomDefault = 0.001;
      g->game->start();
      g->runtime->deliverEvents();
    }
    nextTick_ = clock() + 1000;
    compare("start");
  }

  // One frame's time: a frame (when wanted, in the second game), then a tick when one is due.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      double period = 1000 / every_.runtime->frameRate();
      for (HeadlessGame* g : {&every_, &wanted_}) g->platform.clockMs += period;
      every_.runtime->frame();
      if (wanted_.runtime->framesWanted()) {
        wanted_.runtime->frame();
        ++framesWanted_;
      }
      deliver();
      follow();
      if (every_.runtime->timerRunning() && clock() >= nextTick_) {
        nextTick_ += every_.runtime->timerInterval();
        every_.runtime->timerTick();
        if (wanted_.runtime->ticksWanted()) wanted_.runtime->timerTick();
        deliver();
        follow();
      }
      compare(what_ + ", frame " + std::to_string(i + 1));
      if (::testing::Test::HasFailure()) return;
    }
  }

  // The same input to both games, then whatever it handed over through the queue.
  void input(const std::string& what, const std::function<void(HeadlessGame&)>& act) {
    what_ = what;
    for (HeadlessGame* g : {&every_, &wanted_}) act(*g);
    deliver();
    follow();
    compare(what);
  }
  void click(const std::string& view) {
    input("click " + view, [&](HeadlessGame& g) {
      Rect b = g.runtime->view(view).stageBox();
      double x = b.x + b.w / 2, y = b.y + b.h / 2;
      g.runtime->pointerMove(x, y);
      g.runtime->pointerDown(x, y);
      g.runtime->pointerUp(x, y);
    });
  }

  HeadlessGame& every() { return every_; }
  HeadlessGame& wanted() { return wanted_; }
  int framesWanted() const { return framesWanted_; }

 private:
  using Rect = rt::Rect;
  double clock() const { return every_.platform.clockMs; }
  void deliver() {
    every_.runtime->deliverEvents();
    wanted_.runtime->deliverEvents();
  }
  // A timer started anew counts its interval from then (both games start it together).
  void follow() {
    if (every_.runtime->timerEpoch() == epoch_) return;
    epoch_ = every_.runtime->timerEpoch();
    nextTick_ = clock() + every_.runtime->timerInterval();
  }

  static void describe(const rt::View& v, std::ostream& out, const std::string& path) {
    std::string name = path.empty() ? v.name() : path + "." + v.name();
    out << name << " pose " << v.pose() << (v.playing() ? " playing" : "")
        << (v.shown() ? "" : " hidden") << (v.active() ? "" : " inactive") << " width " << v.width()
        << " text '" << v.text() << "'\n";
    for (auto& c : v.children()) describe(*c, out, name);
  }
  static std::string snapshot(HeadlessGame& g) {
    std::ostringstream out;
    rt::Runtime& r = *g.runtime;
    out << "at " << r.position() << (r.playing() ? " playing" : "") << " rate " << r.frameRate()
        << " timer " << r.timerRunning() << " notice " << r.noticeShown() << " '"
        << r.view("notice_line1").text() << "' '" << r.view("notice_line2").text() << "'\n";
    for (auto& v : r.roots()) describe(*v, out, "");
    for (auto& f : g.game->state().fields()) out << f.name << "=" << f.read().text() << "\n";
    for (auto& l : g.platform.linesSinceMark()) out << "log " << l << "\n";
    for (auto& p : g.platform.playsSinceMark()) out << "sound " << p << "\n";
    out << "random draws " << g.platform.randomDraws << "\n";
    std::ifstream save(g.storage / "userdata.txt");
    out << "save " << std::string(std::istreambuf_iterator<char>(save), {}) << "\n";
    g.platform.mark();
    return out.str();
  }
  void compare(const std::string& when) {
    std::string a = snapshot(every_), b = snapshot(wanted_);
    if (a == b) return;
    // The first line that differs is enough to see the fault.
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    while (std::getline(sa, la) && std::getline(sb, lb) && la == lb) {
    }
    ADD_FAILURE() << "after " << when << ": every frame gives '" << la.substr(0, 200)
                  << "', the frames wanted give '" << lb.substr(0, 200) << "'";
  }

  HeadlessGame every_, wanted_;
  double nextTick_ = 0;
  std::uint64_t epoch_ = 0;
  int framesWanted_ = 0;
  std::string what_ = "start";
};

TEST(FramesLeftOut, TheGameRunOnTheFramesWantedIsTheGameRunOnEveryFrame) {
  TwoGames t;
  t.step(24 * 6);  // the sound chain, the boot, the title's intro
  int before = t.framesWanted();
  t.step(24 * 5);  // the title, still
  EXPECT_EQ(t.framesWanted(), before) << "the still title ran frames";
  ASSERT_FALSE(::testing::Test::HasFailure());

  t.click("bt_enter");  // the curtain, the main screen, its catch-up
  t.step(24 * 5);
  before = t.framesWanted();
  t.step(24 * 5);  // the main screen without a run: a tick and its settling frames each second
  EXPECT_LE(t.framesWanted() - before, 5 * (rt::Runtime::kSettleFrames + 1));
  t.click("bt_entersita1");  // a growth run: students sprout with every tick
  t.step(24 * 8);
  ASSERT_FALSE(::testing::Test::HasFailure());

  // A sweep along the plots with the button held, then the release: the pulls, their voices and
  // their animations. The students grow again with every tick.
  t.input("press on the first plot", [](HeadlessGame& g) { g.pressOn("mk1"); });
  t.step(24);  // held still
  for (int n = 2; n <= 27; ++n) {
    t.input("move to plot " + std::to_string(n), [n](HeadlessGame& g) {
      rt::Rect b = g.runtime->view("mk" + std::to_string(n)).stageBox();
      g.runtime->pointerMove(b.x + b.w / 2, b.y + b.h / 2);
    });
    t.step(1);
  }
  // An item in force with two counted draws left, then at once the background at one frame a
  // second, and back: the catch-up sprouts the plots pulled since the last tick, and the item
  // runs out in it; its look changes in the frame after the catch-up. The item is set as the
  // scenarios set values; in the game values change only in handlers of something that
  // happened, here the release.
  t.input("an item in force, release", [](HeadlessGame& g) {
    sprout::GameState& s = g.game->state();
    s.itemInForce = 1;
    s.item = 3;
    s.itemUses = 29;  // it runs out on its 31st counted draw
    g.runtime->pointerUp(g.runtime->pointerX(), g.runtime->pointerY());
  });
  t.input("focus lost", [](HeadlessGame& g) { g.runtime->focus(false); });
  t.step(15);  // long enough for the pulls' animations to end meanwhile
  t.input("focus back", [](HeadlessGame& g) { g.runtime->focus(true); });
  t.step(24 * 3);
  EXPECT_EQ(t.wanted().runtime->view("itemmc").pose(), 5) << "the item did not run out";

  // Saves that fail in the background: the notice, its new try a minute later, and once saves
  // work again the notice gone.
  t.input("saves fail, focus lost", [](HeadlessGame& g) {
    g.platform.failWrites = true;
    g.runtime->focus(false);
  });
  t.step(65);
  t.input("saves work", [](HeadlessGame& g) { g.platform.failWrites = false; });
  t.step(65);
  t.input("focus back", [](HeadlessGame& g) { g.runtime->focus(true); });
  t.step(24 * 3);
  ASSERT_FALSE(::testing::Test::HasFailure());

  // The council, left by its key; then the help, whose way in saves, and the save fails: the
  // notice's new try a minute later, on a screen where nothing else runs a frame.
  t.click("bt_enterue1");
  t.step(24);
  before = t.framesWanted();
  t.step(24 * 2);
  EXPECT_EQ(t.framesWanted(), before) << "the still council ran frames";
  t.input("escape", [](HeadlessGame& g) { g.runtime->keyPress(rt::Key::Escape); });
  t.step(24 * 3);
  t.input("saves fail", [](HeadlessGame& g) { g.platform.failWrites = true; });
  t.click("bt_enterue4");
  t.step(24 * 2);
  EXPECT_TRUE(t.wanted().runtime->noticeShown());
  t.input("saves work", [](HeadlessGame& g) { g.platform.failWrites = false; });
  t.step(24 * 60);
  EXPECT_FALSE(t.wanted().runtime->noticeShown());
  t.input("escape", [](HeadlessGame& g) { g.runtime->keyPress(rt::Key::Escape); });
  t.step(24 * 3);
}

}  // namespace
