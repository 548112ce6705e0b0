// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Wall clock, random source, mixer sounds, debug log and storage directory of the desktop.
#include "platform/sdl/sdl_services.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>

namespace platform::sdl {

// Whole milliseconds, as the save file writes its times.
double SystemClock::nowMs() {
  using std::chrono::milliseconds;
  auto ms =
      std::chrono::duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  return static_cast<double>(ms.count());
}

std::uint64_t systemSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

EnvDebugLog::EnvDebugLog(const char* setting) {
  if (!setting || !*setting) return;
  if (std::strcmp(setting, "stderr") == 0) {
    fd_ = STDERR_FILENO;
  } else {
    fd_ = ::open(setting, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      std::fprintf(stderr, "sprout-academy: cannot open the debug log %s: %s\n", setting,
                   std::strerror(errno));
      return;
    }
    owned_ = true;
  }
  // Room for a block and its last line in both buffers, taken once: they swap at each write.
  lines_.reserve(kBlockBytes + 4096);
  writing_.reserve(kBlockBytes + 4096);
}

EnvDebugLog::~EnvDebugLog() {
  flush();
  if (owned_) ::close(fd_);
}

void EnvDebugLog::line(const std::string& text) { lineOf(text, {}); }

void EnvDebugLog::lineOf(std::string_view head, std::string_view tail) {
  if (fd_ < 0) return;
  bool full = false;
  {
    std::lock_guard<std::mutex> lock(linesMutex_);
    lines_.append(head).append(tail).push_back('\n');
    full = lines_.size() >= kBlockBytes;
  }
  if (full) flush();
}

void EnvDebugLog::flush() {
  if (fd_ < 0) return;
  std::lock_guard<std::mutex> write(writeMutex_);
  {
    std::lock_guard<std::mutex> lock(linesMutex_);
    if (lines_.empty()) return;
    // Whole lines only: a line is appended under the same lock.
    writing_.swap(lines_);
  }
  writeOut(writing_);
  writing_.clear();
}

void EnvDebugLog::writeOut(const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A full disk or a closed stream: the lines are dropped, as a failed write dropped them.
      if (!writeFailed_ && fd_ != STDERR_FILENO)
        std::fprintf(stderr, "sprout-academy: cannot write the debug log: %s\n",
                     std::strerror(errno));
      writeFailed_ = true;
      return;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

namespace {
// The mixer's end-of-channel hook is a plain function; it reaches the one device through this.
std::atomic<MixerSound*> activeDevice{nullptr};

constexpr int kFrequency = 44100;
constexpr int kOutputs = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
constexpr int kMixChannels = 32;
constexpr int kQuietBeforeSleepMs = 2000;
// The longest a sound waits for the device to finish closing before it opens it again (a close
// takes tens of milliseconds); after that the sound does not play.
constexpr int kCloseWaitMs = 500;
}  // namespace

bool MixerSound::openDevice() {
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputs, kBufferFrames) != 0) return false;
  Mix_AllocateChannels(kMixChannels);
  return true;
}

MixerSound::MixerSound(rt::EventQueue& queue, std::string soundDir, std::function<void()> wake)
    : queue_(queue), soundDir_(std::move(soundDir)), wake_(std::move(wake)) {
  int frequency = 0, outputs = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &outputs)) return;
  available_ = awake_ = true;
  frequency_ = frequency;
  outputs_ = outputs;
  format_ = format;
  bytesPerFrame_ = std::max(1, SDL_AUDIO_BITSIZE(format) / 8 * outputs);
  mixChannels_ = std::max(0, Mix_AllocateChannels(-1));
  quietNeeded_ = static_cast<long>(frequency) * kQuietBeforeSleepMs / 1000;
  const char* driver = SDL_GetCurrentAudioDriver();
  canSleep_ = !driver || std::strcmp(driver, "disk") != 0;
  channels_.resize(static_cast<std::size_t>(mixChannels_));
  activeDevice = this;
  Mix_ChannelFinished(&MixerSound::channelFinished);
  if (canSleep_) Mix_SetPostMix(&MixerSound::mixedBuffer, this);
  // Each opening and closing of SDL's audio announces the devices again; nothing here uses that.
  SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
  SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
}

MixerSound::~MixerSound() {
  // A close under way ends first: then this thread alone makes mixer calls.
  if (closer_.joinable()) closer_.join();
  // The mixer's hooks first (setting one waits for a buffer being mixed): then nothing on the
  // audio thread reaches this object any more.
  if (awake_) Mix_SetPostMix(nullptr, nullptr);
  if (activeDevice == this) {
    Mix_ChannelFinished(nullptr);
    activeDevice = nullptr;
  }
  alive_.reset();
  if (awake_) Mix_HaltChannel(-1);
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
  if (awake_) Mix_CloseAudio();
}

bool MixerSound::wakeDevice() {
  if (awake_) return true;
  if (!available_) return false;
  if (!closeDone()) {
    if (!wakeFailed_)
      std::fprintf(stderr, "sprout-academy: no sound: the device is still closing\n");
    wakeFailed_ = true;
    return false;
  }
  // Exactly the format of the first opening (SDL converts if the device now wants another):
  // the loaded sounds were converted to it.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (!wakeFailed_) std::fprintf(stderr, "sprout-academy: no sound: %s\n", SDL_GetError());
    wakeFailed_ = true;
    return false;
  }
  if (Mix_OpenAudioDevice(frequency_, format_, outputs_, kBufferFrames, nullptr, 0) != 0) {
    if (!wakeFailed_) std::fprintf(stderr, "sprout-academy: no sound: %s\n", SDL_GetError());
    wakeFailed_ = true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  wakeFailed_ = false;
  awake_ = true;
  Mix_AllocateChannels(mixChannels_);
  Mix_MasterVolume(volume_);
  Mix_ChannelFinished(&MixerSound::channelFinished);
  quietFrames_ = 0;
  {
    std::lock_guard<std::mutex> lock(leadMutex_);
    leadSent_ = false;
  }
  Mix_SetPostMix(&MixerSound::mixedBuffer, this);
  // A sound server mixes a new stream in where its output already is and can drop the first
  // milliseconds the stream brings: a sound started at once would begin cut, on a step. So the
  // device first sends a buffer of silence; the wait is at most a buffer's time.
  std::unique_lock<std::mutex> lock(leadMutex_);
  leadMixed_.wait_for(lock, std::chrono::milliseconds(100), [this] { return leadSent_; });
  return true;
}

void MixerSound::sleepIfQuiet() {
  sleepPosted_ = false;
  if (!awake_ || playing_ > 0 || quietFrames_ < quietNeeded_) return;
  // From here until the close has ended, this thread makes no mixer call: each waits in
  // wakeDevice() (the volume is kept, and taken at the next opening).
  awake_ = false;
  if (closer_.joinable()) closer_.join();  // the last close (ended before the opening since)
  {
    std::lock_guard<std::mutex> lock(closeMutex_);
    closing_ = true;
  }
  closer_ = std::thread([this] {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> lock(closeMutex_);
    closing_ = false;
    closeEnded_.notify_all();
  });
}

bool MixerSound::closeDone() {
  {
    std::unique_lock<std::mutex> lock(closeMutex_);
    if (!closeEnded_.wait_for(lock, std::chrono::milliseconds(kCloseWaitMs),
                              [this] { return !closing_; }))
      return false;
  }
  if (closer_.joinable()) closer_.join();  // its last step is done: at once
  return true;
}

void MixerSound::mixedBuffer(void* self, Uint8* /*stream*/, int len) {
  static_cast<MixerSound*>(self)->mixed(len);
}

void MixerSound::mixed(int bytes) {
  // Runs on the audio thread after each buffer, inside the mixer's lock: no mixer calls here.
  {
    std::lock_guard<std::mutex> lock(leadMutex_);
    if (!leadSent_) {
      leadSent_ = true;
      leadMixed_.notify_all();
    }
  }
  if (playing_ > 0) {
    quietFrames_ = 0;
    return;
  }
  long frames = bytes / bytesPerFrame_;
  if (quietFrames_.fetch_add(frames) + frames < quietNeeded_) return;
  if (sleepPosted_.exchange(true)) return;
  // The device is closed on the main thread, where every other mixer call is made.
  queue_.post([this, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.lock()) sleepIfQuiet();
  });
  if (wake_) wake_();
}

std::function<void()> MixerSound::counted(std::function<void()> ended) {
  return [this, alive = std::weak_ptr<bool>(alive_), ended = std::move(ended)] {
    if (alive.lock()) {
      // The silence before sleeping is counted from the end the game hears of.
      if (--playing_ == 0) quietFrames_ = 0;
    }
    if (ended) ended();
  };
}

void MixerSound::load(int sound, const std::string& file, std::function<void(bool)> done) {
  std::string path = soundDir_ + "/" + file;
  // Decoding converts to the device's format, which is only known while it is open.
  Mix_Chunk* chunk = wakeDevice() ? Mix_LoadWAV(path.c_str()) : nullptr;
  quietFrames_ = 0;
  if (chunk) {
    auto it = chunks_.find(sound);
    if (it != chunks_.end()) {
      Mix_FreeChunk(it->second);
      it->second = chunk;
    } else {
      chunks_.emplace(sound, chunk);
    }
  }
  bool ok = chunk != nullptr;
  queue_.post([done = std::move(done), ok] { done(ok); });
}

bool MixerSound::play(int sound, std::function<void()> ended) {
  auto it = chunks_.find(sound);
  if (it == chunks_.end() || !wakeDevice()) return false;
  int channel = Mix_PlayChannel(-1, it->second, 0);
  if (channel < 0) return false;
  ++playing_;
  quietFrames_ = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  if (static_cast<std::size_t>(channel) >= channels_.size())
    channels_.resize(static_cast<std::size_t>(channel) + 1);
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (c.endedEarly) {
    // A sound shorter than one mixing buffer can end before Mix_PlayChannel has even returned.
    c.endedEarly = false;
    queue_.post(counted(std::move(ended)));
  } else {
    c.ended = counted(std::move(ended));
    c.armed = true;
  }
  return true;
}

void MixerSound::setVolume(double level) {
  // The master volume scales every channel, those playing now and those opened later; a device
  // asleep takes it when it opens again.
  double clamped = std::clamp(level, 0.0, 1.0);
  volume_ = static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
  if (awake_) Mix_MasterVolume(volume_);
}

void MixerSound::channelFinished(int channel) {
  if (MixerSound* device = activeDevice) device->finished(channel);
}

void MixerSound::finished(int channel) {
  // Runs on the audio thread, inside the mixer's lock: no mixer calls here.
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) return;
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    if (!c.armed) {
      c.endedEarly = true;
      return;
    }
    c.armed = false;
    queue_.post(std::move(c.ended));
    c.ended = nullptr;
  }
  if (wake_) wake_();
}

std::string storageDirectory() {
  // A relative or empty XDG_DATA_HOME is invalid; the default under the home folder applies.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] != '/') unsetenv("XDG_DATA_HOME");
  char* pref = SDL_GetPrefPath("", "sprout-academy");
  if (!pref) return "";
  std::string dir(pref);
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace platform::sdl
