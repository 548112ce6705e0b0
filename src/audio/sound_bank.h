// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The sound bank: 30 voices and the click, loaded one after another at start-up and played from
// memory; the random voice of a pull and the kept channel whose end the game listens for.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace sprout {

class SoundBank {
 public:
  static constexpr int kVoices = 30;

  explicit SoundBank(rt::Runtime& runtime) : rt_(runtime) {}

  // Loads sound1.mp3 .. sound30.mp3 and click1.mp3 strictly one at a time; progress(n) after
  // each of the 31 loads has completed, done() after the last.
  void startChain(std::function<void(int loaded)> progress, std::function<void()> done);

  // Plays a random voice on a kept channel (a pull).
  void playPullVoice();
  // Plays the click sound; kept: its channel becomes the kept channel, whose end is logged.
  void click(bool kept);

  static std::string voiceFile(int n) { return "sound" + std::to_string(n) + ".mp3"; }
  static constexpr const char* kClickFile = "click1.mp3";
  static constexpr int kChainFiles = kVoices + 1;
  // The file that the chain loads n-th (1..kChainFiles): the voices in order, then the click.
  static std::string chainFile(int n) { return n <= kVoices ? voiceFile(n) : kClickFile; }
  // Every file of the chain, in the order it loads them.
  static std::vector<std::string> chainFiles();

 private:
  void loadNext();
  void keep(int channel);
  void onSoundPlayed();

  rt::Runtime& rt_;
  // soundA..soundJ, soundA2..soundJ2, soundA3..soundJ3 as voices_[1..30]; soundON is click_.
  std::array<int, kVoices + 1> voices_{};
  int click_ = 0;
  int next_ = 0;      // the file of the chain being loaded: 1..30 voices, 31 the click
  int channel_ = -1;  // the kept channel
  std::function<void(int)> progress_;
  std::function<void()> done_;
};

}  // namespace sprout
