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
  switch (platform.init(&error)) {
    case platform::sdl::SdlPlatform::Start::Ready:
      break;
    case platform::sdl::SdlPlatform::Start::AlreadyRunning:
      // Not a failure: the player's game is open already, and its save is left alone.
      std::fprintf(stderr, "sprout-academy: already running on %s; this copy ends\n",
                   platform.storageDir().c_str());
      platform::sdl::showMessage(
          "Sprout Academy",
          "Sprout Academy is already running. Switch to the open window to keep playing.");
      return 0;
    case platform::sdl::SdlPlatform::Start::Failed:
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
