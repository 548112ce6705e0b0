// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Sprout Academy in a web browser: the browser platform and the game. The page's script goes on
// from here (sprout.js: the art's pictures and the font fetched, then the start and the frames).
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "persistence/save_codec.h"
#include "platform/web/web_platform.h"

int main() {
  static std::unique_ptr<sprout::Game> game;
  platform::web::WebPlatform::install({
      [](rt::Runtime& runtime) {
        game = std::make_unique<sprout::Game>(runtime);
        game->start();
      },
      [] {
        if (game) game->saveAsAtQuit();
      },
      [](const std::string& text) {
        sprout::Progress progress;
        return sprout::decodeSave(text, progress);
      },
  });
  emscripten_exit_with_live_runtime();
  return 0;
}
