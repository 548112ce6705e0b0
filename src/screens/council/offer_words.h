// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// What the purchase dialog says of an offer in numbers: its effect for the run in force, the
// question with the thing and its price, and how many points a refused purchase is short. The
// texts are the art's words, filled here and written into the dialog's own fields.
#pragma once

#include <string>

#include "screens/council/purchase_dialog.h"

namespace sprout {

// The description's effect lines and the question of offer n, into mcsentakusi's fields
// effect1, effect2, effect_run and question.
void writeOfferWords(Council& c, const CouncilPage& page, int n);
// The not-enough answer for offer n: how many more points it needs, into mcsentakusi.short.
void writeShortOf(Council& c, const CouncilPage& page, int n);

// "27 sprouts left": the boosted sprouts an item in force has left, in the art's words (empty
// when its count is not a number).
std::string itemSproutsLeftText(const rt::Runtime& rt, const Value& itemUses);

}  // namespace sprout
