// Start-up, the screen flow of the main timeline, the title screen and the clear sequence.
#include "app/game.h"

#include "persistence/lifecycle.h"
#include "screens/book/book_screen.h"
#include "screens/book/help_screen.h"
#include "screens/council/council_hub.h"
#include "screens/council/council_pages.h"
#include "screens/main/main_screen.h"

namespace sprout {

namespace {
// Timeline positions with entry actions.
constexpr int kLoading = 1;
constexpr int kBoot = 2;
constexpr int kTitle = 11;
constexpr int kMain = 21;
constexpr int kCouncilHub = 22;
constexpr int kBook = 28;
constexpr int kHelp = 29;
constexpr int kClearStart = 30;
constexpr int kClearStop1 = 64;
constexpr int kClearStop2 = 86;
}  // namespace

Game::Game(rt::Runtime& runtime) : rt(runtime), sound(runtime), save(runtime, s) {}

void Game::start() {
  rt.onArrive(kLoading, [this] {
    rt.stop();
    s.setDefaults();
    rt.view("loadgauge.loadbar").setWidth(0);
    sound.startChain(
        [this](int loaded) {
          rt.view("loadgauge.loadbar").setWidth(100.0 * loaded / (SoundBank::kVoices + 1));
        },
        [this] { onLoadingDone(); });
  });
  rt.onArrive(kBoot, [this] {
    registerFocusHandlers(*this);
    save.locate();
    save.startupRead();
  });
  rt.onArrive(kTitle, [this] { arriveTitle(); });
  rt.onArrive(kMain, [this] { arriveMain(*this); });
  rt.onArrive(kCouncilHub, [this] { arriveCouncilHub(*this); });
  const CouncilPage* pages[] = {&kSecretaryPage, &kInstructorPage, &kFacilityPage, &kRoomChiefPage,
                                &kItemsPage};
  for (const CouncilPage* page : pages)
    rt.onArrive(rt.positionOf(page->label), [this, page] { arriveCouncilPage(*this, *page); });
  rt.onArrive(kBook, [this] { arriveBook(*this); });
  rt.onArrive(kHelp, [this] { arriveHelp(*this); });
  rt.onArrive(kClearStart, [this] { arriveGameclear(); });
  rt.onArrive(kClearStop1, [this] { arriveClearStop1(); });
  rt.onArrive(kClearStop2, [this] { arriveClearStop2(); });
  rt.begin();
}

void Game::quit() { onApplicationQuit(*this); }

void Game::onLoadingDone() {
  log("ロード完了");
  rt.gotoPosition(kBoot, true);
}

void Game::arriveTitle() {
  rt.stop();
  if (s.kuriaflg == 0)
    rt.view("clearbtn").setPose(1);
  else if (s.kuriaflg == 1)
    rt.view("clearbtn").setPose(2);
  rt.bindClick("bt_enter", "bt_enterclick", [this] { bt_enterclick(); });
  rt.bindClick("bt_entervv", "bt_entervvclick", [this] { bt_entervvclick(); });
}

// The title and clear-sequence buttons act only while the timeline stands at their stop; a click
// during the animation that follows does nothing (and so plays no click).
bool Game::standingAt(int position) const { return rt.position() == position && !rt.playing(); }

void Game::bt_enterclick() {
  if (!standingAt(kTitle)) return;
  rt.play();
  sound.click(false);
}

void Game::bt_entervvclick() {
  if (!standingAt(kTitle)) return;
  if (s.kuriaflg == 1) {
    rt.gotoAndPlay("gameclear");
  } else if (s.kuriaflg == 0) {
    bt_enterclick();
  }
}

void Game::arriveGameclear() {
  s.kuriaflg = 1;
  save.saveData();
}

void Game::arriveClearStop1() {
  rt.stop();
  rt.bindClick("bt_clear", "bt_clearclick", [this] { bt_clearclick(); });
}

void Game::bt_clearclick() {
  if (!standingAt(kClearStop1)) return;
  sound.click(false);
  rt.play();
}

void Game::arriveClearStop2() {
  rt.stop();
  rt.bindClick("bt_clear2", "bt_clear2ck", [this] { bt_clear2ck(); });
}

void Game::bt_clear2ck() {
  if (!standingAt(kClearStop2)) return;
  sound.click(false);
  rt.gotoAndStop("main");
}

}  // namespace sprout
