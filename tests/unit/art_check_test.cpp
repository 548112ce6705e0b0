// The art provides every label, instance and pose that the game code drives, and every image it
// names exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

namespace {

struct Need {
  int position;
  std::string name;
  rt::ViewKind kind;
  int poses;  // at least this many
};

std::vector<Need> needs() {
  using K = rt::ViewKind;
  std::vector<Need> n = {
      {1, "loadgauge", K::Sprite, 1},       {1, "loadgauge.loadbar", K::Sprite, 1},
      {11, "clearbtn", K::Sprite, 2},       {11, "bt_enter", K::Button, 1},
      {11, "bt_entervv", K::Button, 1},     {21, "timkaku", K::Sprite, 1},
      {21, "timkaku.timbar", K::Sprite, 1}, {21, "loadmc", K::Sprite, 1},
      {21, "text_field", K::Field, 1},      {21, "hisyo", K::Sprite, 4},
      {21, "kyoukanmc", K::Sprite, 10},     {21, "sisetumc", K::Sprite, 10},
      {21, "situtyoumc", K::Sprite, 10},    {21, "itemmc", K::Sprite, 5},
      {21, "meibo", K::Sprite, 2},          {21, "bt_enterue1", K::Button, 1},
      {21, "bt_enterue3", K::Button, 1},    {21, "bt_enterue4", K::Button, 1},
      {64, "bt_clear", K::Button, 1},       {86, "bt_clear2", K::Button, 1},
  };
  for (int i = 1; i <= 27; ++i) {
    n.push_back({21, "mk" + std::to_string(i), K::Sprite, 31});
    n.push_back({21, "zen" + std::to_string(i), K::Sprite, 2});
    n.push_back({21, "zen" + std::to_string(i) + ".hito", K::Sprite, 30});
  }
  for (const char* ind : {"min15", "min30", "hr1", "hr3", "hr8"})
    n.push_back({21, ind, K::Sprite, 2});
  for (int i = 1; i <= 5; ++i) n.push_back({21, "bt_entersita" + std::to_string(i), K::Button, 1});
  // The collection book and the help pages.
  for (int i = 1; i <= 10; ++i) n.push_back({28, "ck" + std::to_string(i), K::Sprite, 2});
  for (int i = 1; i <= 14; ++i) n.push_back({28, "bt_zukan" + std::to_string(i), K::Button, 1});
  n.push_back({28, "zentai", K::Sprite, 30});
  n.push_back({29, "mckaisetu", K::Sprite, 2});
  for (int i = 1; i <= 3; ++i) n.push_back({29, "bt_kaisetu" + std::to_string(i), K::Button, 1});
  // The council: the hub, then each page with its offers, controls, badges and dialog.
  n.push_back({22, "bt_enterue2", K::Button, 1});
  for (int i = 1; i <= 5; ++i) n.push_back({22, "bt_menu" + std::to_string(i), K::Button, 1});
  n.push_back({22, "kazu1", K::Sprite, 4});
  for (int i = 2; i <= 4; ++i) n.push_back({22, "kazu" + std::to_string(i), K::Sprite, 10});
  struct Page {
    int position, offers, first, badgePoses, dialogPoses;
  } pages[] = {{23, 4, 6, 3, 8},
               {24, 10, 14, 4, 14},
               {25, 10, 28, 4, 14},
               {26, 10, 42, 4, 14},
               {27, 4, 56, 5, 8}};
  for (const Page& p : pages) {
    for (int i = 0; i < p.offers + 4; ++i)  // the offers, then back, confirm, yes and no
      n.push_back({p.position, "bt_menu" + std::to_string(p.first + i), K::Button, 1});
    for (int i = 1; i <= p.offers; ++i)
      n.push_back({p.position, "buy" + std::to_string(i), K::Sprite, p.badgePoses});
    n.push_back({p.position, "mcsentakusi", K::Sprite, p.dialogPoses});
  }
  for (int position = 22; position <= 27; ++position) {
    n.push_back({position, "text_field", K::Field, 1});
    n.push_back({position, "rankmc", K::Sprite, 10});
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

TEST_F(ArtCheck, LoadsAndHasTheLabelsAtTheirPositions) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(art_.frames.size(), 86u);
  struct Label {
    const char* label;
    int position;
  } labels[] = {{"main", 21},      {"seitokai1", 22}, {"seitokai2", 23}, {"seitokai3", 24},
                {"seitokai4", 25}, {"seitokai5", 26}, {"seitokai6", 27}, {"zukan", 28},
                {"help", 29},      {"gameclear", 30}};
  for (auto& l : labels) EXPECT_EQ(art_.positionOf(l.label), l.position) << l.label;
}

TEST_F(ArtCheck, ProvidesEveryInstanceAndPoseTheCodeDrives) {
  ASSERT_EQ(error_, "");
  for (const Need& n : needs()) {
    runtime_->gotoPosition(n.position, false);
    rt::View* v = runtime_->find(n.name);
    ASSERT_NE(v, nullptr) << n.name << " at position " << n.position;
    EXPECT_EQ(v->kind(), n.kind) << n.name;
    EXPECT_GE(v->poseCount(), n.poses) << n.name;
  }
}

TEST_F(ArtCheck, HarvestViewsKeepTheirKindInEveryPoseAndComeBackToRest) {
  ASSERT_EQ(error_, "");
  runtime_->gotoPosition(21, false);
  for (int i = 1; i <= 27; ++i) {
    rt::View& zen = runtime_->view("zen" + std::to_string(i));
    for (int p = 1; p <= zen.poseCount(); ++p) {
      zen.setPose(p);
      EXPECT_TRUE(zen.child("hito") && zen.child("hito")->active()) << "zen" << i << " pose " << p;
    }
    zen.setPose(1);
    zen.play(2);
    int frames = 0;
    while (zen.playing() && frames < 48) {
      zen.advance();
      ++frames;
    }
    EXPECT_FALSE(zen.playing()) << "zen" << i;
    EXPECT_EQ(zen.pose(), 1) << "zen" << i;
  }
}

TEST_F(ArtCheck, PlotsDoNotOverlapAndStayOnTheStage) {
  ASSERT_EQ(error_, "");
  runtime_->gotoPosition(21, false);
  std::vector<rt::Rect> boxes;
  for (int i = 1; i <= 27; ++i) {
    rt::View& mk = runtime_->view("mk" + std::to_string(i));
    rt::Rect first = mk.stageBox();
    for (int p = 1; p <= 31; ++p) {  // the same box in every pose
      mk.setPose(p);
      rt::Rect b = mk.stageBox();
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

TEST_F(ArtCheck, EveryImageFileExists) {
  ASSERT_EQ(error_, "");
  for (auto& [name, sym] : art_.symbols)
    for (auto& pose : sym.poses)
      for (auto& l : pose.layers) {
        if (l.kind != rt::Layer::Kind::Image) continue;
        EXPECT_TRUE(std::filesystem::exists(art_.folder + "/" + l.file)) << name << ": " << l.file;
      }
}

}  // namespace
