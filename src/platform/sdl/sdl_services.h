// The desktop services behind rt::Services: wall clock, random source, the SDL_mixer sound
// device, the debug log chosen by SPROUT_ACADEMY_LOG, and the storage directory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/services.h"

struct Mix_Chunk;

namespace platform::sdl {

class SystemClock : public rt::Clock {
 public:
  double nowMs() override;
};

// The fast random source, seeded from the system's entropy at each start.
std::uint64_t systemSeed();

// Off when the setting is empty; "stderr" writes to the standard error stream, anything else
// is a file appended to. One line per call, flushed at once so nothing is lost on a crash.
class EnvDebugLog : public rt::DebugLog {
 public:
  explicit EnvDebugLog(const char* setting);
  ~EnvDebugLog() override;
  EnvDebugLog(const EnvDebugLog&) = delete;
  EnvDebugLog& operator=(const EnvDebugLog&) = delete;

  bool enabled() const override { return out_ != nullptr; }
  void line(const std::string& text) override;

 private:
  std::FILE* out_ = nullptr;
  bool owned_ = false;
};

// Sounds are loaded whole into memory and played on free mixer channels. The mixer tells the
// end of a channel on the audio thread; the end is handed to the game's queue from there.
class MixerSound : public rt::SoundDevice {
 public:
  // wake() is called (from any thread) after an end of playback was posted, so that a main
  // loop asleep in its event wait looks at the queue at once.
  MixerSound(rt::EventQueue& queue, std::string soundDir, std::function<void()> wake);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  void load(int sound, const std::string& file, std::function<void(bool)> done) override;
  bool play(int sound, std::function<void()> ended) override;
  void setVolume(double level) override;

 private:
  static void channelFinished(int channel);
  void finished(int channel);

  struct Channel {
    std::function<void()> ended;
    bool armed = false;       // a play on it is waiting for its end
    bool endedEarly = false;  // the end came before play() had stored the callback
  };

  rt::EventQueue& queue_;
  std::string soundDir_;
  std::function<void()> wake_;
  std::unordered_map<int, Mix_Chunk*> chunks_;
  std::mutex mutex_;  // guards channels_ against the audio thread
  std::vector<Channel> channels_;
};

// The application's private data directory without the trailing slash, "" when there is none.
std::string storageDirectory();

}  // namespace platform::sdl
