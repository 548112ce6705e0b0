// Taking and committing the staged copy.
#include "screens/council/staged_copy.h"

#include "app/game.h"
#include "screens/main/main_screen.h"
#include "simulation/odds.h"

namespace sprout {

namespace {

// Applies f(live, staged) to each of the 43 pairs.
template <class F>
void eachPair(GameState& s, F f) {
  // The one list serves both directions, so a pair added here is both taken and committed. Index 0
  // of the arrays is not copied.
  f(s.point, s.tmppoint);
  f(s.senzokuhisyo, s.tmpsenzokuhisyo);
  for (int n = 1; n <= 4; ++n) f(s.hisyokounyuu[n], s.tmphisyokounyuu[n]);
  f(s.kyoukan, s.tmpkyoukan);
  for (int n = 1; n <= 10; ++n) f(s.kyoukankounyuu[n], s.tmpkyoukankounyuu[n]);
  f(s.sisetu, s.tmpsisetu);
  for (int n = 1; n <= 10; ++n) f(s.sisetukounyuu[n], s.tmpsisetukounyuu[n]);
  f(s.situtyou, s.tmpsitutyou);
  for (int n = 1; n <= 10; ++n) f(s.situtyoukounyuu[n], s.tmpsitutyoukounyuu[n]);
  f(s.itema, s.tmpitema);
  f(s.itemno, s.tmpitemno);
  f(s.itemflg, s.tmpitemflg);
  f(s.imanorank, s.tmpimanorank);
}

}  // namespace

void takeStagedCopy(Game& g) {
  eachPair(g.s, [](Value& live, Value& staged) { staged = live; });
  g.pointsAtCouncilEntry = g.s.point;
}

void commitStagedCopy(Game& g) {
  g.log("変更があった");
  // Must be worked out before the copy overwrites the live points. Entering with 100, spending 30
  // and then pulling 20 gives live 120 and staged 70; the commit ends at 90.
  double pulledSinceReturn = g.s.point - g.pointsAtCouncilEntry;
  eachPair(g.s, [](Value& live, Value& staged) { live = staged; });
  if (pulledSinceReturn > 0) g.s.point = g.s.point + pulledSinceReturn;
  // The main screen commits while this is 2, so 1 keeps the same visit from being committed twice.
  g.s.gamenflg = 1;
  kinokoset(g);
  kakuritu(g);
}

}  // namespace sprout
