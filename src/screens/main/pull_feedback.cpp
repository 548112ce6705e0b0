// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The points over a pulled plot, the new student's ribbon and the Book button's look.
#include "screens/main/pull_feedback.h"

#include <cmath>

#include "runtime/words.h"

namespace sprout {

namespace {
constexpr int kFirstMovingPose = 2;  // pose 1 of the floats, the ribbon and the glow rests
}  // namespace

void PullFeedback::pointsAdded(MainViews& v, int plot, double points) {
  if (!(points > 0) || !std::isfinite(points)) return;
  std::string text =
      rt::fillWords(rt_.word("pull_points"), {{"points", rt::withThousands(std::llround(points))}});
  v.gainAmounts[plot]->setText(text);
  v.gains[plot]->play(kFirstMovingPose);
}

void PullFeedback::newKind(int kind) {
  ribbons_.push_back(kind);
  unseenFind_ = true;
}

void PullFeedback::showRibbons(MainViews& v) {
  if (ribbons_.empty() || v.ribbon->playing()) return;
  v.ribbonKind->setPose(ribbons_.front());
  ribbons_.pop_front();
  v.ribbon->play(kFirstMovingPose);
}

void PullFeedback::showBook(MainViews& v, bool bookOpen) const {
  v.bookButton->setInactive(!bookOpen);
  if (bookOpen)
    v.bookLock->hide();
  else
    v.bookLock->show();
  bool pulse = bookOpen && unseenFind_;
  if (pulse && !v.bookGlow->playing())
    v.bookGlow->play(kFirstMovingPose);
  else if (!pulse && v.bookGlow->playing())
    v.bookGlow->play(1);  // back to rest
}

}  // namespace sprout
