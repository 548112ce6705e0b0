// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The five council pages (secretary, instructor, facility, room chief, items): their dialog
// parameters, outcome rules and redraws.
#pragma once

#include "screens/council/purchase_dialog.h"

namespace sprout {

extern const CouncilPage kSecretaryPage;
extern const CouncilPage kInstructorPage;
extern const CouncilPage kFacilityPage;
extern const CouncilPage kRoomChiefPage;
extern const CouncilPage kItemsPage;

// Redraws of the pages.
void redrawSecretaryPage(Council& c);
void redrawInstructorPage(Council& c);
void redrawFacilityPage(Council& c);
void redrawRoomChiefPage(Council& c);
void redrawItemsPage(Council& c);

}  // namespace sprout
