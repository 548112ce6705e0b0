// Wall clock, random source, mixer sounds, debug log and storage directory of the desktop.
#include "platform/sdl/sdl_services.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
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
    out_ = stderr;
    return;
  }
  out_ = std::fopen(setting, "a");
  if (!out_) {
    std::fprintf(stderr, "sprout-academy: cannot open the debug log %s: %s\n", setting,
                 std::strerror(errno));
    return;
  }
  owned_ = true;
}

EnvDebugLog::~EnvDebugLog() {
  if (owned_) std::fclose(out_);
}

void EnvDebugLog::line(const std::string& text) {
  if (!out_) return;
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

namespace {
// The mixer's end-of-channel hook is a plain function; it reaches the one device through this.
std::atomic<MixerSound*> activeDevice{nullptr};
}  // namespace

MixerSound::MixerSound(rt::EventQueue& queue, std::string soundDir, std::function<void()> wake)
    : queue_(queue), soundDir_(std::move(soundDir)), wake_(std::move(wake)) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels)) {
    channels_.resize(static_cast<std::size_t>(std::max(0, Mix_AllocateChannels(-1))));
    activeDevice = this;
    Mix_ChannelFinished(&MixerSound::channelFinished);
  }
}

MixerSound::~MixerSound() {
  if (activeDevice == this) {
    Mix_ChannelFinished(nullptr);
    activeDevice = nullptr;
    Mix_HaltChannel(-1);
  }
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
}

void MixerSound::load(int sound, const std::string& file, std::function<void(bool)> done) {
  std::string path = soundDir_ + "/" + file;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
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
  if (it == chunks_.end()) return false;
  int channel = Mix_PlayChannel(-1, it->second, 0);
  if (channel < 0) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (static_cast<std::size_t>(channel) >= channels_.size())
    channels_.resize(static_cast<std::size_t>(channel) + 1);
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (c.endedEarly) {
    // A sound shorter than one mixing buffer can end before Mix_PlayChannel has even returned.
    c.endedEarly = false;
    queue_.post(std::move(ended));
  } else {
    c.ended = std::move(ended);
    c.armed = true;
  }
  return true;
}

void MixerSound::setVolume(double level) {
  // The master volume scales every channel, those playing now and those opened later.
  double clamped = std::clamp(level, 0.0, 1.0);
  Mix_MasterVolume(static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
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
