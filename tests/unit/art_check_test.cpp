// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The art provides every label, instance and pose that the game code drives, and every image it
// names exists.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"
#include "state/tables.h"

namespace {

using sprout::tables::kKinds;
using sprout::tables::kPlots;

struct Need {
  std::string screen;  // the label or mark of a position that shows it
  std::string name;
  rt::ViewKind kind;
  int poses;  // at least this many
};

std::vector<Need> needs() {
  using K = rt::ViewKind;
  std::vector<Need> n = {
      {"loading", "loadgauge", K::Sprite, 1},   {"loading", "loadgauge.loadbar", K::Sprite, 1},
      {"title", "clearbtn", K::Sprite, 2},      {"title", "bt_enter", K::Button, 1},
      {"title", "bt_entervv", K::Button, 1},    {"main", "timkaku", K::Sprite, 1},
      {"main", "timkaku.timbar", K::Sprite, 1}, {"main", "loadmc", K::Sprite, 1},
      {"main", "text_field", K::Field, 1},      {"main", "hisyo", K::Sprite, 4},
      {"main", "kyoukanmc", K::Sprite, 10},     {"main", "sisetumc", K::Sprite, 10},
      {"main", "situtyoumc", K::Sprite, 10},    {"main", "itemmc", K::Sprite, 5},
      {"main", "meibo", K::Sprite, 2},          {"main", "bt_enterue1", K::Button, 1},
      {"main", "bt_enterue3", K::Button, 1},    {"main", "bt_enterue4", K::Button, 1},
      {"clearnext", "bt_clear", K::Button, 1},  {"clearend", "bt_clear2", K::Button, 1},
  };
  // The sound button on the title and the main screen: up, hover, pressed; its speaker muted,
  // then the five volume steps.
  for (const char* screen : {"title", "main"}) {
    n.push_back({screen, "bt_sound", K::Button, 3});
    n.push_back({screen, "bt_sound.level", K::Sprite, 6});
  }
  // The welcome-back card over the garden and the fields the game fills in.
  n.push_back({"main", "welcomecard", K::Sprite, 1});
  for (const char* field : {"welcome_title", "welcome_away", "welcome_line1", "welcome_line2",
                            "welcome_line3", "welcome_line4", "welcome_hint"})
    n.push_back({"main", std::string("welcomecard.") + field, K::Field, 1});
  // A plot shows a kind or, after them, its empty look.
  for (int i = 1; i <= kPlots; ++i) {
    n.push_back({"main", "mk" + std::to_string(i), K::Sprite, kKinds + 1});
    n.push_back({"main", "zen" + std::to_string(i), K::Sprite, 2});
    n.push_back({"main", "zen" + std::to_string(i) + ".hito", K::Sprite, kKinds});
  }
  for (const char* ind : {"min15", "min30", "hr1", "hr3", "hr8"})
    n.push_back({"main", ind, K::Sprite, 2});
  for (int i = 1; i <= 5; ++i)
    n.push_back({"main", "bt_entersita" + std::to_string(i), K::Button, 1});
  // The collection book and the help pages.
  for (int i = 1; i <= 10; ++i) n.push_back({"zukan", "ck" + std::to_string(i), K::Sprite, 2});
  // A found slot shows who: the portrait and name of the kind it holds on the page shown.
  for (int i = 1; i <= 10; ++i)
    n.push_back({"zukan", "ck" + std::to_string(i) + ".who", K::Sprite, kKinds});
  // The note that says why a tab does not open: none (1), then shown; it is about each tab.
  n.push_back({"zukan", "tabnote", K::Sprite, 2});
  n.push_back({"zukan", "tabnote.why", K::Sprite, 3});
  // Slots and tabs have an inactive look (pose 4); a slot shows the number of the kind it holds
  // on the page shown, a tab whether its page is open.
  for (int i = 1; i <= 14; ++i)
    n.push_back({"zukan", "bt_zukan" + std::to_string(i), K::Button, i <= 13 ? 4 : 1});
  for (int i = 1; i <= 10; ++i)
    n.push_back({"zukan", "bt_zukan" + std::to_string(i) + ".num", K::Sprite, kKinds});
  for (int i = 11; i <= 13; ++i)
    n.push_back({"zukan", "bt_zukan" + std::to_string(i) + ".open", K::Sprite, 2});
  n.push_back({"zukan", "zentai", K::Sprite, kKinds});
  n.push_back({"help", "mckaisetu", K::Sprite, 111});
  for (int i = 1; i <= 3; ++i)  // previous and next have an inactive look (pose 4)
    n.push_back({"help", "bt_kaisetu" + std::to_string(i), K::Button, i <= 2 ? 4 : 1});
  // The council: the hub, then each page with its offers, controls, badges and dialog.
  n.push_back({"seitokai1", "bt_enterue2", K::Button, 1});
  for (int i = 1; i <= 5; ++i)
    n.push_back({"seitokai1", "bt_menu" + std::to_string(i), K::Button, 1});
  n.push_back({"seitokai1", "kazu1", K::Sprite, 4});
  for (int i = 2; i <= 4; ++i)
    n.push_back({"seitokai1", "kazu" + std::to_string(i), K::Sprite, 10});
  struct Page {
    const char* label;
    int offers, first, badgePoses, dialogPoses, wordings;
    bool levels, plate;
  } pages[] = {{"seitokai2", 4, 6, 3, 8, 3, false, true},
               {"seitokai3", 10, 14, 4, 14, 3, true, true},
               {"seitokai4", 10, 28, 4, 14, 3, true, true},
               {"seitokai5", 10, 42, 4, 14, 3, true, true},
               {"seitokai6", 4, 56, 5, 8, 5, false, false}};
  for (const Page& p : pages) {
    // The offers, then back, confirm, yes and no; the confirm button and a level card have an
    // inactive look.
    for (int i = 0; i < p.offers + 4; ++i) {
      bool inactive = i == p.offers + 1 || (p.levels && i < p.offers);
      n.push_back({p.label, "bt_menu" + std::to_string(p.first + i), K::Button, inactive ? 4 : 1});
    }
    for (int i = 1; i <= p.offers; ++i)
      n.push_back({p.label, "buy" + std::to_string(i), K::Sprite, p.badgePoses});
    n.push_back({p.label, "mcsentakusi", K::Sprite, p.dialogPoses});
    n.push_back({p.label, "mcsentakusi.ask", K::Sprite, p.wordings});
    n.push_back({p.label, "mcsentakusi.done", K::Sprite, p.wordings});
    if (p.plate) n.push_back({p.label, "mcsentakusi.plate", K::Sprite, p.wordings});
  }
  for (const char* screen :
       {"seitokai1", "seitokai2", "seitokai3", "seitokai4", "seitokai5", "seitokai6"}) {
    n.push_back({screen, "text_field", K::Field, 1});
    n.push_back({screen, "rankmc", K::Sprite, 10});
  }
  return n;
}

class ArtCheck : public ::testing::Test {
 protected:
  ArtCheck() : platform_("/nonexistent", "/tmp") {
    error_ = rt::loadArtFolder(std::string(SPROUT_ASSET_DIR) + "/art", art_);
    runtime_ = std::make_unique<rt::Runtime>(art_, platform_.services());
  }
  std::string error_;
  rt::Art art_;
  platform::headless::HeadlessPlatform platform_;
  std::unique_ptr<rt::Runtime> runtime_;
};

// The timeline's positions are the art's: the code knows them by these names only. Labels name
// screens (and are what the timeline reports); marks name the other places the code enters.
TEST_F(ArtCheck, LoadsAndHasEveryNameTheCodeUses) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(art_.frames.size(), 86u);
  struct Name {
    const char* name;
    int position;
    bool label;
  } names[] = {{"loading", 1, false},   {"boot", 2, false},       {"title", 11, false},
               {"main", 21, true},      {"seitokai1", 22, true},  {"seitokai2", 23, true},
               {"seitokai3", 24, true}, {"seitokai4", 25, true},  {"seitokai5", 26, true},
               {"seitokai6", 27, true}, {"zukan", 28, true},      {"help", 29, true},
               {"gameclear", 30, true}, {"clearnext", 64, false}, {"clearend", 86, false}};
  for (auto& n : names) {
    ASSERT_EQ(art_.positionOf(n.name), n.position) << n.name;
    const rt::Frame& f = art_.frames[static_cast<std::size_t>(n.position - 1)];
    EXPECT_EQ(f.label, n.label ? n.name : "") << n.name;
  }
}

TEST_F(ArtCheck, ProvidesEveryInstanceAndPoseTheCodeDrives) {
  ASSERT_EQ(error_, "");
  for (const Need& n : needs()) {
    runtime_->gotoPosition(art_.positionOf(n.screen), false);
    rt::View* v = runtime_->find(n.name);
    ASSERT_NE(v, nullptr) << n.name << " at " << n.screen;
    EXPECT_EQ(v->kind(), n.kind) << n.name;
    EXPECT_GE(v->poseCount(), n.poses) << n.name;
  }
}

TEST_F(ArtCheck, HarvestViewsKeepTheirKindInEveryPoseAndComeBackToRest) {
  ASSERT_EQ(error_, "");
  runtime_->gotoAndStop("main");
  for (int i = 1; i <= kPlots; ++i) {
    rt::View& harvest = runtime_->view("zen" + std::to_string(i));
    for (int p = 1; p <= harvest.poseCount(); ++p) {
      harvest.setPose(p);
      EXPECT_TRUE(harvest.child("hito") && harvest.child("hito")->active())
          << "zen" << i << " pose " << p;
    }
    harvest.setPose(1);
    harvest.play(2);
    int frames = 0;
    while (harvest.playing() && frames < 48) {
      harvest.advance();
      ++frames;
    }
    EXPECT_FALSE(harvest.playing()) << "zen" << i;
    EXPECT_EQ(harvest.pose(), 1) << "zen" << i;
  }
}

// The game poses the speaker whatever look its button has: the speaker is there in every pose.
TEST_F(ArtCheck, SoundButtonKeepsItsSpeakerInEveryPose) {
  ASSERT_EQ(error_, "");
  for (const char* screen : {"title", "main"}) {
    runtime_->gotoAndStop(screen);
    rt::View& button = runtime_->view("bt_sound");
    for (int p = 1; p <= button.poseCount(); ++p) {
      button.setPose(p);
      rt::View* level = button.child("level");
      ASSERT_NE(level, nullptr) << screen;
      EXPECT_TRUE(level->active()) << screen << " pose " << p;
    }
  }
}

// The dialog's wording children are in every pose of the dialog (seen only in their own), so the
// poses the code gives them hold whichever pose the dialog shows.
TEST_F(ArtCheck, DialogWordingIsInEveryPoseOfTheDialog) {
  ASSERT_EQ(error_, "");
  for (const char* page : {"seitokai2", "seitokai3", "seitokai4", "seitokai5", "seitokai6"}) {
    runtime_->gotoAndStop(page);
    rt::View& dialog = runtime_->view("mcsentakusi");
    std::vector<const char*> children = {"ask", "done"};
    if (std::string(page) != "seitokai6") children.push_back("plate");
    for (int p = 1; p <= dialog.poseCount(); ++p) {
      dialog.setPose(p);
      for (const char* name : children)
        EXPECT_TRUE(dialog.child(name) && dialog.child(name)->active())
            << page << " mcsentakusi." << name << " pose " << p;
    }
  }
}

TEST_F(ArtCheck, PlotsDoNotOverlapAndStayOnTheStage) {
  ASSERT_EQ(error_, "");
  runtime_->gotoAndStop("main");
  std::vector<rt::Rect> boxes;
  for (int i = 1; i <= kPlots; ++i) {
    rt::View& plot = runtime_->view("mk" + std::to_string(i));
    rt::Rect first = plot.stageBox();
    for (int p = 1; p <= kKinds + 1; ++p) {  // the same box in every pose
      plot.setPose(p);
      rt::Rect b = plot.stageBox();
      EXPECT_EQ(b.x, first.x);
      EXPECT_EQ(b.w, first.w);
    }
    EXPECT_GE(first.x, 0);
    EXPECT_LE(first.x + first.w, rt::Runtime::kStageWidth);
    for (auto& o : boxes)
      EXPECT_FALSE(first.x < o.x + o.w && o.x < first.x + first.w && first.y < o.y + o.h &&
                   o.y < first.y + first.h)
          << "mk" << i;
    boxes.push_back(first);
  }
}

// The book's children that the code poses are there in every look of their button, the
// inactive one too, so a slot keeps its number and a tab its open look whatever the pointer does.
TEST_F(ArtCheck, BookChildrenStayInEveryLookOfTheirButton) {
  ASSERT_EQ(error_, "");
  runtime_->gotoAndStop("zukan");
  std::vector<std::pair<std::string, std::string>> children;
  for (int i = 1; i <= 10; ++i) children.push_back({"bt_zukan" + std::to_string(i), "num"});
  for (int i = 11; i <= 13; ++i) children.push_back({"bt_zukan" + std::to_string(i), "open"});
  for (const auto& [button, child] : children) {
    rt::View& b = runtime_->view(button);
    ASSERT_GE(b.poseCount(), 4) << button;
    for (int p = 1; p <= b.poseCount(); ++p) {
      b.setPose(p);
      EXPECT_TRUE(b.child(child) && b.child(child)->active()) << button << " pose " << p;
    }
  }
}

// The note on a tab that cannot open shows nothing until it is played from its second pose;
// then it stays long enough to read (one to four seconds at 24 frames a second) and goes by
// itself, back to showing nothing.
TEST_F(ArtCheck, TabNoteShowsForAMomentThenGoes) {
  ASSERT_EQ(error_, "");
  runtime_->gotoAndStop("zukan");
  rt::View& note = runtime_->view("tabnote");
  ASSERT_NE(note.child("why"), nullptr);
  EXPECT_EQ(note.pose(), 1);
  EXPECT_FALSE(note.child("why")->active());
  note.play(2);
  ASSERT_TRUE(note.playing());
  EXPECT_TRUE(note.child("why")->active());
  int frames = 0;
  while (note.playing() && frames < 24 * 10) {
    note.advance();
    ++frames;
  }
  EXPECT_FALSE(note.playing());
  EXPECT_EQ(note.pose(), 1);
  EXPECT_FALSE(note.child("why")->active());
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 24 * 4);
}

TEST_F(ArtCheck, HasTheNoticeOverEveryScreen) {
  ASSERT_EQ(error_, "");
  for (const char* screen : {"title", "main", "seitokai1", "zukan", "help", "clearend"}) {
    runtime_->gotoAndStop(screen);
    for (const char* name : {"notice", "notice_line1", "notice_line2", "noticequestion",
                             "bt_quitnosave", "bt_keepplaying"}) {
      rt::View* v = runtime_->find(name);
      ASSERT_NE(v, nullptr) << name << " at " << screen;
      EXPECT_FALSE(v->shown()) << name << " at " << screen;
    }
    EXPECT_EQ(runtime_->find("notice_line1")->kind(), rt::ViewKind::Field);
    for (const char* answer : {"bt_quitnosave", "bt_keepplaying"}) {  // up, hover, pressed
      EXPECT_EQ(runtime_->find(answer)->kind(), rt::ViewKind::Button) << answer;
      EXPECT_GE(runtime_->find(answer)->poseCount(), 3) << answer;
    }
  }
}

TEST_F(ArtCheck, EveryImageFileExists) {
  ASSERT_EQ(error_, "");
  for (auto& [name, sym] : art_.symbols)
    for (auto& pose : sym.poses)
      for (auto& l : pose.layers) {
        if (l.kind != rt::Layer::Kind::Image) continue;
        EXPECT_TRUE(std::filesystem::exists(art_.folder + "/" + l.file()))
            << name << ": " << l.file();
      }
}

}  // namespace

// Every word("name") the game's code asks the art for is there: a missing one would show as its
// name in brackets.
TEST_F(ArtCheck, HasEveryWordsTheCodeAsksFor) {
  ASSERT_EQ(error_, "");
  namespace fs = std::filesystem;
  const std::string call = "word(\"";
  std::vector<std::string> missing;
  for (const auto& e : fs::recursive_directory_iterator(std::string(SPROUT_SOURCE_DIR) + "/src")) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each word("name") with a literal name of letters, digits and underscores.
    for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
      std::size_t from = at + call.size(), to = from;
      while (to < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[to])) || text[to] == '_'))
        ++to;
      if (to == from || text.compare(to, 2, "\")") != 0) continue;
      std::string name = text.substr(from, to - from);
      if (!art_.words.count(name)) missing.push_back(e.path().filename().string() + ": " + name);
    }
  }
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}
