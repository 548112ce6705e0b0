// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The headless platform: virtual wall clock, scripted randomness, recorded sound and debug log,
// and files in a real directory whose reads or writes can be made to fail. Used by the scenario
// runner, the tests and the benchmarks.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/posix/posix_files.h"
#include "runtime/services.h"

namespace platform::headless {

class HeadlessPlatform {
 public:
  using Printer = std::function<void(const std::string&)>;

  // soundDir: where the sound files are looked for; storageDir: the application's data folder.
  HeadlessPlatform(std::string soundDir, std::string storageDir, Printer print = nullptr);

  rt::Services services();

  // Clock and random source.
  double clockMs = 1767225600000.0;
  void queueRandom(double u) { randoms_.push_back(u); }
  double randomDefault = 0;
  std::size_t randomDraws = 0;

  // Sound: while set, every play finds no free channel.
  bool noFreeChannel = false;
  // The level the game last set (1 until it sets one).
  double volume = 1;

  // The player's settings, kept for the life of the platform (across restarts of the game).
  std::map<std::string, std::string> settings;

  // Storage faults: from now on reads, or the creating and renaming of files, fail with EIO.
  bool failReads = false;
  bool failWrites = false;

  // What happened since the last mark: debug lines written and sounds started.
  bool logEnabled = true;
  void mark();
  const std::vector<std::string>& linesSinceMark() const { return lines_; }
  const std::vector<std::string>& playsSinceMark() const { return plays_; }

  rt::EventQueue& queue() { return queue_; }
  const std::string& storageDir() const { return storageDir_; }

 private:
  class Clock;
  class Random;
  class Sound;
  class Files;
  class Log;
  class Settings;

  std::string soundDir_;
  std::string storageDir_;
  Printer print_;
  rt::EventQueue queue_;
  std::deque<double> randoms_;
  std::vector<std::string> lines_;
  std::vector<std::string> plays_;
  std::vector<std::string> soundFiles_;  // by sound id; "" when the load failed
  std::shared_ptr<rt::Clock> clock_;
  std::shared_ptr<rt::Random> random_;
  std::shared_ptr<rt::SoundDevice> sound_;
  std::shared_ptr<rt::FileSystem> files_;
  std::shared_ptr<rt::DebugLog> log_;
  std::shared_ptr<rt::Settings> settings_;
};

}  // namespace platform::headless
