// The purchase dialog shared by the five council pages: one state (sentaku: 0 Closed, 1 Selected,
// 2 Asking, 3 Answered) and five kinds of button, with what differs between pages in a table.
#pragma once

#include "screens/council/council.h"
#include "state/value.h"

namespace sprout {

struct CouncilPage {
  const char* label;             // the page's timeline label
  int offers;                    // 4 or 10
  int firstOffer;                // the bt_menu number of offer 1
  int back, confirm, yes, no;    // bt_menu numbers
  Value ScreenState::*selected;  // tmp .. tmp5
  bool levelPage;                // the confirm button is hidden while the dialog is closed
  // The page's outcome rule for offer n: changes the staged copy and shows the overlay with
  // the success or the not-enough pose.
  void (*outcome)(Council& c, const CouncilPage& page, int n);
  void (*redraw)(Council& c);

  int question() const { return offers + 1; }
};

// Entry actions of a page: binds its buttons, hides the dialog parts, redraws, clears the pick.
void arriveCouncilPage(Council& c, const CouncilPage& page);
// Shows the overlay at a pose and moves the dialog to Answered (for the outcome rules).
void answer(Council& c, int pose);

}  // namespace sprout
