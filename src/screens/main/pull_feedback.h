// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// What a pull shows besides its plot's own animation: the points it added rising over the plot,
// a ribbon naming a kind found for the first time, and the Book button's pulse from a new find
// until the book is next opened. It only shows: the score, the found flags and the book's lock
// are the harvest sweep's.
#pragma once

#include <deque>

#include "runtime/runtime.h"
#include "screens/main/main_views.h"

namespace sprout {

class PullFeedback {
 public:
  explicit PullFeedback(rt::Runtime& runtime) : rt_(runtime) {}

  // A pull on plot (1..27) that added points to the score: "+points" rises over it.
  void pointsAdded(MainViews& v, int plot, double points);
  // A pull found kind (1..30) for the first time: its ribbon shows once those before it have,
  // and the Book button pulses until the book is next opened.
  void newKind(int kind);
  // Each frame after the sweep: the next waiting ribbon, when the one before has gone.
  void showRibbons(MainViews& v);
  // The Book control as the book stands (open once student No. 1 is found): locked with its
  // caption, or live and pulsing while a new find waits to be seen.
  void showBook(MainViews& v, bool bookOpen) const;
  // The book has been opened: nothing new waits there any more.
  void bookOpened() { unseenFind_ = false; }
  // On every arrival: ribbons still waiting from the last visit are dropped.
  void arrive() { ribbons_.clear(); }

  bool unseenFind() const { return unseenFind_; }

 private:
  rt::Runtime& rt_;
  std::deque<int> ribbons_;  // kinds whose ribbon is still to show, in the order found
  // A find the book has not been opened on since. Kept for the program's run only: a restart
  // begins without it.
  bool unseenFind_ = false;
};

}  // namespace sprout
