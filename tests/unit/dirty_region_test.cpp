// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Redrawing only the parts of the picture that changed gives the very pixels of a whole redraw.
// The real game and its art on the headless platform, drawn after every step on two offscreen
// outputs through the software renderer: one keeps its picture and redraws only what changed, as
// the window does; the other is drawn whole every time. They must match pixel for pixel, at the
// stage's own size and at sizes that letterbox it off the pixel grid.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headless_game.h"
#include "offscreen_output.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_platform.h"

namespace {

using platform::sdl::SdlCanvas;
using sprout::test::difference;
using Redraw = SdlCanvas::Redraw;

using Output = sprout::test::OffscreenOutput;

long long area(const SdlCanvas::Drawn& d) {
  long long a = 0;
  for (const SdlCanvas::PixelBox& b : d.boxes) a += static_cast<long long>(b.w) * b.h;
  return a;
}

struct Size {
  int w, h;
  Uint32 format;
  const char* name;
  bool letterboxed;
};
// The window's own size; a window a little bigger (the stage's corner and scale off the pixel
// grid); a small one; a big one of odd size. The window surface is RGB888 under X; the art
// viewer's pictures are ARGB8888.
const Size kSizes[] = {
    {960, 640, SDL_PIXELFORMAT_RGB888, "stage", false},
    {1000, 700, SDL_PIXELFORMAT_RGB888, "wider", true},
    {720, 480, SDL_PIXELFORMAT_ARGB8888, "small", false},
    {1437, 953, SDL_PIXELFORMAT_RGB888, "odd", true},
};

// The game, an output redrawn by parts, one that also draws each coming frame of the timeline
// ahead (its screen kept apart, as a window's), and one drawn whole, every picture, each time.
class Redraws : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    ASSERT_EQ(h_.artError, "");
    parts_ = std::make_unique<Output>(GetParam().w, GetParam().h, GetParam().format);
    whole_ = std::make_unique<Output>(GetParam().w, GetParam().h, GetParam().format);
    ahead_ = std::make_unique<Output>(GetParam().w, GetParam().h, GetParam().format);
    ASSERT_TRUE(parts_->ok() && whole_->ok() && ahead_->ok()) << SDL_GetError();
  }

  rt::Runtime& rt() { return *h_.runtime; }
  void deliver() { rt().deliverEvents(); }

  // Draws both outputs and expects the same picture; what the redraw by parts drew.
  SdlCanvas::Drawn check(const std::string& step) {
    SdlCanvas::Drawn drawn = parts_->draw(rt(), Redraw::Changes);
    whole_->draw(rt(), Redraw::Whole);
    EXPECT_EQ(difference(parts_->surface(), whole_->surface()), "")
        << "after " << step << " on " << rt().label() << " (" << rt().sceneName() << ")";
    // What the screen shows when the frame was drawn ahead: only what it did otherwise is drawn.
    std::uint64_t aheadCopies = ahead_->canvas().copiesDrawn();
    ahead_->present(ahead_->draw(rt(), Redraw::Changes));
    EXPECT_EQ(difference(ahead_->surface(), whole_->surface()), "")
        << "after " << step << " on " << rt().label() << ", drawn ahead";
    // Offscreen, SDL gives the canvas no letterbox offset (it has no window to take the stage's
    // origin to), so the boxes it has presented are off by it: the screen is followed only
    // where there is none.
    if (!GetParam().letterboxed) {
      EXPECT_EQ(difference(ahead_->screen(), whole_->surface()), "")
          << "the screen after " << step << " on " << rt().label() << ", drawn ahead";
    }
    if (drewAhead_ && ahead_->canvas().copiesDrawn() == aheadCopies) ++readyAhead_;
    drewAhead_ = false;
    ++checks_;
    if (!drawn.whole && !drawn.boxes.empty()) ++part_draws_;
    return drawn;
  }
  void frames(int n, const std::string& step) {
    for (int i = 0; i < n; ++i) {
      drewAhead_ = ahead_->drawComing(rt());
      rt().frame();
      deliver();
      check(step + " frame " + std::to_string(i + 1));
    }
  }
  void moveTo(const std::string& view) {
    rt::Rect b = rt().view(view).stageBox();
    rt().pointerMove(b.x + b.w / 2, b.y + b.h / 2);
    deliver();
    EXPECT_FALSE(check("pointer over " + view).whole) << "a button's look, on " << rt().label();
  }
  void click(const std::string& button) {
    moveTo(button);
    rt::Rect b = rt().view(button).stageBox();
    rt().pointerDown(b.x + b.w / 2, b.y + b.h / 2);
    deliver();
    check("press on " + button);
    rt().pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    deliver();
    check("click on " + button);
  }
  void ticks(int n, const std::string& step) {
    for (int i = 0; i < n; ++i) {
      h_.platform.clockMs += 1000;
      rt().timerTick();
      deliver();
      rt().frame();
      deliver();
      EXPECT_FALSE(check(step + " tick " + std::to_string(i + 1)).whole) << "a second of the run";
    }
  }

  HeadlessGame h_;
  std::unique_ptr<Output> parts_, whole_, ahead_;
  int checks_ = 0;
  int part_draws_ = 0;  // redraws that drew some parts, not the whole
  bool drewAhead_ = false;
  int readyAhead_ = 0;  // frames drawn ahead whose redraw then had nothing left to draw
};

TEST_P(Redraws, ThroughTheGameAsAPlayerGoes) {
  h_.game->start();
  deliver();
  check("start");
  for (int i = 0; i < 40 && !rt().stoppedAt("title"); ++i) frames(1, "opening");
  ASSERT_TRUE(rt().stoppedAt("title"));
  moveTo("bt_enter");
  moveTo("bt_entervv");
  click("bt_enter");
  for (int i = 0; i < 40 && rt().label() != "main"; ++i) frames(1, "curtain");
  ASSERT_EQ(rt().label(), "main");
  frames(3, "main");
  // A growth run: the lamps, then the time bar and the plots second by second.
  click("bt_entersita1");
  ticks(12, "growth run");
  moveTo("bt_enterue1");
  rt().showNotice("The save could not be written", "Your progress is kept in memory");
  check("notice shown");
  ticks(2, "growth run under the notice");
  rt().hideNotice();
  check("notice hidden");
  click("bt_enterue1");
  frames(2, "council");
  click("bt_menu1");
  frames(2, "secretary page");
  moveTo("bt_menu6");
  moveTo("bt_menu7");
  click("bt_menu10");
  click("bt_enterue2");
  frames(2, "main again");
  click("bt_enterue4");
  click("bt_kaisetu2");
  // The opening and the curtain were ready before their frames came, the main screen too.
  EXPECT_GE(readyAhead_, 16);
  // A good share of the redraws drew parts (the rest: new screens, the curtain over the
  // whole, and steps that changed nothing on the stage).
  EXPECT_GT(4 * part_draws_, checks_) << part_draws_ << " of " << checks_;
}

// Random changes of every kind, on every screen of the timeline: poses of views and of their
// children, hiding and showing, widths, texts, the notice over them, frames of play. The draws
// by parts cut through every kind of picture at every place.
TEST_P(Redraws, RandomChangesOnEveryScreen) {
  h_.game->start();
  deliver();
  std::mt19937 random(20261224);  // the same changes every run
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::set<std::string> scenes;
  for (int p = 1; p <= static_cast<int>(h_.art.frames.size()); ++p) {
    if (!scenes.insert(h_.art.frames[static_cast<std::size_t>(p - 1)].scene).second) continue;
    rt().gotoPosition(p, false);
    deliver();
    check("arrival");
    std::vector<rt::View*> views;
    std::uint64_t generation = 0;
    std::function<void(rt::View&)> collect = [&](rt::View& v) {
      views.push_back(&v);
      for (auto& c : v.children()) collect(*c);
    };
    for (int step = 0; step < 24; ++step) {
      // A frame of play can take the game to another screen (with views of its own).
      if (views.empty() || generation != rt().sceneGeneration()) {
        views.clear();
        generation = rt().sceneGeneration();
        for (auto& r : rt().roots()) collect(*r);
        if (views.empty()) break;
      }
      rt::View& v = *views[static_cast<std::size_t>(below(static_cast<int>(views.size())))];
      std::string what = v.name();
      switch (below(7)) {
        case 0:
        case 1:
          v.setPose(1 + below(v.poseCount()));
          what += " pose";
          break;
        case 2:
          if (v.shown())
            v.hide();
          else
            v.show();
          what += " hidden or shown";
          break;
        case 3:
          v.setWidth(v.width() * (0.25 + below(150) / 100.0) + below(7) / 3.0);
          what += " width";
          break;
        case 4:
          v.setText(std::string("Sprout ").append(static_cast<std::size_t>(below(30)), 'W'));
          what += " text";
          break;
        case 5:
          if (rt().noticeShown())
            rt().hideNotice();
          else
            rt().showNotice("A notice over the screen", std::to_string(below(100000)));
          what = "notice";
          break;
        default:
          v.play(1 + below(v.poseCount()));
          rt().frame();
          what += " playing";
          break;
      }
      deliver();
      check(what);
    }
  }
  EXPECT_GT(4 * part_draws_, checks_) << part_draws_ << " of " << checks_;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Redraws, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// What a redraw by parts draws: nothing when nothing changed; a time bar's tick, only around the
// bar; the whole output when its picture is not known or a new screen replaces it.
TEST(RedrawParts, DrawOnlyWhatChanged) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  Output out(960, 640, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(out.ok()) << SDL_GetError();
  rt::Runtime& rt = *h.runtime;
  h.startToMain();
  EXPECT_TRUE(out.draw(rt, Redraw::Changes).whole) << "the first picture";
  SdlCanvas::Drawn same = out.draw(rt, Redraw::Changes);
  EXPECT_FALSE(same.whole);
  EXPECT_TRUE(same.boxes.empty()) << "nothing changed";

  rt::View& bar = rt.view("timkaku.timbar");
  bar.setWidth(150);
  out.draw(rt, Redraw::Changes);
  rt::Rect box = bar.stageBox();
  bar.setWidth(120);
  SdlCanvas::Drawn tick = out.draw(rt, Redraw::Changes);
  ASSERT_FALSE(tick.whole);
  ASSERT_FALSE(tick.boxes.empty());
  // The bar's old box (the larger) with a margin of a few pixels, and no more.
  EXPECT_LE(area(tick), (box.w + 40) * (box.h + 40)) << "the bar is " << box.w << " x " << box.h;
  for (const SdlCanvas::PixelBox& b : tick.boxes) {
    EXPECT_GE(b.x, box.x - 20);
    EXPECT_LE(b.x + b.w, box.x + box.w + 20);
    EXPECT_GE(b.y, box.y - 20);
    EXPECT_LE(b.y + b.h, box.y + box.h + 20);
  }

  out.canvas().forgetPicture();
  EXPECT_TRUE(out.draw(rt, Redraw::Changes).whole) << "after forgetPicture";
  rt.gotoAndStop("help");
  h.runtime->deliverEvents();
  EXPECT_TRUE(out.draw(rt, Redraw::Changes).whole) << "another screen";
  rt.view("bt_kaisetu2").setPose(2);
  EXPECT_TRUE(out.draw(rt, Redraw::Whole).whole) << "asked for whole";
}

}  // namespace
