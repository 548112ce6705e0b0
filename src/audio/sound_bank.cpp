// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Sound chain, random voice, click sound and the end of playback on the kept channel.
#include "audio/sound_bank.h"

#include <cmath>

namespace sprout {

void SoundBank::startChain(std::function<void(int)> progress, std::function<void()> done) {
  progress_ = std::move(progress);
  done_ = std::move(done);
  next_ = 1;
  loadNext();
}

std::vector<std::string> SoundBank::chainFiles() {
  std::vector<std::string> files;
  for (int n = 1; n <= kChainFiles; ++n) files.push_back(chainFile(n));
  return files;
}

void SoundBank::loadNext() {
  int n = next_;
  std::string file = chainFile(n);
  int id = rt_.loadSound(file, [this, n, file](bool ok) {
    if (n != next_) return;  // stale completion: never expected, but never double-advance
    if (!ok) rt_.log("sound load failed " + file);  // that sound then plays nothing
    if (progress_) progress_(n);
    if (n <= kVoices) {
      ++next_;
      loadNext();
    } else {
      next_ = 0;
      if (done_) done_();
    }
  });
  if (n <= kVoices)
    voices_[static_cast<std::size_t>(n)] = id;
  else
    click_ = id;
}

void SoundBank::playPullVoice() {
  // Voices 1 and 30 each take half a step of the rounding, so they come half as often.
  double u = rt_.random();
  double n = std::floor(u * (kVoices - 1) + 0.5) + 1;
  int voice = n >= 1 && n <= kVoices ? static_cast<int>(n) : 1;
  keep(rt_.playSound(voices_[static_cast<std::size_t>(voice)]));
  if (rt_.logging()) rt_.log("ototmp1" + std::to_string(voice));
}

void SoundBank::click(bool kept) {
  int channel = rt_.playSound(click_);
  if (kept) keep(channel);
}

void SoundBank::keep(int channel) {
  channel_ = channel;
  rt_.bindSoundEnd(channel_, "onSoundPlayed", [this] { onSoundPlayed(); });
}

void SoundBank::onSoundPlayed() {
  rt_.unbindSoundEnd(channel_, "onSoundPlayed");
  rt_.log("音が出た");
}

}  // namespace sprout
