// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// How long decoding the 31 sound files takes, as the game's start-up does it (one after another
// with SDL_mixer): sound_decode_time SOUND_DIR
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    return 1;
  auto t0 = std::chrono::steady_clock::now();
  for (int n = 1; n <= 31; ++n) {
    std::string f = std::string(argv[1]) + "/" +
                    (n <= 30 ? "sound" + std::to_string(n) + ".mp3" : std::string("click1.mp3"));
    Mix_Chunk* c = Mix_LoadWAV(f.c_str());
    if (!c) return 1;
  }
  auto t1 = std::chrono::steady_clock::now();
  std::printf("%.1f\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  return 0;
}
