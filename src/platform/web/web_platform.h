// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The browser platform: its services, the art read from the page's files, and the loop that the
// page's script drives (its animation frames, pointer, keys and visibility come in through the
// functions of web_platform.cpp, which hand them to the runtime).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/web/web_canvas.h"
#include "platform/web/web_services.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

namespace platform::web {

class WebPlatform {
 public:
  // What the platform asks of the game it runs.
  struct Game {
    std::function<void(rt::Runtime&)> start;         // made and started on the runtime
    std::function<void()> leave;                     // the page goes away: save
    std::function<bool(const std::string&)> isSave;  // a text reads as a save of this game
  };
  // The one platform of the page, given the game once the art is read; the page's script starts
  // it once the pictures and the font are in.
  static void install(Game game);

  WebPlatform();
  rt::Services services();
  // Reads the art; false (after a line on the console) when it cannot be read.
  bool prepare();
  void start(double now);
  // Delivers, runs the frame and the tick that are due, draws what changed; returns the
  // milliseconds until the next frame or tick that can change anything, -1 for none.
  double step(double now);
  // The page's size changed: the stage drawn whole again, its pictures asked for at the new size.
  void resized() {
    needDraw_ = true;
    preparedAt_ = 0;
  }
  // A picture came in: the stage drawn again.
  void repaint() { needDraw_ = true; }
  void pointer(int what, double x, double y);
  void key(int key);
  void visible(bool shown);
  void leave();
  bool isSave(const std::string& text) const { return game_.isSave && game_.isSave(text); }
  // The title shows, still: where the page offers to save the garden to a file and load one.
  bool onTitle() const;
  WebSound& sound() { return sound_; }
  WebRandom& random() { return random_; }
  // For the page's tests, as JSON: the screen's state (its scene, whether the timeline plays,
  // whether the notice shows, whether the stage shows all that changed) and a view's.
  std::string stateText() const;
  std::string viewState(const std::string& path);
  void deliver() { queue_.deliverAll(); }

 private:
  double period() const;
  double interval() const;
  void draw();
  // The pictures of the screen shown and of those that may come next, asked of the page when
  // the timeline has moved since it last asked.
  void preparePictures();

  rt::EventQueue queue_;
  WebClock clock_;
  WebRandom random_;
  WebSound sound_{queue_};
  WebFiles files_;
  WebSettings settings_;
  ConsoleLog log_;
  WebCanvas canvas_;
  rt::Art art_;
  std::unique_ptr<rt::Runtime> runtime_;
  Game game_;
  // The beats of frames and timer ticks, on the page's monotonic clock.
  double lastFrame_ = 0, nextTick_ = 0;
  std::uint64_t epoch_ = 0;
  bool needDraw_ = true;
  bool shown_ = true;   // the page is visible: a hidden one is drawn once it shows again
  int preparedAt_ = 0;  // the timeline position the pictures were last asked for at
};

}  // namespace platform::web
