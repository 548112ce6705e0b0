// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// What a pull shows besides its plot: the points it added rising over that plot in a view of its
// own, a ribbon for a kind found the first time, the Book button's pulse until the book is opened,
// and the Book button's locked look with its caption until student No. 1 is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless_game.h"
#include "state/tables.h"

namespace {

std::string plot(int n) { return "mk" + std::to_string(n); }
std::string gain(int n) { return "plus" + std::to_string(n); }
std::string gainText(HeadlessGame& h, int n) {
  return h.runtime->view(gain(n) + ".rise.amount").text();
}

// A new game on the main screen with the given kinds in the given plots.
struct Garden {
  explicit Garden(const std::vector<std::pair<int, int>>& plotsAndKinds) {
    h.startToMain();
    for (auto [n, kind] : plotsAndKinds) h.game->state().plots[n] = kind;
    h.runtime->frame();  // the plots show their students
  }
  // The button held on plot n (pressed there, or moved there while held), then one frame.
  void sweepTo(int n) {
    rt::Rect b = h.runtime->view(plot(n)).stageBox();
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    if (h.runtime->pointerHeld())
      h.runtime->pointerMove(x, y);
    else
      h.runtime->pointerDown(x, y);
    h.runtime->frame();
    h.runtime->deliverEvents();
  }
  void release() {
    h.runtime->pointerUp(h.runtime->pointerX(), h.runtime->pointerY());
    h.runtime->deliverEvents();
  }
  void pull(int n) {
    sweepTo(n);
    release();
  }
  // Frames until the view stops playing; how many it took (limit + 1 when it never stops).
  int framesUntilRest(const std::string& view, int limit = 400) {
    int n = 0;
    while (h.runtime->view(view).playing() && n <= limit) {
      h.runtime->frame();
      ++n;
    }
    return n;
  }
  HeadlessGame h;
};

bool isUnder(const rt::View& ancestor, const std::string& name) {
  for (const auto& c : ancestor.children())
    if (c->name() == name || isUnder(*c, name)) return true;
  return false;
}

TEST(PullPoints, RiseOverThePulledPlotSayingThePointsAdded) {
  struct Case {
    int plot, kind;
    const char* text;
  };
  for (const Case& c : {Case{5, 4, "+35"}, Case{14, 22, "+8,000"}, Case{27, 3, "+1"}}) {
    SCOPED_TRACE(c.text);
    Garden g({{c.plot, c.kind}});
    ASSERT_EQ(g.h.artError, "");
    rt::Rect plotBox = g.h.runtime->view(plot(c.plot)).stageBox();
    g.pull(c.plot);
    EXPECT_EQ(g.h.game->state().point.real(), sprout::tables::kPoints[c.kind]);
    rt::View& risen = g.h.runtime->view(gain(c.plot));
    EXPECT_TRUE(risen.playing());
    EXPECT_EQ(gainText(g.h, c.plot), c.text);
    // A view of the stage's own, not part of the plot's view, whose box stays the hit area.
    bool onStage = false;
    for (const auto& root : g.h.runtime->roots()) onStage = onStage || root.get() == &risen;
    EXPECT_TRUE(onStage);
    EXPECT_FALSE(isUnder(g.h.runtime->view(plot(c.plot)), gain(c.plot)));
    g.h.runtime->frame();
    rt::Rect after = g.h.runtime->view(plot(c.plot)).stageBox();
    EXPECT_EQ(after.x, plotBox.x);
    EXPECT_EQ(after.y, plotBox.y);
    EXPECT_EQ(after.w, plotBox.w);
    EXPECT_EQ(after.h, plotBox.h);
    // Over that plot: centred on it across, starting in its upper part.
    rt::Rect box = risen.stageBox();
    EXPECT_NEAR(box.x + box.w / 2, plotBox.x + plotBox.w / 2, 2);
    EXPECT_GT(box.y + box.h, plotBox.y);
    EXPECT_LT(box.y, plotBox.y + plotBox.h / 2);
    // No other plot says anything.
    for (int n = 1; n <= 27; ++n) EXPECT_EQ(g.h.runtime->view(gain(n)).playing(), n == c.plot) << n;
  }
}

TEST(PullPoints, RiseAndFadeInAboutASecond) {
  Garden g({{10, 6}});
  g.pull(10);
  rt::View& rise = g.h.runtime->view(gain(10) + ".rise");
  double lastY = rise.stageBox().y;
  double firstAlpha = rise.stageAlpha();
  int frames = 0;
  double lastAlpha = firstAlpha;
  while (g.h.runtime->view(gain(10)).playing() && frames < 100) {
    if (rise.active()) {
      EXPECT_LE(rise.stageBox().y, lastY) << "frame " << frames;
      lastY = rise.stageBox().y;
      lastAlpha = rise.stageAlpha();
    }
    g.h.runtime->frame();
    ++frames;
  }
  EXPECT_GE(frames, 18);  // 24 frames a second: from three quarters of a second...
  EXPECT_LE(frames, 32);  // ...to a second and a third
  EXPECT_EQ(firstAlpha, 1);
  EXPECT_LT(lastAlpha, 0.2);
  EXPECT_LT(lastY, g.h.runtime->view(plot(10)).stageBox().y);
  EXPECT_EQ(g.h.runtime->view(gain(10)).pose(), 1);
  EXPECT_FALSE(rise.active());  // nothing left to see
}

TEST(PullPoints, EachPullOfOneSweepShowsItsOwn) {
  Garden g({{1, 4}, {2, 5}, {3, 22}, {4, 7}});
  g.sweepTo(1);
  g.sweepTo(2);
  g.sweepTo(3);
  EXPECT_EQ(gainText(g.h, 1), "+35");
  EXPECT_EQ(gainText(g.h, 2), "+40");
  EXPECT_EQ(gainText(g.h, 3), "+8,000");
  for (int n : {1, 2, 3}) EXPECT_TRUE(g.h.runtime->view(gain(n)).playing()) << n;
  EXPECT_FALSE(g.h.runtime->view(gain(4)).playing());
  EXPECT_EQ(g.h.game->state().plots[4].real(), 7);
}

TEST(PullPoints, ShowWhatTheCappedScoreGained) {
  struct Case {
    double score;
    const char* text;  // nullptr: the score gains nothing, and nothing rises
  };
  for (const Case& c : {Case{99999990, "+9"}, Case{99999999, nullptr}, Case{5e8, nullptr}}) {
    SCOPED_TRACE(c.score);
    Garden g({{8, 4}});
    g.h.game->state().point = c.score;
    g.pull(8);
    EXPECT_EQ(g.h.game->state().point.real(), 99999999);
    EXPECT_EQ(g.h.runtime->view(gain(8)).playing(), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(gainText(g.h, 8), c.text);
    }
  }
}

TEST(PullPoints, NoneForAPlotValueThatIsNoKind) {
  Garden g({{6, 31}});
  g.pull(6);
  EXPECT_EQ(g.h.game->state().plots[6].real(), 0);
  EXPECT_FALSE(g.h.runtime->view(gain(6)).playing());
  EXPECT_FALSE(g.h.runtime->view("newstudent").playing());
}

// The ribbon of each kind names it as the book's entry of that kind does.
TEST(NewStudentRibbon, NamesEachKindAsTheBookDoes) {
  HeadlessGame h;
  ASSERT_EQ(h.artError, "");
  const rt::Symbol* ribbon = h.art.symbol("main_ribbon_banner");
  const rt::Symbol* entry = h.art.symbol("book_entry");
  ASSERT_NE(ribbon, nullptr);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(ribbon->poses.size(), 30u);
  for (int k = 1; k <= 30; ++k) {
    std::vector<std::string> entryTexts, ribbonTexts;
    for (const rt::Layer& l : entry->poses[static_cast<std::size_t>(k - 1)].layers)
      if (l.kind == rt::Layer::Kind::Text) entryTexts.push_back(l.text());
    for (const rt::Layer& l : ribbon->poses[static_cast<std::size_t>(k - 1)].layers)
      if (l.kind == rt::Layer::Kind::Text) ribbonTexts.push_back(l.text());
    ASSERT_FALSE(ribbonTexts.empty()) << k;
    const std::string& said = ribbonTexts.back();
    const std::string lead = "New student: ";
    ASSERT_EQ(said.rfind(lead, 0), 0u) << said;
    ASSERT_EQ(said.back(), '!') << said;
    std::string name = said.substr(lead.size(), said.size() - lead.size() - 1);
    EXPECT_NE(std::find(entryTexts.begin(), entryTexts.end(), name), entryTexts.end())
        << "kind " << k << ": " << name;
  }
}

TEST(NewStudentRibbon, ShowsForAFirstFindOnly) {
  Garden g({{3, 4}, {4, 4}, {5, 9}});
  g.h.game->state().foundKinds[9] = 1;  // found on an earlier day
  g.pull(3);
  rt::View& ribbon = g.h.runtime->view("newstudent");
  EXPECT_TRUE(ribbon.playing());
  EXPECT_EQ(g.h.runtime->view("newstudent.banner").pose(), 4);
  int frames = g.framesUntilRest("newstudent");
  EXPECT_GE(frames, 36);  // on show for a moment: one and a half seconds at least...
  EXPECT_LE(frames, 96);  // ...and four at most
  g.pull(4);              // the same kind again
  EXPECT_FALSE(ribbon.playing());
  g.pull(5);  // a kind found before
  EXPECT_FALSE(ribbon.playing());
  EXPECT_TRUE(g.h.runtime->view(gain(5)).playing());  // its points show all the same
}

TEST(NewStudentRibbon, FindsOfOneSweepShowOneAfterAnother) {
  Garden g({{1, 12}, {2, 12}, {3, 20}});
  g.sweepTo(1);
  g.sweepTo(2);
  g.sweepTo(3);
  g.release();
  rt::View& banner = g.h.runtime->view("newstudent.banner");
  EXPECT_EQ(banner.pose(), 12);
  int frames = 0;
  while (banner.pose() == 12 && frames < 200) {
    EXPECT_TRUE(g.h.runtime->view("newstudent").playing()) << frames;
    g.h.runtime->frame();
    ++frames;
  }
  EXPECT_GE(frames, 36);  // the first had its moment
  EXPECT_TRUE(g.h.runtime->view("newstudent").playing());
  EXPECT_EQ(banner.pose(), 20);
  g.framesUntilRest("newstudent");
  g.h.runtime->frame();
  EXPECT_FALSE(g.h.runtime->view("newstudent").playing());  // kind 12 once only
}

TEST(BookPulse, StartsAtANewFindAndStopsWhenTheBookOpens) {
  Garden g({{1, 7}, {2, 7}, {3, 8}});
  g.h.game->state().foundKinds[1] = 1;
  g.h.runtime->frame();
  rt::View* glow = &g.h.runtime->view("bookglow");
  EXPECT_FALSE(glow->playing());
  g.pull(1);
  EXPECT_TRUE(glow->playing());
  EXPECT_GT(g.framesUntilRest("bookglow", 200), 200);  // it keeps pulsing
  g.h.click("bt_enterue3");
  ASSERT_EQ(g.h.runtime->label(), "zukan");
  g.h.click("bt_zukan14");
  ASSERT_EQ(g.h.runtime->label(), "main");
  g.h.runtime->frame();
  glow = &g.h.runtime->view("bookglow");
  EXPECT_FALSE(glow->playing());
  EXPECT_EQ(glow->pose(), 1);
  g.h.game->state().plots[2] = 7;
  g.h.runtime->frame();
  g.pull(2);  // kind 7 again: nothing new for the book
  EXPECT_FALSE(glow->playing());
  g.h.game->state().plots[3] = 8;
  g.h.runtime->frame();
  g.pull(3);
  EXPECT_TRUE(glow->playing());
}

TEST(BookPulse, WaitsForTheBookToOpen) {
  Garden g({{1, 6}, {2, 1}});
  g.pull(1);  // a new kind, but the book is still locked
  EXPECT_FALSE(g.h.runtime->view("bookglow").playing());
  g.pull(2);  // student No. 1: the book opens to the player, with new finds in it
  EXPECT_TRUE(g.h.runtime->view("bookglow").playing());
  EXPECT_FALSE(g.h.runtime->view("bt_enterue3").inactive());
}

TEST(BookPulse, SurvivesAnotherScreenButNotARestart) {
  Garden g({{1, 6}});
  g.h.game->state().foundKinds[1] = 1;
  g.pull(1);
  g.h.click("bt_enterue4");  // the help, and back
  ASSERT_EQ(g.h.runtime->label(), "help");
  g.h.runtime->gotoAndStop("main");
  g.h.runtime->deliverEvents();
  g.h.runtime->frame();
  EXPECT_TRUE(g.h.runtime->view("bookglow").playing());
  EXPECT_TRUE(g.h.game->mainScreen().pullFeedback().unseenFind());
}

TEST(BookControl, LockedUntilStudentNumberOneIsFound) {
  Garden g({{1, 1}});
  rt::View* book = &g.h.runtime->view("bt_enterue3");
  EXPECT_TRUE(book->inactive());
  EXPECT_EQ(book->pose(), 4);  // the locked look
  EXPECT_TRUE(g.h.runtime->view("booklock").shown());
  g.h.runtime->pointerMove(book->stageBox().x + 10, book->stageBox().y + 10);
  EXPECT_EQ(book->pose(), 4);  // no hover look
  g.h.platform.mark();
  g.h.click("bt_enterue3");
  EXPECT_EQ(g.h.runtime->label(), "main");
  EXPECT_TRUE(g.h.platform.playsSinceMark().empty());  // refused quietly
  EXPECT_TRUE(g.h.runtime->view("booklock").shown());
  g.pull(1);  // the pull that unlocks it shows it at once
  EXPECT_FALSE(book->inactive());
  EXPECT_FALSE(g.h.runtime->view("booklock").shown());
  g.h.click("bt_enterue3");
  EXPECT_EQ(g.h.runtime->label(), "zukan");
  g.h.click("bt_zukan14");
  book = &g.h.runtime->view("bt_enterue3");  // the screen's views made anew on arrival
  EXPECT_FALSE(book->inactive());
  EXPECT_NE(book->pose(), 4);
  EXPECT_FALSE(g.h.runtime->view("booklock").shown());
}

}  // namespace
