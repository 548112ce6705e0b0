// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The desktop sound device going to sleep after two seconds of silence, on SDL's dummy driver (a
// device mixed in real time by an audio thread): it closes off the game's thread, and a sound
// wanted while it closes, or once it has closed, still plays and ends.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/sdl/sdl_services.h"
#include "runtime/services.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

// Whether any of SDL's audio threads runs in this process.
bool audioThreadRuns() {
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name.rfind("SDLAudio", 0) == 0) return true;
  }
  return false;
}

// Waits for a condition, checking every millisecond; false if it has not held within 20 s.
bool waitFor(const std::function<bool()>& holds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(SoundSleep, ASoundWantedWhileTheDeviceClosesOrOnceItHasClosedPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_TRUE(MixerSound::openDevice()) << SDL_GetError();
  {
    rt::EventQueue queue;
    MixerSound sound(queue, SPROUT_ASSET_DIR "/sounds", nullptr);
    bool loaded = false;
    sound.load(1, "click1.mp3", [&](bool ok) { loaded = ok; });
    queue.deliverAll();
    ASSERT_TRUE(loaded);
    for (bool waitForTheClose : {false, true}) {
      SCOPED_TRACE(waitForTheClose ? "once it has closed" : "while it closes");
      // Two seconds of silence mixed: the request to sleep comes through the queue, and the
      // close begins when it is handled.
      ASSERT_TRUE(waitFor([&] { return !queue.empty(); }));
      queue.deliverAll();
      if (waitForTheClose) {
        ASSERT_TRUE(waitFor([] { return !audioThreadRuns(); })) << "the device did not sleep";
      }
      bool ended = false;
      ASSERT_TRUE(sound.play(1, [&] { ended = true; }));
      EXPECT_TRUE(audioThreadRuns());
      ASSERT_TRUE(waitFor([&] {
        queue.deliverAll();
        return ended;
      })) << "the sound never ended";
    }
  }
  SDL_Quit();
}

}  // namespace
}  // namespace platform::sdl
