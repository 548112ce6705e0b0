// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Focus handling and the elapsed-time split.
#include "persistence/lifecycle.h"

namespace sprout {

void Lifecycle::registerFocusHandlers() {
  rt_.bind(rt::Event::FocusLost, "onApplicationDeactivate", [this] { onApplicationDeactivate(); });
  rt_.bind(rt::Event::FocusGained, "onApplicationActivate", [this] { onApplicationActivate(); });
}

void Lifecycle::onApplicationDeactivate() {
  rt_.log("背面に回った");
  save_.saveData();
  rt_.setFrameRate(1);
  s_.inBackground = 1;
}

void Lifecycle::onApplicationActivate() {
  rt_.log("前面に戻った");
  s_.backFromAway = true;
  save_.readData();
  rt_.setFrameRate(24);
  s_.inBackground = 0;
  elapsedSplit(s_, rt_.now(), rt_.log());
}

void Lifecycle::onApplicationQuit(bool growing) {
  // Only once the focus handlers exist does the game save on the way out; before that nothing
  // has been read and nothing may be written.
  if (!rt_.isBound(rt::Event::FocusLost, "onApplicationDeactivate")) return;
  if (s_.stagedOpen) {
    rt_.log("変更があった");
    s_.commitStagedCopy();
  }
  if (growing && s_.inBackground == 0)
    save_.saveData();
  else
    save_.saveDataKeepingTime();
}

void elapsedSplit(GameState& s, double now, const rt::Log& log) {
  s.splitAt = now;
  log("現在時刻", s.splitAt);
  log("放置開始時間", s.awaySince);
  log("設定時間", s.runDeadline);
  if (s.splitAt < s.runDeadline) {
    s.sproutSeconds = s.splitAt - s.awaySince;
    s.witherSeconds = 0;
  } else {
    s.sproutSeconds = s.runDeadline - s.awaySince;
    s.witherSeconds = s.splitAt - s.runDeadline;
    s.runDuration = 0;
  }
  s.sproutSeconds = s.sproutSeconds / 1000;
  s.witherSeconds = s.witherSeconds / 1000;
  log("正常回転回数", s.sproutSeconds);
  log("異常回転回数", s.witherSeconds);
}

}  // namespace sprout
