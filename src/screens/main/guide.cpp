// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The guide's cards and the hint: showing them in turn, their controls, and remembering them.
#include "screens/main/guide.h"

namespace sprout {

// Done and Skip share one handler, so skipping also counts as having seen the guide.
void Guide::bind() {
  rt_.bindClick("bt_guidenext", "guideNext", [this] { next(); });
  rt_.bindClick("bt_guidedone", "guideDone", [this] { putAwayGuide(); });
  rt_.bindClick("bt_guideskip", "guideSkip", [this] { putAwayGuide(); });
  rt_.bindClick("bt_hintok", "hintOk", [this] { putAwayHint(); });
}

void Guide::markSeen(rt::Settings& settings) {
  settings.set(kGuideSetting, kSeen);
  settings.set(kHintSetting, kSeen);
}

void Guide::offer() {
  if (rt_.settings().get(kGuideSetting) == kSeen) return;
  showCard(1);
}

void Guide::offerHint() {
  if (shown() || rt_.settings().get(kHintSetting) == kSeen) return;
  hideAll();
  hint_ = true;
  rt_.view("guidecover").show();
  rt_.view("hintcard").show();
  rt_.view("bt_hintok").show();
  rt_.setModal({"bt_hintok"});
}

void Guide::showCard(int n) {
  // Has to come first: hideAll also resets card_ and the modal list, both of which are set anew
  // below.
  hideAll();
  card_ = n;
  rt_.view("guidecover").show();
  rt::View& card = rt_.view("guidecard");
  card.setPose(n);
  card.show();
  bool last = n == kCards;
  if (last) {
    rt_.view("bt_guidedone").show();
    rt_.setModal({"bt_guidedone"});
  } else {
    rt_.view("bt_guideskip").show();
    rt_.view("bt_guidenext").show();
    rt_.setModal({"bt_guideskip", "bt_guidenext"});
  }
}

void Guide::next() {
  // The last card has no next one and ends through putAwayGuide; with no card up, card_ is 0 and
  // the click is ignored.
  if (card_ < 1 || card_ >= kCards) return;
  sound_.click(false);
  showCard(card_ + 1);
}

void Guide::putAwayGuide() {
  if (card_ == 0) return;
  sound_.click(false);
  hideAll();
  // Stored on putting away, not on showing: leaving the game at card 2 means card 1 is offered
  // again next time.
  rt_.settings().set(kGuideSetting, kSeen);
}

void Guide::putAwayHint() {
  if (!hint_) return;
  sound_.click(false);
  hideAll();
  rt_.settings().set(kHintSetting, kSeen);
}

// The common starting point of every change of card: it clears the guide and the hint together, so
// card_ and hint_ are never both set.
void Guide::hideAll() {
  for (const char* name : {"guidecover", "guidecard", "hintcard", "bt_guideskip", "bt_guidenext",
                           "bt_guidedone", "bt_hintok"})
    rt_.view(name).hide();
  card_ = 0;
  hint_ = false;
  rt_.setModal({});
}

}  // namespace sprout
