// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The desktop services behind rt::Services: wall clock, random source, the SDL_mixer sound
// device, the debug log chosen by SPROUT_ACADEMY_LOG, and the storage directory.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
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
// is a file appended to. The lines are kept in memory and written in large blocks: at each
// flush(), which the main loop calls at the end of every event, frame and timer tick that wrote
// something, whenever a block's worth has gathered, and at the end. A catch-up writes some
// hundred thousand lines in one frame: written one by one they took far longer than the frame.
// Lines may come from any thread; each reaches the file whole, in the order written.
class EnvDebugLog : public rt::DebugLog {
 public:
  explicit EnvDebugLog(const char* setting);
  ~EnvDebugLog() override;  // flushes
  EnvDebugLog(const EnvDebugLog&) = delete;
  EnvDebugLog& operator=(const EnvDebugLog&) = delete;

  bool enabled() const override { return fd_ >= 0; }
  void line(const std::string& text) override;
  void lineOf(std::string_view head, std::string_view tail) override;
  // Writes every line written so far; they are in the file when it returns.
  void flush();

  // What gathers before it is written without waiting for a flush.
  static constexpr std::size_t kBlockBytes = 1 << 20;

 private:
  void writeOut(const std::string& bytes);

  int fd_ = -1;
  bool owned_ = false;
  std::mutex linesMutex_;  // guards lines_
  std::string lines_;      // written, not yet in the file
  // Held through a whole write, so that blocks reach the file in the order they were taken.
  std::mutex writeMutex_;
  std::string writing_;       // the block being written (its memory kept for the next)
  bool writeFailed_ = false;  // said once on the standard error stream
};

// Sounds are loaded whole into memory and played on free mixer channels. The mixer tells the
// end of a channel on the audio thread; the end is handed to the game's queue from there.
//
// The device sleeps while nothing plays. A device that is only paused still wakes its thread for
// every buffer and fills it with silence, so once two seconds of silence have been mixed after
// the last sound ended, the device is closed and SDL's audio shut down (its thread and the
// driver's watch of the devices end with it); the next play or load opens it again, in the
// format the sounds were loaded for, with the same channels and level. A quick run of sounds
// never waits for a reopening, and what was still in the device's buffers when the last sound
// ended has long been heard when it closes. Closing joins SDL's audio thread and ends the
// driver, which takes tens of milliseconds: it is done on a thread of its own, so that the
// game's frames go on meanwhile; a sound wanted while it closes waits for the close to end (a
// short wait, bounded) and opens the device again. SDL's disk driver starts its file afresh at
// each opening, so there the device stays open and the file stays one recording.
class MixerSound : public rt::SoundDevice {
 public:
  // Opens the default output as the game plays on it: 44.1 kHz stereo (or the rate and layout
  // the device offers instead) with 32 channels. False when there is none; SDL_GetError() says
  // why. A MixerSound made while it is open takes it into its care and closes it at its end.
  static bool openDevice();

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
  static void mixedBuffer(void* self, std::uint8_t* stream, int len);
  void finished(int channel);
  void mixed(int bytes);
  // The game's end callback wrapped so that the sound is counted out before the game hears of it.
  std::function<void()> counted(std::function<void()> ended);
  bool wakeDevice();
  void sleepIfQuiet();
  // Waits, at most kCloseWaitMs, for a close on the closer's thread to end; false when it has
  // not ended yet.
  bool closeDone();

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

  // The device as it was first opened, to open it again just so. Everything below but the
  // atomics belongs to the main thread.
  bool available_ = false;  // there was a device at the start
  bool canSleep_ = false;
  bool awake_ = false;       // open now
  bool wakeFailed_ = false;  // the last opening failed (said once on the standard error stream)
  int frequency_ = 0, outputs_ = 0, bytesPerFrame_ = 0, mixChannels_ = 0;
  std::uint16_t format_ = 0;
  int volume_ = 128;      // the master volume, 0 to MIX_MAX_VOLUME
  long quietNeeded_ = 0;  // frames of silence before it sleeps
  // Sounds played whose end has not been delivered yet (read by the audio thread).
  std::atomic<int> playing_{0};
  // Frames mixed since the last play or load with nothing playing (written by both threads).
  std::atomic<long> quietFrames_{0};
  std::atomic<bool> sleepPosted_{false};  // a request to sleep waits in the queue
  // Whether a buffer has been mixed since the last opening: the silence a sound waits for.
  std::mutex leadMutex_;
  std::condition_variable leadMixed_;
  bool leadSent_ = false;
  // The thread that closes the device; closing_ while it runs (guarded by closeMutex_).
  std::thread closer_;
  std::mutex closeMutex_;
  std::condition_variable closeEnded_;
  bool closing_ = false;
  // Dropped at the end: a request still in the queue then does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The application's private data directory without the trailing slash, "" when there is none.
std::string storageDirectory();

}  // namespace platform::sdl
