// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The services of the browser platform: the wall clock, the random source, Web Audio sound, the
// save folder and the settings in the page's local storage, and the debug log on the console.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/fast_random.h"
#include "runtime/services.h"

namespace platform::web {

class WebClock : public rt::Clock {
 public:
  double nowMs() override;
};

// A seed from the browser's cryptographic random source.
std::uint64_t browserSeed();

// The page's random source; the page's tests can script its draws, as the scenarios script the
// headless platform's: draws given in order, then one value for every later draw.
class WebRandom : public rt::Random {
 public:
  WebRandom() : fast_(browserSeed()) {}
  double uniform() override;
  void uniforms(double* out, std::size_t count) override;
  void script(double value) { scripted_.push_back(value); }
  void scriptDefault(double value) {
    hasDefault_ = true;
    default_ = value;
  }

 private:
  FastRandom fast_;
  std::deque<double> scripted_;
  bool hasDefault_ = false;
  double default_ = 0;
};

// Sounds decoded by Web Audio from the files beside the page. Until the first tap or click lets
// the page play sound, a sound started plays nothing that is heard but still ends after its
// length, so that whatever waits for its end goes on.
class WebSound : public rt::SoundDevice {
 public:
  explicit WebSound(rt::EventQueue& queue) : queue_(queue) {}
  void load(int sound, const std::string& file, std::function<void(bool)> done) override;
  bool play(int sound, std::function<void()> ended) override;
  void setVolume(double level) override;

  // Called from the page's script.
  void loaded(int request, bool ok);
  void ended(int token);

  static constexpr int kChannels = 32;  // sounds at once, as the desktop mixes them

 private:
  rt::EventQueue& queue_;
  int nextRequest_ = 1, nextToken_ = 1;
  std::map<int, std::function<void(bool)>> loading_;
  std::map<int, std::function<void()>> playing_;
};

// The files of the game in the browser. The save folder is kStorageFolder; each file in it that
// a rename puts there is kept in local storage under "sprout-academy/" and its name, written
// whole in one step (so a save is the old text or the new, never a part). A file being written
// lives in memory until it is renamed into place. Storage that is full or switched off makes the
// rename fail (ENOSPC, EACCES), as a full disk or a locked folder does on the desktop.
class WebFiles : public rt::FileSystem {
 public:
  static constexpr const char* kStorageFolder = "/storage";
  WebFiles();

  bool exists(const std::string& path) override;
  bool readFile(const std::string& path, std::string& out) override;
  int createUnique(std::string& path) override;
  bool write(int fd, const std::string& bytes) override;
  bool sync(int fd) override;
  bool close(int fd) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool syncDirectory(const std::string& dir) override;
  bool remove(const std::string& path) override;
  bool listDirectory(const std::string& dir, std::vector<std::string>& names) override;
  bool removeAbandoned(const std::string& path) override;
  std::string resolveLink(const std::string& path) override { return path; }
  int lastError() const override { return error_; }

 private:
  bool fail(int error);
  // The local-storage key of a path in the storage folder; "" for any other path.
  static std::string keyOf(const std::string& path);

  std::map<std::string, std::string> files_;
  std::map<int, std::string> open_;  // descriptor: path
  int nextFd_ = 3;
  unsigned uniqueCount_ = 0;
  int error_ = 0;
};

// The settings as "name=value" lines under the local-storage key "sprout-academy.settings".
class WebSettings : public rt::Settings {
 public:
  WebSettings();
  std::string get(const std::string& name) const override;
  void set(const std::string& name, const std::string& value) override;

 private:
  std::map<std::string, std::string> values_;
};

// The debug log on the browser's console, when the page's address asks for it (?log).
class ConsoleLog : public rt::DebugLog {
 public:
  ConsoleLog();
  bool enabled() const override { return enabled_; }
  void line(const std::string& text) override;

 private:
  bool enabled_ = false;
};

}  // namespace platform::web
