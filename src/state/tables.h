// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The game's fixed tables: kind bands, rank caps, points per kind, run durations, odds bases and
// the council's prices. Indexed from 1 (element 0 is unused). The art generators read this file
// too, so every number here exists once.
#pragma once

namespace sprout::tables {

inline constexpr int kPlots = 27;
inline constexpr int kKinds = 30;
inline constexpr int kLevels = 10;

// The upper edge of each kind's band of the kind roll (reakakuritu1..30).
inline constexpr double kBands[31] = {0,   800, 836, 856, 876, 887, 889, 900, 911, 915, 926,
                                      937, 940, 951, 954, 964, 966, 971, 976, 981, 983, 985,
                                      987, 988, 990, 992, 994, 996, 997, 998, 999};
// The rank of each level (rank1..10): the kind roll is drawn against it.
inline constexpr double kRanks[11] = {0, 857, 901, 927, 952, 967, 986, 990, 995, 998, 1001};
// The points a pull of each kind scores (np1..30).
inline constexpr double kPoints[31] = {0,    6,   6,   1,   35,  40,  50,   60,   80,  100, 110,
                                       120,  60,  150, 160, 260, 300, 300,  420,  410, 500, 500,
                                       8000, 600, 750, 700, 830, 850, 1500, 2000, 1500};
// The length of each growth run in minutes (kanryoujikoku1..5).
inline constexpr double kDurations[6] = {0, 15, 30, 60, 180, 480};
// The base sprouting and withering denominators of each growth run.
inline constexpr double kBaseSprout[6] = {0, 1000, 2000, 3000, 4000, 5000};
inline constexpr double kBaseWither[6] = {0, 3000, 4000, 5000, 6000, 8000};

// The score never goes above this.
inline constexpr double kScoreCap = 99999999;

// Council prices; the first secretary and level 1 of every track are owned from the start.
inline constexpr double kSecretaryPrice[5] = {0, 0, 1600, 8000, 19000};
inline constexpr double kLevelPrice[11] = {0,    0,    300,   600,   1200, 2300,
                                           3100, 6500, 12500, 22500, 30000};
inline constexpr double kRoomChiefPrice[11] = {0,    0,    360,   720,   1440, 2700,
                                               3750, 7800, 15000, 27000, 36000};
inline constexpr double kItemPrice[5] = {0, 250, 500, 800, 1200};

}  // namespace sprout::tables
