// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Start-up (the loading screen with the sound chain, then the first save-file read) and the
// screen flow: which screen's entry actions run at which named position of the timeline.
#include "app/game.h"

#include <utility>

#include "screens/council/council_hub.h"
#include "screens/council/council_pages.h"

namespace sprout {

namespace {
// The start-up's next step once every sound has loaded.
constexpr const char* kAfterLoading = "boot";
}  // namespace

Game::Game(rt::Runtime& runtime)
    : rt_(runtime),
      sound_(runtime),
      level_(runtime, sound_),
      save_(runtime, s_),
      lifecycle_(runtime, s_, save_),
      title_(runtime, s_, sound_),
      main_(runtime, s_, sound_, save_),
      council_{runtime, s_.staged, s_, s_, sound_, s_},
      book_(runtime, s_, s_, sound_),
      help_(runtime, s_, sound_),
      clear_(runtime, s_, save_, sound_),
      notice_(runtime, s_, save_, sound_) {}

void Game::start() {
  rt_.onArrive("loading", [this] { arriveLoading(); });
  rt_.onArrive("boot", [this] { arriveBoot(); });
  // The title and the main screen look as the state has them: the look follows the entry
  // actions on the stage, and the pictures drawn ahead of an arrival are drawn with it.
  arriveWithLook(
      "title", [this] { title_.arrive(); },
      [this](const rt::Runtime::ViewFinder& view) {
        title_.showProgress(view);
        level_.showSpeaker(view);
      });
  arriveWithLook(
      "main", [this] { main_.arrive(); },
      [this](const rt::Runtime::ViewFinder& view) {
        main_.showLook(view);
        level_.showSpeaker(view);
      });
  rt_.onArrive("seitokai1", [this] { arriveCouncilHub(council_); });
  for (const CouncilPage* page :
       {&kSecretaryPage, &kInstructorPage, &kFacilityPage, &kRoomChiefPage, &kItemsPage})
    rt_.onArrive(page->label, [this, page] { arriveCouncilPage(council_, *page); });
  rt_.onArrive("zukan", [this] { book_.arrive(); });
  rt_.onArrive("help", [this] { help_.arrive(); });
  rt_.onArrive("gameclear", [this] { clear_.arriveGameclear(); });
  rt_.onArrive("clearnext", [this] { clear_.arriveNextStop(); });
  rt_.onArrive("clearend", [this] { clear_.arriveEndStop(); });
  // Where each screen leads, as the screens' own ways out name it (the title plays on into the
  // main screen), so that the pictures of the next one can be ready before the player asks.
  rt_.setNextScreens("loading", {kAfterLoading});
  rt_.setNextScreens("main", MainScreen::exits());
  rt_.setNextScreens(kCouncilHub, councilHubExits());
  for (const CouncilPage* page :
       {&kSecretaryPage, &kInstructorPage, &kFacilityPage, &kRoomChiefPage, &kItemsPage})
    rt_.setNextScreens(page->label, {kCouncilHub});
  rt_.setNextScreens("zukan", {BookScreen::kBack});
  rt_.setNextScreens("help", {HelpScreen::kBack});
  level_.onKeyChange([this] { showSoundLevel(); });
  level_.start();
  rt_.begin();
}

void Game::arriveWithLook(const std::string& screen, std::function<void()> enter,
                          std::function<void(const rt::Runtime::ViewFinder&)> look) {
  rt_.setArrivalLook(screen, look);
  rt_.onArrive(screen, [this, enter = std::move(enter), look = std::move(look)] {
    enter();
    look(rt_.stageViews());
  });
}

bool Game::saveAtQuit() {
  // The game grows only while the main screen shows.
  lifecycle_.onApplicationQuit(rt_.label() == "main");
  // Without a data folder nothing could be saved all along (the notice has said so): the end
  // loses nothing that a save had kept, and goes as ever.
  return !save_.saveProblem().failing || save_.path().empty();
}

bool Game::closeWindow() {
  // The quit puts an open council visit in force before it saves: when the game goes on after
  // all, it goes on from the state before, the visit still open.
  GameState before = s_;
  if (saveAtQuit()) return true;
  s_ = before;
  notice_.askAtQuit();
  return false;
}

void Game::saveAsAtQuit() {
  GameState before = s_;
  saveAtQuit();
  s_ = before;
}

QuitReport Game::quit() {
  if (saveAtQuit()) return {};
  return quitReport(save_.saveProblem(), save_.savingTo());
}

void Game::showSoundLevel() {
  // The card over every screen plays from its second pose: held a moment, then fading out.
  rt::View& card = rt_.view("levelcard");
  card.show();
  card.play(2);
  rt_.view("levelcard.face").setPose(level_.speakerPose());
}

void Game::arriveLoading() {
  rt_.stop();
  s_.setDefaults();
  rt_.view("loadgauge.loadbar").setWidth(0);
  sound_.startChain(
      [this](int loaded) {
        rt_.view("loadgauge.loadbar").setWidth(100.0 * loaded / SoundBank::kChainFiles);
      },
      [this] {
        rt_.log("ロード完了");
        rt_.gotoAndPlay(kAfterLoading);
      });
}

void Game::arriveBoot() {
  lifecycle_.registerFocusHandlers();
  save_.locate();
  save_.startupRead();
  notice_.start();
}

}  // namespace sprout
