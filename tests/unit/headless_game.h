// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The game on the headless platform for unit tests: the real art (optionally edited first), a
// fresh storage folder removed afterwards, and the sounds of a given folder.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/game.h"
#include "platform/headless/headless_platform.h"
#include "runtime/art.h"

struct HeadlessGame {
  explicit HeadlessGame(const std::function<void(rt::Art&)>& editArt = nullptr,
                        const std::string& soundDir = SPROUT_ASSET_DIR "/sounds")
      : storage(freshFolder()), platform(soundDir, storage.string()) {
    artError = rt::loadArtFolder(SPROUT_ASSET_DIR "/art", art);
    if (editArt) editArt(art);
    // A player who has put the guide of a first start away: the tests start without a save.
    sprout::Guide::markSeen(*platform.services().settings);
    runtime = std::make_unique<rt::Runtime>(art, platform.services());
    game = std::make_unique<sprout::Game>(*runtime);
  }
  ~HeadlessGame() {
    game.reset();
    runtime.reset();
    std::filesystem::remove_all(storage);
  }

  // Start-up through the sound chain, then straight to the main screen.
  void startToMain() {
    game->start();
    runtime->deliverEvents();
    runtime->gotoAndStop("main");
    runtime->deliverEvents();
  }
  // Mouse down at a point inside a view.
  void pressOn(const std::string& view, double dx = 0.5, double dy = 0.5) {
    rt::Rect b = runtime->view(view).stageBox();
    runtime->pointerDown(b.x + b.w * dx, b.y + b.h * dy);
  }

  // A player's click at the centre of a view: the pointer there, the button down and up, each
  // followed by the events it queued.
  void click(const std::string& view) {
    rt::Rect b = runtime->view(view).stageBox();
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    runtime->pointerMove(x, y);
    runtime->pointerDown(x, y);
    runtime->deliverEvents();
    runtime->pointerUp(x, y);
    runtime->deliverEvents();
  }

  static std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("sprout-unit-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  std::filesystem::path storage;
  std::string artError;
  rt::Art art;
  platform::headless::HeadlessPlatform platform;
  std::unique_ptr<rt::Runtime> runtime;
  std::unique_ptr<sprout::Game> game;
};
