// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// What the player hears: the sound on or muted, and its volume in five steps, kept in the
// player's settings; the speaker button and the keys that change it. Muting changes only what is
// heard: every sound still plays for the game (its channel, its end), at volume 0.
#pragma once

#include <functional>
#include <utility>

#include "audio/sound_bank.h"
#include "runtime/runtime.h"

namespace sprout {

class SoundLevel {
 public:
  static constexpr int kSteps = 5;
  // The settings' names and values.
  static constexpr const char* kSoundSetting = "sound";    // "on" or "off"
  static constexpr const char* kVolumeSetting = "volume";  // "1" .. "5"

  SoundLevel(rt::Runtime& runtime, SoundBank& sound) : rt_(runtime), sound_(sound) {}

  // Reads the settings (a missing one gives the default: on, full volume; a bad one is ignored
  // with one debug line), applies them to the device and binds the speaker button and the keys:
  // M mutes or unmutes, minus and plus step the volume, on every screen.
  void start();
  // The speaker on the screen shown follows the level (the title and the main screen call it
  // on arrival); or on the views of a screen drawn ahead.
  void showSpeaker();
  void showSpeaker(const rt::Runtime::ViewFinder& view) const;

  // Called after each key changes the level, so that the game can show it on any screen.
  void onKeyChange(std::function<void()> shown) { keyChanged_ = std::move(shown); }

  void toggleMute();
  void quieter();  // a step down; at the lowest step it stays there
  void louder();   // a step up, and on again when muted

  bool muted() const { return muted_; }
  int volume() const { return volume_; }
  // The speaker's pose: 1 muted, 1 + the volume step otherwise.
  int speakerPose() const { return muted_ ? 1 : 1 + volume_; }

 private:
  void readSettings();
  void changed();  // applies, keeps and shows a new level

  rt::Runtime& rt_;
  SoundBank& sound_;
  bool muted_ = false;
  int volume_ = kSteps;
  std::function<void()> keyChanged_;
};

}  // namespace sprout
