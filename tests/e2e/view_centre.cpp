// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Prints the stage centre "X Y" of a view on a screen of the game's art, so that the end-to-end
// tests click where the art puts things: view_centre ART_DIR SCREEN NAME, where SCREEN is a label
// or a mark of the timeline (main, zukan, title, ...).
#include <iostream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: view_centre ART_DIR SCREEN NAME\n";
    return 2;
  }
  rt::Art art;
  std::string err = rt::loadArtFolder(argv[1], art);
  if (!err.empty()) {
    std::cerr << err << "\n";
    return 2;
  }
  int position = art.positionOf(argv[2]);
  if (position == 0) {
    std::cerr << "no label or mark " << argv[2] << "\n";
    return 2;
  }
  platform::headless::HeadlessPlatform platform("/nonexistent", "/tmp");
  rt::Runtime runtime(art, platform.services());
  runtime.gotoPosition(position, false);
  rt::View* v = runtime.find(argv[3]);
  if (!v) {
    std::cerr << "no view " << argv[3] << " on " << argv[2] << "\n";
    return 2;
  }
  v->show();  // where the art places it (an overlay's view is hidden until the game shows it)
  rt::Rect b = v->stageBox();
  std::cout << static_cast<int>(b.x + b.w / 2) << " " << static_cast<int>(b.y + b.h / 2) << "\n";
  return 0;
}
