// The title screen's entry and buttons.
#include "screens/title/title_screen.h"

namespace sprout {

void TitleScreen::arrive() {
  rt_.stop();
  showProgress(rt_.stageViews());
  rt_.bindClick("bt_enter", "bt_enterclick", [this] { bt_enterclick(); });
  rt_.bindClick("bt_entervv", "bt_entervvclick", [this] { bt_entervvclick(); });
}

void TitleScreen::showProgress(const rt::Runtime::ViewFinder& view) const {
  if (p_.kuriaflg == 0)
    view("clearbtn").setPose(1);
  else if (p_.kuriaflg == 1)
    view("clearbtn").setPose(2);
}

// The title's buttons act only while the timeline stands at the title; a click during the
// curtain that follows does nothing (and so plays no click).
void TitleScreen::bt_enterclick() {
  if (!rt_.stoppedAt("title")) return;
  rt_.play();
  sound_.click(false);
}

void TitleScreen::bt_entervvclick() {
  if (!rt_.stoppedAt("title")) return;
  if (p_.kuriaflg == 1) {
    rt_.gotoAndPlay("gameclear");
  } else if (p_.kuriaflg == 0) {
    bt_enterclick();
  }
}

}  // namespace sprout
