// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The purchase dialog shared by the five council pages: one state (dialogState: 0 Closed, 1
// Selected, 2 Asking, 3 Answered) and five kinds of button, with what differs between pages in a
// table. What the dialog says of an offer follows the staged copy: its children "ask" (on the
// question), "done" (on the success) and, where offers are kept once bought, "plate" (over the
// price of the description) show the pose the page's wording rule gives; its fields say the
// offer's effect, the question and the shortfall in numbers (see offer_words.h).
#pragma once

#include "screens/council/council.h"
#include "state/value.h"

namespace sprout {

// What a page sells.
enum class OfferKind { Secretary, Instructor, Facility, RoomChief, Item };

struct CouncilPage {
  const char* label;  // the page's timeline label
  OfferKind kind;
  int offers;                    // 4 or 10
  int firstOffer;                // the bt_menu number of offer 1
  int back, confirm, yes, no;    // bt_menu numbers
  Value ScreenState::*selected;  // secretaryPick .. itemPick
  bool levelPage;                // the confirm button is hidden while the dialog is closed
  // The page's outcome rule for offer n: changes the staged copy and shows the overlay with
  // the success or the not-enough pose.
  void (*outcome)(Council& c, const CouncilPage& page, int n);
  void (*redraw)(Council& c);
  // The pose of the dialog's wording children for offer n: 1 when it would be bought; on pages
  // whose offers are kept, 2 owned, 3 owned and in use; on the items page 1 + the item in force.
  int (*wording)(const Council& c, int n);
  bool kept;  // offers are kept once bought (secretaries, levels): the dialog has its plate

  int question() const { return offers + 1; }
};

// Entry actions of a page: binds its buttons, hides the dialog parts, redraws, clears the pick.
void arriveCouncilPage(Council& c, const CouncilPage& page);
// Shows the overlay at a pose and moves the dialog to Answered (for the outcome rules).
void answer(Council& c, int pose);

}  // namespace sprout
