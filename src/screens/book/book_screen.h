// The collection book: the found kinds ten at a time on three pages, with the entry picture of
// one found kind.
#pragma once

namespace sprout {

class Game;

// Entry actions of every arrival at "zukan".
void arriveBook(Game& g);
// Poses the ten tick marks of the page shown.
void checksuru(Game& g);

}  // namespace sprout
