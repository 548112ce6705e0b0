// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The words of the time left.
#include "screens/main/run_time.h"

#include <algorithm>
#include <cmath>

#include "runtime/words.h"

namespace sprout {

namespace {
std::string twoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

std::string runTimeText(double msLeft, const rt::Art& art) {
  if (std::isnan(msLeft)) return art.word("run_time_none");
  if (!(msLeft > 0)) return art.word("run_time_over");
  // A deadline a long way off (a clock set back, an edited save) stays a whole number.
  double seconds = std::ceil(std::min(msLeft, 1e15) / 1000);
  long long s = static_cast<long long>(seconds);
  if (s < 3600)
    return rt::fillWords(art.word("run_time_minutes"),
                         {{"minutes", std::to_string(s / 60)}, {"seconds", twoDigits(s % 60)}});
  return rt::fillWords(art.word("run_time_hours"), {{"hours", rt::withThousands(s / 3600)},
                                                    {"minutes", twoDigits(s / 60 % 60)}});
}

}  // namespace sprout
