// Start-up (the loading screen with the sound chain, then the first save-file read) and the
// screen flow: which screen's entry actions run at which named position of the timeline.
#include "app/game.h"

#include "screens/council/council_hub.h"
#include "screens/council/council_pages.h"

namespace sprout {

Game::Game(rt::Runtime& runtime)
    : rt_(runtime),
      sound_(runtime),
      level_(runtime, sound_),
      save_(runtime, s_),
      lifecycle_(runtime, s_, save_),
      title_(runtime, s_, sound_),
      main_(runtime, s_, sound_, save_),
      council_{runtime, s_.staged, s_, s_, sound_},
      book_(runtime, s_, s_, sound_),
      help_(runtime, s_, sound_),
      clear_(runtime, s_, save_, sound_),
      notice_(runtime, s_, save_) {}

void Game::start() {
  rt_.onArrive("loading", [this] { arriveLoading(); });
  rt_.onArrive("boot", [this] { arriveBoot(); });
  rt_.onArrive("title", [this] {
    title_.arrive();
    level_.showSpeaker();
  });
  rt_.onArrive("main", [this] {
    main_.arrive();
    level_.showSpeaker();
  });
  rt_.onArrive("seitokai1", [this] { arriveCouncilHub(council_); });
  for (const CouncilPage* page :
       {&kSecretaryPage, &kInstructorPage, &kFacilityPage, &kRoomChiefPage, &kItemsPage})
    rt_.onArrive(page->label, [this, page] { arriveCouncilPage(council_, *page); });
  // What those arrivals show, for the pictures drawn ahead of them.
  rt_.setArrivalLook("title", [this](const rt::Runtime::ViewFinder& view) {
    title_.showProgress(view);
    level_.showSpeaker(view);
  });
  rt_.setArrivalLook("main", [this](const rt::Runtime::ViewFinder& view) {
    main_.lookAhead(view);
    level_.showSpeaker(view);
  });
  rt_.onArrive("zukan", [this] { book_.arrive(); });
  rt_.onArrive("help", [this] { help_.arrive(); });
  rt_.onArrive("gameclear", [this] { clear_.arriveGameclear(); });
  rt_.onArrive("clearnext", [this] { clear_.arriveNextStop(); });
  rt_.onArrive("clearend", [this] { clear_.arriveEndStop(); });
  // Where each screen leads (the title plays on into the main screen), so that the pictures of
  // the next one can be ready before the player asks for it.
  rt_.setNextScreens("loading", {"boot"});
  rt_.setNextScreens("main", {"seitokai1", "zukan", "help"});
  std::vector<std::string> fromHub{"main"};
  for (const CouncilPage* page :
       {&kSecretaryPage, &kInstructorPage, &kFacilityPage, &kRoomChiefPage, &kItemsPage}) {
    fromHub.push_back(page->label);
    rt_.setNextScreens(page->label, {"seitokai1"});
  }
  rt_.setNextScreens("seitokai1", fromHub);
  rt_.setNextScreens("zukan", {"main"});
  rt_.setNextScreens("help", {"main"});
  level_.start();
  rt_.begin();
}

// The game grows only while the main screen shows.
void Game::quit() { lifecycle_.onApplicationQuit(rt_.label() == "main"); }

void Game::arriveLoading() {
  rt_.stop();
  s_.setDefaults();
  rt_.view("loadgauge.loadbar").setWidth(0);
  sound_.startChain(
      [this](int loaded) {
        rt_.view("loadgauge.loadbar").setWidth(100.0 * loaded / (SoundBank::kVoices + 1));
      },
      [this] {
        rt_.log("ロード完了");
        rt_.gotoAndPlay("boot");
      });
}

void Game::arriveBoot() {
  lifecycle_.registerFocusHandlers();
  save_.locate();
  save_.startupRead();
  notice_.start();
}

}  // namespace sprout
