// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The welcome-back card's words and its showing and hiding.
#include "screens/main/welcome_card.h"

#include <cmath>

namespace sprout {

namespace {

// Only exactly 1 takes the singular, so zero reads "0 minutes".
std::string counted(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string WelcomeCard::awayText(double seconds) {
  // NaN, infinite, zero and negative times count as 0 minutes, and the cap keeps the cast within
  // long long. Part minutes are dropped: 119 s is 1 minute.
  long long minutes = std::isfinite(seconds) && seconds > 0
                          ? static_cast<long long>(std::min(seconds, 1e12) / 60)
                          : 0;
  // For 93900 s, 1565 minutes split into 1 day, 2 hours and 5 minutes, which reads "1 day 2
  // hours".
  long long days = minutes / 1440, hours = minutes / 60 % 24, mins = minutes % 60;
  std::vector<std::string> parts;
  if (days > 0) parts.push_back(counted(days, "day", "days"));
  if (hours > 0) parts.push_back(counted(hours, "hour", "hours"));
  if (mins > 0) parts.push_back(counted(mins, "minute", "minutes"));
  if (parts.empty()) return counted(0, "minute", "minutes");
  // The parts run from largest to smallest, so this drops the minutes.
  if (parts.size() > 2) parts.resize(2);
  return parts.size() == 2 ? parts[0] + " " + parts[1] : parts[0];
}

// At most four events can be listed, which matches kLines; offer() would not show a fifth.
std::vector<std::string> WelcomeCard::lines(const CatchUpReport& r) {
  std::vector<std::string> out;
  if (r.sprouted > 0) out.push_back(counted(r.sprouted, "student sprouted", "students sprouted"));
  if (r.withered > 0) out.push_back(counted(r.withered, "student withered", "students withered"));
  if (r.runEnded) out.push_back("The growth run ended");
  if (r.itemRanOut) out.push_back("Your boost item ran out");
  if (out.empty()) out.push_back("All was quiet in the garden");
  return out;
}

void WelcomeCard::hide() {
  hideOn(rt_.stageViews());
  shown_ = false;
}

void WelcomeCard::hideOn(const rt::Runtime::ViewFinder& view) { view("welcomecard").hide(); }

void WelcomeCard::offer(const CatchUpReport& report) {
  // Written as a negated comparison so that NaN is turned away too.
  if (!(report.awaySeconds >= kLeastSeconds)) return;
  rt_.view("welcomecard.welcome_away")
      .setText("You were away for " + awayText(report.awaySeconds) + ".");
  std::vector<std::string> said = lines(report);
  // Every line is written, blank past the end of the list, so no text of an earlier card remains.
  for (int n = 1; n <= kLines; ++n) {
    std::size_t i = static_cast<std::size_t>(n - 1);
    rt_.view("welcomecard.welcome_line" + std::to_string(n))
        .setText(i < said.size() ? said[i] : "");
  }
  rt_.view("welcomecard").show();
  shown_ = true;
}

}  // namespace sprout
