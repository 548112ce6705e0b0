// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The welcome-back card's words: the time away and what happened, as a player reads them.
#include "screens/main/welcome_card.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sprout {
namespace {

// Checks the wording of the card as whole strings, so singular, plural and skipped parts all
// count. Under a minute, below zero and NaN alike read "0 minutes", and a unit that is zero is
// left out: 86461 seconds give "1 day 1 minute".
TEST(WelcomeCard, SaysHowLongInTheTwoLargestUnits) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 1e300 reads as 1e12 seconds would: 11574074 days take 999999993600 of them, and the 6400 left
  // hold one whole hour.
  for (const Case& c :
       {Case{59, "0 minutes"}, Case{60, "1 minute"}, Case{119, "1 minute"}, Case{3600, "1 hour"},
        Case{7500, "2 hours 5 minutes"}, Case{86400 + 61, "1 day 1 minute"},
        Case{3 * 86400 + 7200 + 60, "3 days 2 hours"}, Case{NAN, "0 minutes"},
        Case{-5, "0 minutes"}, Case{1e300, "11574074 days 1 hour"}})
    EXPECT_EQ(WelcomeCard::awayText(c.seconds), c.text) << c.seconds;
}

// Zero counts and unset flags add no line, and a report with nothing in it still yields one.
TEST(WelcomeCard, TellsWhatHappenedInOrder) {
  CatchUpReport all;
  all.sprouted = 12;
  all.withered = 1;
  all.runEnded = true;
  all.itemRanOut = true;
  EXPECT_EQ(WelcomeCard::lines(all),
            (std::vector<std::string>{"12 students sprouted", "1 student withered",
                                      "The growth run ended", "Your boost item ran out"}));
  CatchUpReport some;
  some.sprouted = 1;
  some.itemRanOut = true;
  EXPECT_EQ(WelcomeCard::lines(some),
            (std::vector<std::string>{"1 student sprouted", "Your boost item ran out"}));
  EXPECT_EQ(WelcomeCard::lines(CatchUpReport{}),
            (std::vector<std::string>{"All was quiet in the garden"}));
}

}  // namespace
}  // namespace sprout
