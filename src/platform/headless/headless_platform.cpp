// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Headless services.
#include "platform/headless/headless_platform.h"

#include <cerrno>
#include <memory>

namespace platform::headless {

// Implements the runtime's services as nested classes that each hold a reference back to the
// platform. A test steers the game through the platform's public fields and reads the recorded
// lines and plays from the same object. Since the services read those fields at the time of each
// call, a change takes effect from the next call on. Sound callbacks go through the platform's
// event queue, the same one that services() hands out, while file calls reach the real disk
// through PosixFiles unless a failure switch is set.
class HeadlessPlatform::Clock : public rt::Clock {
 public:
  explicit Clock(HeadlessPlatform& p) : p_(p) {}
  double nowMs() override { return p_.clockMs; }

 private:
  HeadlessPlatform& p_;
};

class HeadlessPlatform::Random : public rt::Random {
 public:
  explicit Random(HeadlessPlatform& p) : p_(p) {}
  // Queued values come out first, in order, and then randomDefault repeats. With 0.3 queued and a
  // default of 0, three calls give 0.3, 0, 0 and raise randomDraws by 3.
  double uniform() override {
    ++p_.randomDraws;
    if (p_.randoms_.empty()) return p_.randomDefault;
    double u = p_.randoms_.front();
    p_.randoms_.pop_front();
    return u;
  }

 private:
  HeadlessPlatform& p_;
};

class HeadlessPlatform::Sound : public rt::SoundDevice {
 public:
  explicit Sound(HeadlessPlatform& p) : p_(p) {}
  void load(int sound, const std::string& file, std::function<void(bool)> done) override {
    if (p_.print_) p_.print_("> load " + file);
    bool ok = files_.exists(p_.soundDir_ + "/" + file);
    // The table grows to fit the id: loading id 4 into an empty table makes five entries, and 0 to
    // 3 stay "", which play() refuses just like a failed load.
    if (p_.soundFiles_.size() <= static_cast<std::size_t>(sound))
      p_.soundFiles_.resize(static_cast<std::size_t>(sound) + 1);
    p_.soundFiles_[static_cast<std::size_t>(sound)] = ok ? file : "";
    p_.queue_.post([done = std::move(done), ok] { done(ok); });
  }
  // Returns false for an unknown id, a failed load or noFreeChannel; then nothing is recorded and
  // ended is never posted.
  bool play(int sound, std::function<void()> ended) override {
    if (sound < 0 || static_cast<std::size_t>(sound) >= p_.soundFiles_.size()) return false;
    const std::string& file = p_.soundFiles_[static_cast<std::size_t>(sound)];
    if (file.empty() || p_.noFreeChannel) return false;
    if (p_.print_) p_.print_("> play " + file);
    p_.plays_.push_back(file);
    p_.queue_.post(std::move(ended));  // a headless sound ends at once
    return true;
  }
  void setVolume(double level) override { p_.volume = level; }

 private:
  HeadlessPlatform& p_;
  PosixFiles files_;
};

// A failing read or write reports EIO, as a failing disk would.
class HeadlessPlatform::Files : public PosixFiles {
 public:
  explicit Files(HeadlessPlatform& p) : p_(p) {}
  bool readFile(const std::string& path, std::string& out) override {
    if (p_.failReads) {
      out.clear();
      return fail(EIO);
    }
    return PosixFiles::readFile(path, out);
  }
  // The path is left untouched on a simulated failure, and no file is made.
  int createUnique(std::string& path) override {
    if (p_.failWrites) return failFd(EIO);
    return PosixFiles::createUnique(path);
  }
  bool rename(const std::string& from, const std::string& to) override {
    if (p_.failWrites) return fail(EIO);
    return PosixFiles::rename(from, to);
  }

 private:
  HeadlessPlatform& p_;
};

class HeadlessPlatform::Log : public rt::DebugLog {
 public:
  explicit Log(HeadlessPlatform& p) : p_(p) {}
  bool enabled() const override { return p_.logEnabled; }
  void line(const std::string& text) override {
    p_.lines_.push_back(text);
    if (p_.print_) p_.print_(text);
  }

 private:
  HeadlessPlatform& p_;
};

class HeadlessPlatform::Settings : public rt::Settings {
 public:
  explicit Settings(HeadlessPlatform& p) : p_(p) {}
  std::string get(const std::string& name) const override {
    auto it = p_.settings.find(name);
    return it == p_.settings.end() ? "" : it->second;
  }
  void set(const std::string& name, const std::string& value) override {
    p_.settings[name] = value;
  }

 private:
  HeadlessPlatform& p_;
};

// Each service keeps a reference to this object, so the platform must stay at its address while
// they are in use.
HeadlessPlatform::HeadlessPlatform(std::string soundDir, std::string storageDir, Printer print)
    : soundDir_(std::move(soundDir)), storageDir_(std::move(storageDir)), print_(std::move(print)) {
  clock_ = std::make_shared<Clock>(*this);
  random_ = std::make_shared<Random>(*this);
  sound_ = std::make_shared<Sound>(*this);
  files_ = std::make_shared<Files>(*this);
  log_ = std::make_shared<Log>(*this);
  settings_ = std::make_shared<Settings>(*this);
}

// The pointers handed out stay owned by the platform, which must therefore outlive any runtime
// using them.
rt::Services HeadlessPlatform::services() {
  rt::Services s;
  s.queue = &queue_;
  s.clock = clock_.get();
  s.random = random_.get();
  s.sound = sound_.get();
  s.files = files_.get();
  s.log = log_.get();
  s.settings = settings_.get();
  s.storageDirectory = storageDir_;
  return s;
}

// Clears only the recordings; randomDraws, queued randoms and loaded sounds carry on.
void HeadlessPlatform::mark() {
  lines_.clear();
  plays_.clear();
}

}  // namespace platform::headless
