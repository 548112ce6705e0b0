// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The browser platform's loop and the functions the page's script calls.
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform::web {

namespace {
WebPlatform* thePlatform = nullptr;
}  // namespace

void WebPlatform::install(Game game) {
  thePlatform = new WebPlatform;
  thePlatform->game_ = std::move(game);
}

WebPlatform::WebPlatform() = default;

rt::Services WebPlatform::services() {
  rt::Services s;
  s.queue = &queue_;
  s.clock = &clock_;
  s.random = &random_;
  s.sound = &sound_;
  s.files = &files_;
  s.log = &log_;
  s.settings = &settings_;
  s.storageDirectory = WebFiles::kStorageFolder;
  return s;
}

bool WebPlatform::prepare() {
  std::string error = rt::loadArtFolder("/assets/art", art_);
  if (!error.empty()) {
    std::fprintf(stderr, "sprout-academy: %s\n", error.c_str());
    return false;
  }
  return true;
}

void WebPlatform::start(double now) {
  runtime_ = std::make_unique<rt::Runtime>(art_, services());
  game_.start(*runtime_);
  queue_.deliverAll();
  lastFrame_ = now;
  nextTick_ = now + interval();
  epoch_ = runtime_->timerEpoch();
  draw();
}

double WebPlatform::period() const { return 1000.0 / std::max(runtime_->frameRate(), 0.01); }
double WebPlatform::interval() const { return std::max(runtime_->timerInterval(), 1.0); }

void WebPlatform::preparePictures() {
  if (runtime_->position() == preparedAt_) return;
  preparedAt_ = runtime_->position();
  canvas_.setPreparing(WebCanvas::Preparing::Now);
  runtime_->draw(canvas_);
  canvas_.setPreparing(WebCanvas::Preparing::Spare);
  runtime_->drawAhead(canvas_);
  canvas_.setPreparing(WebCanvas::Preparing::No);
}

void WebPlatform::draw() {
  preparePictures();
  canvas_.begin();
  runtime_->draw(canvas_);
  canvas_.end();
  needDraw_ = false;
}

double WebPlatform::step(double now) {
  rt::Runtime& runtime = *runtime_;
  queue_.deliverAll();
  // A timer started anew counts its interval from the moment it was started.
  if (runtime.timerEpoch() != epoch_) {
    epoch_ = runtime.timerEpoch();
    nextTick_ = now + interval();
  }
  if (!runtime.framesWanted()) {
    // Frames that can change nothing are left out; the first one wanted again comes at once.
    lastFrame_ = now - period();
  } else if (now - lastFrame_ >= period()) {
    // A beat missed by more than a frame (a slow machine) is not made up.
    lastFrame_ = now - lastFrame_ >= 2 * period() ? now : lastFrame_ + period();
    runtime.frame();
  }
  if (runtime.timerRunning() && now >= nextTick_) {
    nextTick_ = std::max(nextTick_ + interval(), now);
    if (runtime.ticksWanted()) runtime.timerTick();
  }
  queue_.deliverAll();
  // A hidden page shows nothing: what changed meanwhile is drawn once it shows again.
  if (runtime.dirty() || needDraw_) {
    if (shown_)
      draw();
    else
      needDraw_ = true;
  }
  // The next beat that can change anything; none (-1) until an event wakes the page.
  if (runtime.framesWanted() || (needDraw_ && shown_))
    return std::max(0.0, lastFrame_ + period() - now);
  if (runtime.timerRunning() && runtime.ticksWanted()) return std::max(0.0, nextTick_ - now);
  return -1;
}

void WebPlatform::pointer(int what, double x, double y) {
  if (what == 1)
    runtime_->pointerDown(x, y);
  else if (what == 2)
    runtime_->pointerUp(x, y);
  else
    runtime_->pointerMove(x, y);
  queue_.deliverAll();
}

void WebPlatform::key(int key) {
  runtime_->keyPress(static_cast<rt::Key>(key));
  queue_.deliverAll();
}

void WebPlatform::visible(bool shown) {
  shown_ = shown;
  if (shown) needDraw_ = true;
  runtime_->focus(shown);
  queue_.deliverAll();
}

namespace {

std::string jsonText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string WebPlatform::stateText() const {
  if (!runtime_) return "null";
  return "{\"scene\":" + jsonText(runtime_->sceneName()) +
         ",\"playing\":" + (runtime_->playing() ? "true" : "false") +
         ",\"notice\":" + (runtime_->noticeShown() ? "true" : "false") +
         ",\"drawn\":" + (runtime_->dirty() || needDraw_ ? "false" : "true") + "}";
}

std::string WebPlatform::viewState(const std::string& path) {
  rt::View* v = runtime_ ? runtime_->find(path) : nullptr;
  if (!v) return "null";
  rt::Rect box = v->stageBox();
  char numbers[200];
  std::snprintf(numbers, sizeof numbers,
                "\"pose\":%d,\"shown\":%s,\"active\":%s,\"x\":%g,\"y\":%g,\"w\":%g,\"h\":%g",
                v->pose(), v->shown() ? "true" : "false", v->active() ? "true" : "false", box.x,
                box.y, box.w, box.h);
  return std::string("{") + numbers + ",\"text\":" + jsonText(v->text()) + "}";
}

bool WebPlatform::onTitle() const {
  return runtime_ && runtime_->sceneName() == "title" && !runtime_->playing();
}

void WebPlatform::leave() {
  if (game_.leave) game_.leave();
}

}  // namespace platform::web

using platform::web::thePlatform;

// The functions the page's script calls (sprout.js). Each does nothing before the game started.
extern "C" {

EMSCRIPTEN_KEEPALIVE int sprout_prepare() { return thePlatform && thePlatform->prepare() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void sprout_start(double now) { thePlatform->start(now); }

// One step of the page at its monotonic time; the milliseconds until the next step can change
// anything, -1 when none can until an event.
EMSCRIPTEN_KEEPALIVE double sprout_step(double now) { return thePlatform->step(now); }

// The page's size or pixel ratio changed: the next step draws the whole stage again, its
// pictures asked for at their new size.
EMSCRIPTEN_KEEPALIVE void sprout_resized() {
  if (thePlatform) thePlatform->resized();
}

// A picture came in: the next step draws the stage again.
EMSCRIPTEN_KEEPALIVE void sprout_repaint() {
  if (thePlatform) thePlatform->repaint();
}

// A pointer on the stage, in stage units: 0 move, 1 press, 2 release.
EMSCRIPTEN_KEEPALIVE void sprout_pointer(int what, double x, double y) {
  thePlatform->pointer(what, x, y);
}

// A key, as rt::Key numbers it.
EMSCRIPTEN_KEEPALIVE void sprout_key(int key) { thePlatform->key(key); }

// The page shown (the foreground) or hidden (the background).
EMSCRIPTEN_KEEPALIVE void sprout_visible(int shown) { thePlatform->visible(shown != 0); }

// The page goes away: saved as the desktop saves at its end.
EMSCRIPTEN_KEEPALIVE void sprout_leave() { thePlatform->leave(); }

// For the page's garden controls: whether the title shows, and whether a text is a save.
EMSCRIPTEN_KEEPALIVE int sprout_on_title() { return thePlatform->onTitle() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int sprout_is_save(const char* text) {
  return thePlatform->isSave(text) ? 1 : 0;
}

// The answers of the page's audio, handled as they come (as the desktop handles its events), not
// at the next animation frame: the start loads its sounds one after the other.
EMSCRIPTEN_KEEPALIVE void sprout_sound_loaded(int request, int ok) {
  thePlatform->sound().loaded(request, ok != 0);
  thePlatform->deliver();
}

EMSCRIPTEN_KEEPALIVE void sprout_sound_ended(int token) {
  thePlatform->sound().ended(token);
  thePlatform->deliver();
}

// For the page's tests (sprout.js offers them on ?test only): scripted random draws, the state of
// the screen (its scene, whether it plays, the notice) and a view's. The strings are the caller's
// to free.
EMSCRIPTEN_KEEPALIVE void sprout_test_random(double value, int always) {
  if (always)
    thePlatform->random().scriptDefault(value);
  else
    thePlatform->random().script(value);
}

EMSCRIPTEN_KEEPALIVE char* sprout_test_state() { return strdup(thePlatform->stateText().c_str()); }

EMSCRIPTEN_KEEPALIVE char* sprout_test_view(const char* path) {
  return strdup(thePlatform->viewState(path).c_str());
}

}  // extern "C"
