// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The yardstick for the game's CPU, memory and frames: a bare SDL window, set up like the game's
// (the software renderer), that clears and presents at a fixed rate, 24 per second unless given
// (bench/run.sh runs it at 24 and at 1): bare_window [PRESENTS_PER_SECOND]. With
// SPROUT_PRESENT_LOG=FILE it writes the CLOCK_MONOTONIC time of each present there, in
// microseconds, as the game does.
#include <SDL.h>
#include <time.h>

#include <cstdio>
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
  std::FILE* log = nullptr;
  if (const char* path = std::getenv("SPROUT_PRESENT_LOG"); path && *path) {
    log = std::fopen(path, "w");
    if (log) setvbuf(log, nullptr, _IOLBF, 0);
  }
  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) return 0;
    SDL_SetRenderDrawColor(r, 43, 33, 24, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    if (log) {
      timespec t{};
      clock_gettime(CLOCK_MONOTONIC, &t);
      std::fprintf(log, "%lld\n", static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000);
    }
    SDL_Delay(static_cast<Uint32>(1000 / fps));
  }
}
