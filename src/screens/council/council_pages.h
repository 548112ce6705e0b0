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
void checkimg(Council& c);
void checkimg2(Council& c);
void checkimg3(Council& c);
void checkimg4(Council& c);
void checkimg5(Council& c);

}  // namespace sprout
