// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The dialog's words of an offer: its effect worked out by the odds and the kind-roll rules, the
// question and the shortfall.
#include "screens/council/offer_words.h"

#include <cmath>

#include "runtime/words.h"
#include "screens/council/council_hub.h"
#include "simulation/odds.h"
#include "simulation/plot_rules.h"
#include "state/tables.h"

namespace sprout {

namespace {

// A figure as the new texts write it: whole, with thousands separators (a value that is not a
// number, or one too big to say, as 0 or the biggest).
std::string figure(double v) {
  // Infinity ends here as "0" just like a NaN, so the two clamps below meet only finite values.
  // They must stay ahead of the cast: converting a double that does not fit into long long is
  // undefined behaviour.
  if (!std::isfinite(v)) return "0";
  if (v > 1e15) v = 1e15;
  if (v < -1e15) v = -1e15;
  return rt::withThousands(static_cast<long long>(std::round(v)));
}

// Reads the same price tables that the pages' outcome rules charge from, so the price asked and
// the shortfall agree with what a purchase takes. The tables are indexed by the offer number
// itself, counted from 1, with no range check: n must be an offer of that kind.
double priceOf(OfferKind kind, int n) {
  switch (kind) {
    case OfferKind::Secretary:
      return tables::kSecretaryPrice[n];
    case OfferKind::Instructor:
    case OfferKind::Facility:
      return tables::kLevelPrice[n];
    case OfferKind::RoomChief:
      return tables::kRoomChiefPrice[n];
    case OfferKind::Item:
      return tables::kItemPrice[n];
  }
  // Reached only by a value outside the enum, since each kind returns above.
  return 0;
}

std::string secretaryName(const rt::Runtime& rt, int n) {
  switch (n) {
    case 1:
      return rt.word("council_secretary_1");
    case 2:
      return rt.word("council_secretary_2");
    case 3:
      return rt.word("council_secretary_3");
    default:
      return rt.word("council_secretary_4");
  }
}

std::string itemName(const rt::Runtime& rt, int n) {
  switch (n) {
    case 1:
      return rt.word("council_item_1");
    case 2:
      return rt.word("council_item_2");
    case 3:
      return rt.word("council_item_3");
    default:
      return rt.word("council_item_4");
  }
}

// Secretaries and items have names of their own and return at once. The three level kinds differ
// only in their text, so they leave the switch and share the step that fills in the level number.
std::string thingOf(const rt::Runtime& rt, OfferKind kind, int n) {
  std::string level;
  switch (kind) {
    case OfferKind::Secretary:
      return secretaryName(rt, n);
    case OfferKind::Item:
      return itemName(rt, n);
    case OfferKind::Instructor:
      level = rt.word("council_level_instructor");
      break;
    case OfferKind::Facility:
      level = rt.word("council_level_facility");
      break;
    case OfferKind::RoomChief:
      level = rt.word("council_level_roomchief");
      break;
  }
  return rt::fillWords(level, {{"level", std::to_string(n)}});
}

// The run whose odds an offer quotes: the one in force, else the shortest; and its note.
int quotedRun(const Council& c) {
  int run = runOf(c.live.runDuration);
  return run == 0 ? 1 : run;
}

// Works from the same runOf result as quotedRun, so note and odds agree: with no run in force the
// odds are those of run 1 and the note is the "none" text.
std::string runNote(const Council& c) {
  const rt::Runtime& rt = c.rt;
  switch (runOf(c.live.runDuration)) {
    case 1:
      return rt.word("council_run_1");
    case 2:
      return rt.word("council_run_2");
    case 3:
      return rt.word("council_run_3");
    case 4:
      return rt.word("council_run_4");
    case 5:
      return rt.word("council_run_5");
    default:
      return rt.word("council_run_none");
  }
}

// "Sprouts 1 in 1,159 -> 1 in 1,149", or the same-as-now form when nothing changes.
std::string change(const std::string& changed, const std::string& same, double now, double then) {
  if (now == then) return rt::fillWords(same, {{"now", figure(now)}});
  return rt::fillWords(changed, {{"now", figure(now)}, {"then", figure(then)}});
}

std::string sproutsLine(const rt::Runtime& rt, const GrowthOdds& now, const GrowthOdds& then) {
  return change(rt.word("council_sprouts"), rt.word("council_sprouts_same"), now.sprout,
                then.sprout);
}

std::string witherLine(const rt::Runtime& rt, const GrowthOdds& now, const GrowthOdds& then) {
  return change(rt.word("council_withering"), rt.word("council_withering_same"), now.wither,
                then.wither);
}

std::string rollLine(const rt::Runtime& rt, double now, double then) {
  return change(rt.word("council_roll"), rt.word("council_roll_same"), now, then);
}

// Only these three choices enter the growth odds, so a room chief or item offer quotes none of
// them.
GrowthOdds oddsOf(int run, const Purchases& s) {
  return growthOddsFor(run, s.instructor, s.secretary, s.facility);
}

// "Rank 1 -> 2: kinds 4 to 7 open", "... close", or "Rank stays 2: ...".
std::string rankLine(const rt::Runtime& rt, int now, int then) {
  // Equal ranks must leave here: below, the range would come out empty, its first kind one above
  // its last.
  if (now == then) return rt::fillWords(rt.word("council_rank_same"), {{"now", figure(now)}});
  // Ordering the two ranks lets one range serve both directions. It starts one past the highest
  // kind of the lower rank and ends at the highest kind of the higher one, so going from 2 to 1
  // names the same kinds as closing that going from 1 to 2 names as opening.
  int low = now < then ? now : then, high = now < then ? then : now;
  std::string text = rt.word(now < then ? "council_rank_up" : "council_rank_down");
  return rt::fillWords(text, {{"now", figure(now)},
                              {"then", figure(then)},
                              {"first", figure(highestKindBelow(tables::kRanks[low]) + 1)},
                              {"last", figure(highestKindBelow(tables::kRanks[high]))}});
}

struct Effect {
  std::string first, second, run;
};

// Compares two local copies: "now" is what the pages draw, "then" is the same with the single
// choice replaced, so quoting an offer leaves the staged copy untouched. Strings a kind does not
// set stay empty.
Effect effectOf(const Council& c, OfferKind kind, int n) {
  const rt::Runtime& rt = c.rt;
  const Purchases now = drawnValues(c.staged);
  Purchases then = now;
  int run = quotedRun(c);
  Effect e;
  switch (kind) {
    case OfferKind::Secretary:
      then.secretary = n;
      e.first = sproutsLine(rt, oddsOf(run, now), oddsOf(run, then));
      e.second = witherLine(rt, oddsOf(run, now), oddsOf(run, then));
      e.run = runNote(c);
      break;
    case OfferKind::Instructor:
      then.instructor = n;
      e.first = sproutsLine(rt, oddsOf(run, now), oddsOf(run, then));
      e.run = runNote(c);
      break;
    case OfferKind::Facility:
      then.facility = n;
      e.first = witherLine(rt, oddsOf(run, now), oddsOf(run, then));
      e.run = runNote(c);
      break;
    case OfferKind::RoomChief:
      then.roomChief = n;
      // The rank in "then" is still the one copied from "now", so it has to be worked out again
      // before the comparison. With instructor and facility at 3 and the room chief going from 1
      // to 2, the lowest level and so the rank goes from 1 to 2; with the instructor at 1 it would
      // stay 1.
      minimumRule(then);
      e.first = rankLine(rt, rankIndex(now.rank), rankIndex(then.rank));
      e.second = rollLine(rt, staffRollBonus(now.roomChief, now.secretary),
                          staffRollBonus(then.roomChief, then.secretary));
      break;
    case OfferKind::Item: {
      double staff = staffRollBonus(now.roomChief, now.secretary);
      // The item number is checked before its bonus is looked up. A new item replaces the old one,
      // so its bonus is added to the staff's alone: with a staff bonus of 10, an old item of 5 and
      // a new one of 8, the line would compare 15 with 18, not with 23.
      bool inForce = now.itemInForce == 1 && now.item >= 1 && now.item <= 4;
      e.first =
          rollLine(rt, staff + (inForce ? itemRollBonus(now.item) : 0), staff + itemRollBonus(n));
      break;
    }
  }
  return e;
}

}  // namespace

void writeOfferWords(Council& c, const CouncilPage& page, int n) {
  rt::Runtime& rt = c.rt;
  Effect e = effectOf(c, page.kind, n);
  // All three fields are written even when empty, otherwise lines of the offer shown before would
  // remain.
  rt.view("mcsentakusi.effect1").setText(e.first);
  rt.view("mcsentakusi.effect2").setText(e.second);
  rt.view("mcsentakusi.effect_run").setText(e.run);
  // The question: to buy at the price, to put back in use what is owned, or to keep in use what
  // is in use already.
  int wording = page.kind == OfferKind::Item ? 1 : page.wording(c, n);
  bool secretary = page.kind == OfferKind::Secretary;
  std::string ask;
  // Items are forced to 1 above because their wording rule returns 1 + the item in force: with
  // item 2 in force it gives 3, which here would ask whether to keep it.
  if (wording == 1)
    ask = rt.word(secretary ? "council_ask_hire" : "council_ask_buy");
  else if (wording == 3)
    ask = rt.word(secretary ? "council_ask_keep_work" : "council_ask_keep");
  else
    ask = rt.word(secretary ? "council_ask_work" : "council_ask_use");
  rt.view("mcsentakusi.question")
      .setText(rt::fillWords(
          ask, {{"thing", thingOf(rt, page.kind, n)}, {"price", figure(priceOf(page.kind, n))}}));
}

// Runs after the outcome rule has refused, which leaves the points as they were: a price of 500
// against 320 points gives 180 missing.
void writeShortOf(Council& c, const CouncilPage& page, int n) {
  double missing = priceOf(page.kind, n) - c.staged.point.real();
  // Points that are not a finite number give no usable difference, so the whole price is named as
  // missing.
  if (!std::isfinite(missing)) missing = priceOf(page.kind, n);
  c.rt.view("mcsentakusi.short")
      .setText(rt::fillWords(c.rt.word("council_short"), {{"missing", figure(missing)}}));
}

std::string itemSproutsLeftText(const rt::Runtime& rt, const Value& itemUses) {
  long long left = itemRollsLeft(itemUses);
  if (left == 0) return "";
  // One has its own text, with no number to fill in.
  if (left == 1) return rt.word("council_item_left_one");
  return rt::fillWords(rt.word("council_item_left"), {{"left", rt::withThousands(left)}});
}

}  // namespace sprout
