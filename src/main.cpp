// Sprout Academy on the desktop: the SDL platform, the art, the runtime and the game.
#include <cstdio>
#include <string>

#include "app/game.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

int main() {
  platform::sdl::SdlPlatform platform;
  std::string error;
  if (!platform.init(&error)) {
    std::fprintf(stderr, "sprout-academy: %s\n", error.c_str());
    return 1;
  }
  rt::Art art;
  error = rt::loadArtFolder(platform.assetDir() + "/art", art);
  if (!error.empty()) {
    std::fprintf(stderr, "sprout-academy: %s\n", error.c_str());
    return 1;
  }
  rt::Runtime runtime(art, platform.services());
  sprout::Game game(runtime);
  game.start();
  return platform.run(runtime, [&] { game.quit(); });
}
