// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The sound level: the settings, the device's volume, the speaker and the keys.
#include "audio/sound_level.h"

#include <string>

namespace sprout {

void SoundLevel::start() {
  readSettings();
  // Set directly rather than through changed(), which would also write the settings: a value that
  // readSettings() ignored stays there until the level next changes.
  rt_.soundDevice().setVolume(muted_ ? 0.0 : static_cast<double>(volume_) / kSteps);
  rt_.bindClick("bt_sound", "bt_soundck", [this] {
    toggleMute();
    sound_.click(false);  // heard only when it turned the sound on
  });
  // Wraps a change so that keyChanged_ runs after it, with the new level in place; the speaker
  // button's handler goes without it.
  auto byKey = [this](void (SoundLevel::*change)()) {
    return [this, change] {
      (this->*change)();
      if (keyChanged_) keyChanged_();
    };
  };
  rt_.bindKey(rt::Key::M, "", "toggleMute", byKey(&SoundLevel::toggleMute));
  rt_.bindKey(rt::Key::Minus, "", "quieter", byKey(&SoundLevel::quieter));
  rt_.bindKey(rt::Key::Plus, "", "louder", byKey(&SoundLevel::louder));
}

void SoundLevel::readSettings() {
  rt::Settings& settings = rt_.settings();
  std::string sound = settings.get(kSoundSetting);
  if (sound == "off")
    muted_ = true;
  else if (!sound.empty() && sound != "on")
    rt_.log(std::string("設定無視 ") + kSoundSetting + "=" + sound);
  std::string volume = settings.get(kVolumeSetting);
  // Exactly one digit from 1 to kSteps passes, so "0", "6" and "10" leave volume_ as it was; this
  // needs kSteps to stay below 10.
  if (volume.size() == 1 && volume[0] >= '1' && volume[0] < '1' + kSteps)
    volume_ = volume[0] - '0';
  else if (!volume.empty())
    rt_.log(std::string("設定無視 ") + kVolumeSetting + "=" + volume);
}

void SoundLevel::showSpeaker() { showSpeaker(rt_.stageViews()); }

void SoundLevel::showSpeaker(const rt::Runtime::ViewFinder& view) const {
  view("bt_sound.level").setPose(speakerPose());
}

void SoundLevel::toggleMute() {
  muted_ = !muted_;
  changed();
}

void SoundLevel::quieter() {
  // Stops at 1, as silence comes only from muting; while muted the step still counts, unheard.
  if (volume_ > 1) --volume_;
  changed();
}

void SoundLevel::louder() {
  // Unmuting uses up the key press: muted at 3, the first press sounds at 3, the second at 4.
  if (muted_)
    muted_ = false;
  else if (volume_ < kSteps)
    ++volume_;
  changed();
}

void SoundLevel::changed() {
  rt_.soundDevice().setVolume(muted_ ? 0.0 : static_cast<double>(volume_) / kSteps);
  rt_.settings().set(kSoundSetting, muted_ ? "off" : "on");
  rt_.settings().set(kVolumeSetting, std::to_string(volume_));
  showSpeaker();
}

}  // namespace sprout
