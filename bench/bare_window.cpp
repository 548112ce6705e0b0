// The yardstick for the game's CPU and memory: a bare SDL window, set up like the game's (the
// software renderer), that clears and presents at a fixed rate, 24 per second unless given
// (bench/run.sh runs it at 24 and at 1): bare_window [PRESENTS_PER_SECOND]
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  int fps = argc > 1 ? std::atoi(argv[1]) : 24;
  if (fps < 1 || fps > 1000) return 2;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   960, 640, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
  if (!w || !r) return 1;
  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;
    SDL_SetRenderDrawColor(r, 43, 33, 24, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_Delay(static_cast<Uint32>(1000 / fps));
  }
}
