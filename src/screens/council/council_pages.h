// The five council pages (secretary, instructor, facility, room chief, items): their dialog
// parameters, outcome rules and redraws.
#pragma once

#include "screens/council/purchase_dialog.h"

namespace sprout {

class Game;

extern const CouncilPage kSecretaryPage;
extern const CouncilPage kInstructorPage;
extern const CouncilPage kFacilityPage;
extern const CouncilPage kRoomChiefPage;
extern const CouncilPage kItemsPage;

// Redraws of the pages.
void checkimg(Game& g);
void checkimg2(Game& g);
void checkimg3(Game& g);
void checkimg4(Game& g);
void checkimg5(Game& g);

}  // namespace sprout
