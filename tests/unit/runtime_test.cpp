// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The display runtime: timeline moves and entry actions, sprite play, show/hide, display width,
// bindings, clicks and the event queue.
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/words.h"

namespace rt {
namespace {

// The art the tests run on. In "anim" pose 1 stops and pose 3 goes back to 1, so a play from 2
// runs 2, 3, 1 and rests. "ok" covers x 200 to 240 and "cover" x 210 to 250, both y 200 to 220: x
// 205 meets only "ok", x 215 both. No frame names "overlay_top", yet its views are there on other
// scenes. Names, sizes and places here are repeated as numbers in the tests, so change both
// together.
const char* kArt = R"(
symbol box
pose
image a.svg 0 0 10 10
end
symbol bar
pose
image a.svg 0 0 100 8
end
symbol frame
pose
image a.svg 0 0 100 8
child fill bar 0 0
end
symbol anim
pose stop
image a.svg 0 0 10 10
child kid box 0 0 alpha 0
pose
image a.svg 0 0 10 10
child kid box 2 0
pose goto 1
image a.svg 0 0 10 10
child kid box 4 0
end
symbol btn
pose
image a.svg 0 0 40 20
pose
image a.svg 0 0 40 20
pose
image a.svg 0 0 40 20
end
scene one
place spr anim 100 100
place gauge frame 0 0 scale 4 1
place ok btn 200 200 button
place cover btn 210 200 button
end
scene two
place spr anim 0 0
end
scene overlay_top
place pop anim 0 0
place shut btn 300 300 button
end
frames 1..3 scene one
frame 4 label four scene one set spr 2
frame 5 label five scene two
frames 6..7 scene two
)";

// Gives each test a fresh runtime over kArt. The constructor doesn't call begin(), so a test that
// needs the views of a scene starts the timeline itself.
class RuntimeTest : public ::testing::Test {
 protected:
  // The art is parsed before the runtime is made from it. A parse error comes back as text, and an
  // empty string means success.
  RuntimeTest() : platform_("/nonexistent", "/tmp") {
    std::string err = parseArt(kArt, "test.art", art_);
    EXPECT_EQ(err, "");
    runtime_ = std::make_unique<Runtime>(art_, platform_.services());
  }
  // The order of these members matters: runtime_ is made from art_ and platform_, and as the last
  // one declared it is destroyed before them.
  Art art_;
  platform::headless::HeadlessPlatform platform_;
  std::unique_ptr<Runtime> runtime_;
};

// begin() arrives at position 1 and runs its action, then each frame moves one position on while
// the timeline plays. A jump runs the action of its target too, whether it stops or plays there.
TEST_F(RuntimeTest, PlayingTimelineAdvancesAndRunsEntryActionsOnArrival) {
  std::vector<int> arrivals;
  for (int p = 1; p <= 7; ++p) runtime_->onArrive(p, [&, p] { arrivals.push_back(p); });
  // This takes the place of the action the loop gave position 3. Were both kept, 3 would stand
  // twice in the arrivals; were the first kept, the timeline would run on past 3.
  runtime_->onArrive(3, [&] {
    arrivals.push_back(3);
    runtime_->stop();
  });
  runtime_->begin();
  EXPECT_EQ(runtime_->position(), 1);
  runtime_->frame();
  runtime_->frame();
  runtime_->frame();  // stopped at 3
  EXPECT_EQ(runtime_->position(), 3);
  EXPECT_FALSE(runtime_->playing());
  runtime_->gotoAndStop("five");
  EXPECT_EQ(runtime_->position(), 5);
  EXPECT_EQ(runtime_->label(), "five");
  // Arrives at 4 at once and sets the stopped timeline playing again, so the next frame reaches 5
  // a second time: the list ends 5, 4, 5.
  runtime_->gotoAndPlay("four");
  runtime_->frame();
  EXPECT_EQ(runtime_->position(), 5);
  EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 5, 4, 5}));
}

// A changed width serves as the mark of a view that was kept: 40 survives moves between positions
// 1, 2 and 4, which share scene one, and is gone after a visit to scene two.
TEST_F(RuntimeTest, ScenesAreMadeAnewOnlyWhenTheSceneChanges) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  runtime_->view("gauge.fill").setWidth(40);
  runtime_->gotoPosition(2, false);  // same scene: the views stay
  EXPECT_EQ(runtime_->view("gauge.fill").width(), 40);
  // Position 4 carries "set spr 2", which poses the existing view without making the scene anew,
  // so the gauge keeps its 40.
  runtime_->gotoAndStop("four");  // same scene, and the frame poses spr
  EXPECT_EQ(runtime_->view("spr").pose(), 2);
  EXPECT_EQ(runtime_->view("gauge.fill").width(), 40);
  runtime_->gotoAndStop("five");
  // find() gives null for a name the present scene lacks. Views taken before the change belong to
  // the old scene, so look them up again after it.
  EXPECT_EQ(runtime_->find("gauge"), nullptr);
  runtime_->gotoPosition(1, false);  // back to the scene: its views as the art places them
  // 100 is the width of the bar's image at scale 1, which shows that the 40 set earlier went with
  // the old view.
  EXPECT_EQ(runtime_->view("gauge.fill").width(), 100);
}

// The sprite plays on frames of the runtime although the main timeline stands stopped at position
// 1.
TEST_F(RuntimeTest, SpritePlaysToItsStopAndChildKeepsItsPose) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  View& spr = runtime_->view("spr");
  View& kid = runtime_->view("spr.kid");
  kid.setPose(1);
  // play(2) shows pose 2 at once, and the first frame goes on to 3. The goto of pose 3 takes
  // effect on the frame after that, so pose 3 is seen for one frame before pose 1 stops the play.
  spr.play(2);
  EXPECT_TRUE(spr.playing());
  EXPECT_EQ(spr.pose(), 2);
  runtime_->frame();
  EXPECT_EQ(spr.pose(), 3);
  runtime_->frame();  // pose 3 goes to 1, which stops
  EXPECT_EQ(spr.pose(), 1);
  EXPECT_FALSE(spr.playing());
  runtime_->frame();
  EXPECT_EQ(spr.pose(), 1);
  // All three poses of "anim" place a child named "kid", so the name is still found after the play
  // has gone through them.
  EXPECT_NE(runtime_->find("spr.kid"), nullptr);
}

// Out of range numbers go to the first or last of the three poses, and a fraction is cut off, not
// rounded: 2.7 gives 2. 1e300 is beyond what an int holds, so the limit has to be applied before
// any conversion to int.
TEST_F(RuntimeTest, PosesOutsideTheRangeAreBroughtToTheNearestPose) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  View& spr = runtime_->view("spr");
  struct Case {
    double set;
    int pose;
  } cases[] = {{2, 2}, {99, 3}, {0, 1}, {-5, 1}, {2.7, 2}, {1e300, 3}};
  for (auto& c : cases) {
    spr.setPose(c.set);
    EXPECT_EQ(spr.pose(), c.pose) << c.set;
  }
  // Pose 2 is set first so that a NaN taken as either end of the range, 1 or 3, would show. NaN
  // leaves the pose as it was.
  spr.setPose(2);
  spr.setPose(std::nan(""));
  EXPECT_EQ(spr.pose(), 2);
}

// Hiding is a matter of place: the whole box goes left of the stage, its right edge below 0, so no
// point on the stage can hit it.
TEST_F(RuntimeTest, HideMovesOffStageAndShowMovesBack) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  View& spr = runtime_->view("spr");
  // A copy taken before hiding, to compare with once the view is back.
  Rect home = spr.stageBox();
  spr.hide();
  EXPECT_FALSE(spr.shown());
  EXPECT_FALSE(spr.stageBox().contains(home.x + 1, home.y + 1));
  EXPECT_LT(spr.stageBox().x + spr.stageBox().w, 0);
  spr.show();
  EXPECT_EQ(spr.stageBox().x, home.x);
}

// The gauge is scaled by 4 across, so a fill width of 50 in the gauge's units covers 50 * 4 = 200
// on the stage. width() and setWidth() leave the parent's scale out; stageBox() takes it in.
TEST_F(RuntimeTest, DisplayWidthIsInTheParentsUnits) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  View& fill = runtime_->view("gauge.fill");
  EXPECT_EQ(fill.width(), 100);
  fill.setWidth(50);
  EXPECT_EQ(fill.width(), 50);
  EXPECT_DOUBLE_EQ(fill.stageBox().w, 200);  // the gauge is scaled by 4
  EXPECT_DOUBLE_EQ(fill.stageBox().x, 0);    // anchored at its left end
}

// A binding is known by its event and its key. The second bind with "h" is ignored and the first
// handler stays: one frame counts 1, where a replacement would give 100 and both together 101.
TEST_F(RuntimeTest, BindingTwiceDoesNothingAndUnbindRemoves) {
  int frames = 0;
  runtime_->bind(Event::Frame, "h", [&] { ++frames; });
  runtime_->bind(Event::Frame, "h", [&] { frames += 100; });
  runtime_->frame();
  EXPECT_EQ(frames, 1);
  runtime_->unbind(Event::Frame, "h");
  runtime_->frame();
  EXPECT_EQ(frames, 1);
}

// A click is reported after the StageUp of its release, and goes to one button only. The last
// press gives "down" and "up" with no click, since the release falls on neither button.
TEST_F(RuntimeTest, ClickGoesToTheTopmostButtonPressedAndReleasedOnIt) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  std::vector<std::string> got;
  runtime_->bindClick("ok", "okck", [&] { got.push_back("ok"); });
  runtime_->bindClick("cover", "coverck", [&] { got.push_back("cover"); });
  runtime_->bind(Event::StageDown, "down", [&] { got.push_back("down"); });
  runtime_->bind(Event::StageUp, "up", [&] { got.push_back("up"); });
  runtime_->pointerDown(205, 210);  // only "ok" is there
  runtime_->pointerUp(205, 210);
  runtime_->pointerDown(215, 210);  // both: "cover" is on top
  runtime_->pointerUp(215, 210);
  runtime_->pointerDown(205, 210);  // pressed on one button, released elsewhere: no click
  runtime_->pointerUp(500, 500);
  EXPECT_EQ(got,
            (std::vector<std::string>{"down", "up", "ok", "down", "up", "cover", "down", "up"}));
}

// The runtime chooses the pose of a button: 1 at rest, 2 under the pointer, 3 while pressed. A
// release with the pointer still on it returns to 2, not 1.
TEST_F(RuntimeTest, ButtonsShowHoverAndPressedLooks) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  View& ok = runtime_->view("ok");
  EXPECT_EQ(ok.pose(), 1);
  runtime_->pointerMove(205, 210);
  EXPECT_EQ(ok.pose(), 2);
  runtime_->pointerDown(205, 210);
  EXPECT_EQ(ok.pose(), 3);
  runtime_->pointerUp(205, 210);
  EXPECT_EQ(ok.pose(), 2);
  runtime_->pointerMove(500, 500);
  EXPECT_EQ(ok.pose(), 1);
}

// A scene change leaves an overlay's view in place, so the pointer taken before it stays good,
// unlike one to a view of the scene. find() gives the view even while it is hidden.
TEST_F(RuntimeTest, OverlaysLieOverEveryScreenHiddenUntilShown) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  View* pop = runtime_->find("pop");
  ASSERT_NE(pop, nullptr);
  EXPECT_FALSE(pop->shown());
  pop->show();
  pop->play(2);
  runtime_->gotoAndStop("five");  // another scene: the overlay's view is the same, still playing
  EXPECT_EQ(runtime_->find("pop"), pop);
  EXPECT_TRUE(pop->shown());
  // The timeline is stopped at 5, so it is the overlay still playing that calls for frames.
  EXPECT_TRUE(runtime_->framesWanted());
  runtime_->frame();
  EXPECT_EQ(pop->pose(), 3);
  runtime_->frame();
  EXPECT_EQ(pop->pose(), 1);
  EXPECT_FALSE(pop->playing());
}

// While modal views are set, StageDown is not reported, even for a press on "shut", but StageUp
// is. That gives "up" for the press over "ok", then "up" and "shut" for the one on "shut".
TEST_F(RuntimeTest, ModalViewsAreAllThePlayerCanReach) {
  runtime_->onArrive(1, [&] { runtime_->stop(); });
  runtime_->begin();
  std::vector<std::string> got;
  runtime_->bindClick("ok", "okck", [&] { got.push_back("ok"); });
  runtime_->bindClick("shut", "shutck", [&] { got.push_back("shut"); });
  runtime_->bind(Event::StageDown, "down", [&] { got.push_back("down"); });
  runtime_->bind(Event::StageUp, "up", [&] { got.push_back("up"); });
  // The overlay starts hidden, and hidden views lie off the stage, so it must be shown before a
  // press at 305, 310 can reach it.
  runtime_->view("shut").show();
  runtime_->setModal({"shut"});
  runtime_->pointerMove(205, 210);
  EXPECT_EQ(runtime_->view("ok").pose(), 1);  // no hover look under the modal views
  runtime_->pointerDown(205, 210);
  runtime_->pointerUp(205, 210);
  // A click made by name is held to the same limit as the pointer, and false tells that it was
  // refused.
  EXPECT_FALSE(runtime_->clickButton("ok"));
  runtime_->pointerDown(305, 310);
  runtime_->pointerUp(305, 310);
  EXPECT_EQ(got, (std::vector<std::string>{"up", "up", "shut"}));
  got.clear();
  // An empty list lifts the limit, and "down" is reported again.
  runtime_->setModal({});
  runtime_->pointerDown(205, 210);
  runtime_->pointerUp(205, 210);
  EXPECT_EQ(got, (std::vector<std::string>{"down", "up", "ok"}));
}

// The release comes before FocusLost, so a handler of the latter already finds the pointer up. The
// second loss reports "lost" alone.
TEST_F(RuntimeTest, FocusLostWithTheButtonHeldIsARelease) {
  std::vector<std::string> got;
  runtime_->bind(Event::StageUp, "up", [&] { got.push_back("up"); });
  runtime_->bind(Event::FocusLost, "lost", [&] { got.push_back("lost"); });
  runtime_->pointerDown(10, 10);
  runtime_->focus(false);
  EXPECT_FALSE(runtime_->pointerHeld());
  runtime_->focus(false);  // nothing held any more: no second release
  EXPECT_EQ(got, (std::vector<std::string>{"up", "lost", "lost"}));
}

// Neither post() nor readFileAsync() runs its callback inside the call; both wait for
// deliverEvents(). A file that can't be read still completes, with ok false. The callbacks hold
// references to locals, so they have to be delivered before the test ends.
TEST_F(RuntimeTest, CompletionsComeAfterTheCallInArrivalOrder) {
  std::vector<int> order;
  runtime_->queue().post([&] { order.push_back(1); });
  runtime_->readFileAsync("/nonexistent/file", [&](bool ok, const std::string&) {
    EXPECT_FALSE(ok);
    order.push_back(2);
  });
  order.push_back(0);  // the caller goes on first
  runtime_->deliverEvents();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

// An error reads file, line, message. A block left open is only known at the end of the text, so
// that one has no line. For a name defined twice, the line is that of the second definition.
TEST(ArtParse, ReportsTheLineOfAMistake) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"symbol a\npose\nimage f.svg 0 0 1\nend\n",
       "t.art:3: expected: image FILE X Y W H [alpha A]"},
      {"pose\n", "t.art:1: 'pose' outside a symbol"},
      {"symbol a\npose\nend\nsymbol a\n", "t.art:4: symbol 'a' defined twice"},
      {"frame 1 scene s\nframe 1 scene s\n", "t.art:2: position 1 defined twice"},
      {"scene s\nplace a b 0 0 wobble\nend\n", "t.art:2: unknown word 'wobble'"},
      {"symbol a\npose\ntext 0 0 1 1 12 #zzzzzz left \"x\"\nend\n", "t.art:3: bad colour"},
      {"symbol a\npose\n", "t.art: block not closed with 'end'"},
      {"words a \"x\"\nwords a \"y\"\n", "t.art:2: words 'a' defined twice"},
      {"words a\n", "t.art:1: expected: words NAME \"TEXT\""},
      {"symbol a\npose\nwords a \"x\"\n", "t.art:3: 'words' inside a block"},
      {"scenes main.art\n", "t.art:1: expected: scenes FILE SCENE..."},
      {"scenes art/main.art main\n",
       "t.art:1: expected the name of an .art file of this folder, not 'art/main.art'"},
      {"scenes main.svg main\n",
       "t.art:1: expected the name of an .art file of this folder, not 'main.svg'"},
      {"scenes a.art s\nscenes b.art t s\n", "t.art:2: scene 's' named twice"},
  };
  for (auto& c : cases) {
    // A new Art for each case, since several cases define the same names, such as symbol "a", and
    // must not meet as duplicates.
    Art art;
    EXPECT_EQ(parseArt(c.text, "t.art", art), c.error) << c.text;
  }
}

// The words are kept as written and filled by name; a missing name shows in brackets.
TEST(ArtWords, AreReadAndFilledByName) {
  Art art;
  ASSERT_EQ(parseArt("words buy \"Buy {thing} for {price} points?\"\n", "t.art", art), "");
  EXPECT_EQ(art.word("buy"), "Buy {thing} for {price} points?");
  EXPECT_EQ(art.word("nothing"), "[nothing]");
  struct Case {
    std::string text, want;
  } cases[] = {
      {art.word("buy"), "Buy Instructor Lv 3 for 600 points?"},
      {"{price}{price} {other} {", "600600 {other} {"},
      {"no blanks", "no blanks"},
  };
  // The second text covers three things: a name is filled wherever it occurs, giving 600600, a
  // name with no value stays with its braces, and a lone brace is plain text.
  for (auto& c : cases)
    EXPECT_EQ(fillWords(c.text, {{"thing", "Instructor Lv 3"}, {"price", "600"}}), c.want);
}

// The minus sign is not counted as a digit when grouping. The last case is the lowest long long,
// whose positive counterpart doesn't fit the type, so simply negating it would overflow; it is
// written as a subtraction for the same reason.
TEST(ArtWords, NumbersGetThousandsSeparators) {
  struct Case {
    long long n;
    const char* want;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {18820, "18,820"},
               {1234567, "1,234,567"},
               {-12345, "-12,345"},
               {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}};
  for (auto& c : cases) EXPECT_EQ(withThousands(c.n), c.want) << c.n;
}

// Each kind of layer keeps every field of its line, also where layers share a file or words
// that another layer gives with a different box or style.
TEST(ArtParse, EveryLayerKeepsItsOwnFields) {
  const char* text = R"(
symbol kid
pose
image k.svg 0 0 1 1
end
symbol s
pose
image a.svg 1 2 3 4
image a.svg 5 6 7 8 alpha 0.25
text 1 2 30 40 12 #102030 left "Hi there"
text 1 2 30 40 12 #102030 left bold "Hi there"
text 1 2 30 40 14 #10203040 right "Hi there"
child c kid 3 4 scale 2 0.5 alpha 0.75 pose 1 button
field f 9 8 7 6 18 #abcdef center "0"
end
)";
  Art art;
  ASSERT_EQ(parseArt(text, "t.art", art), "");
  const std::vector<Layer>& l = art.symbol("s")->poses.at(0).layers;
  // Asserted, not just expected, because the checks below index layers 0 to 6.
  ASSERT_EQ(l.size(), 7u);
  using K = Layer::Kind;
  // What the first five layers must hold, with the defaults for what a line leaves out: alpha 1,
  // and for images size 16, opaque black, left. A colour of six digits gets ff as its alpha, so
  // #102030 is 0x102030ff, while eight digits keep their own.
  struct Want {
    K kind;
    std::string file, text;
    Rect box;
    double alpha, size;
    std::uint32_t rgba;
    Align align;
    bool bold;
  } want[] = {
      {K::Image, "a.svg", "", {1, 2, 3, 4}, 1, 16, 0x000000ff, Align::Left, false},
      {K::Image, "a.svg", "", {5, 6, 7, 8}, 0.25, 16, 0x000000ff, Align::Left, false},
      {K::Text, "", "Hi there", {1, 2, 30, 40}, 1, 12, 0x102030ff, Align::Left, false},
      {K::Text, "", "Hi there", {1, 2, 30, 40}, 1, 12, 0x102030ff, Align::Left, true},
      {K::Text, "", "Hi there", {1, 2, 30, 40}, 1, 14, 0x10203040, Align::Right, false},
  };
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const Want& w = want[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(l[i].kind, w.kind);
    EXPECT_EQ(l[i].file(), w.file);
    EXPECT_EQ(l[i].text(), w.text);
    EXPECT_EQ(std::tie(l[i].box.x, l[i].box.y, l[i].box.w, l[i].box.h),
              std::tie(w.box.x, w.box.y, w.box.w, w.box.h));
    EXPECT_EQ(l[i].alpha, w.alpha);
    EXPECT_EQ(std::tie(l[i].style().size, l[i].style().rgba, l[i].style().align, l[i].style().bold),
              std::tie(w.size, w.rgba, w.align, w.bold));
    // A layer that is no child answers with an empty placement, so its name can be read without
    // looking at the kind first.
    EXPECT_EQ(l[i].child().name, "");
  }

  // "scale 2 0.5" gives sx 2 and sy 0.5, and the closing word "button" sets the kind of the view.
  const Placement& c = l[5].child();
  EXPECT_EQ(l[5].kind, K::Child);
  EXPECT_EQ(l[5].file(), "");
  EXPECT_EQ(l[5].text(), "");
  EXPECT_EQ(std::tie(c.name, c.symbol, c.kind),
            std::make_tuple(std::string("c"), std::string("kid"), ViewKind::Button));
  EXPECT_EQ(std::tie(c.x, c.y, c.sx, c.sy, c.alpha, c.pose),
            std::make_tuple(3.0, 4.0, 2.0, 0.5, 0.75, 1));

  // A field is a Child layer too: its text, box and style are kept in the placement, and only the
  // view kind tells it from other children.
  const Placement& f = l[6].child();
  EXPECT_EQ(l[6].kind, K::Child);
  EXPECT_EQ(std::tie(f.name, f.kind, f.text),
            std::make_tuple(std::string("f"), ViewKind::Field, std::string("0")));
  EXPECT_EQ(std::tie(f.box.x, f.box.y, f.box.w, f.box.h), std::make_tuple(9.0, 8.0, 7.0, 6.0));
  EXPECT_EQ(std::tie(f.style.size, f.style.rgba, f.style.align, f.style.bold),
            std::make_tuple(18.0, 0xabcdefffu, Align::Center, false));
}

}  // namespace
}  // namespace rt
