// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Window, renderer, audio device and the main loop: events, frames, the timer and redraws.
#include "platform/sdl/sdl_platform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#include <signal.h>
#include <time.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/sdl/window_manager.h"

namespace platform::sdl {

namespace {

constexpr int kStageW = static_cast<int>(rt::Runtime::kStageWidth);
constexpr int kStageH = static_cast<int>(rt::Runtime::kStageHeight);
static_assert(WindowSettings::kDefaultWidth == kStageW && WindowSettings::kDefaultHeight == kStageH,
              "the window opens at the stage's own size");
static_assert(WindowSettings::kMinWidth == kStageW / 4 && WindowSettings::kMinHeight == kStageH / 4,
              "the window gets no smaller than a quarter of the stage");
// The renderer unless SDL_RENDER_DRIVER says otherwise. Our redraws are rare and small, so the
// software renderer costs less than OpenGL where there is no GPU, and starts faster.
constexpr const char* kRenderDriver = "software";

// How long the window's size and place must stay still before they are written.
constexpr double kWindowQuietMs = 1000;
// The longest the main loop sleeps with nothing to do: a signal wakes it, but only SDL's own
// (SIGINT, SIGTERM) bring an event, so a hangup is seen once the wait ends.
constexpr double kLongestWaitMs = 1000;

// The usable area of each display (without the desktop's panels), by SDL's display index; an
// empty box for one that cannot be read.
std::vector<DesktopBox> displayAreas() {
  std::vector<DesktopBox> areas;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) r = {};
    areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

double monotonicMs() {
  using Ms = std::chrono::duration<double, std::milli>;
  return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Sleeps to a time of monotonicMs (at once when it has passed), to a fraction of a millisecond.
void sleepUntil(double ms) {
  double left = ms - monotonicMs();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
}

// SDL turns SIGINT and SIGTERM into SDL_QUIT but leaves SIGHUP (the terminal closed, the session
// ended) to its default, which ends the program on the spot without a save. The handler only
// sets this flag; the main loop looks at it each time its wait for events ends (kLongestWaitMs at
// the longest), and quits as it does on SDL_QUIT.
volatile sig_atomic_t hangupSeen = 0;

extern "C" void onHangup(int) { hangupSeen = 1; }

// A SIGHUP ignored by whoever started the game (nohup) stays ignored.
void catchHangup() {
  struct sigaction old {};
  if (sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
  struct sigaction act {};
  act.sa_handler = onHangup;
  sigemptyset(&act.sa_mask);
  act.sa_flags = SA_RESTART;  // file operations in progress carry on
  sigaction(SIGHUP, &act, nullptr);
}

// The keys the game answers: by their place on the keyboard for the digits (so that the row
// above the letters gives 1 to 5 on every layout, the keypad too), by their meaning for the rest.
bool gameKey(const SDL_Keysym& k, rt::Key& key) {
  if (k.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;  // the desktop's shortcuts
  switch (k.scancode) {
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
      key = rt::Key::Digit1;
      return true;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
      key = rt::Key::Digit2;
      return true;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
      key = rt::Key::Digit3;
      return true;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
      key = rt::Key::Digit4;
      return true;
    case SDL_SCANCODE_5:
    case SDL_SCANCODE_KP_5:
      key = rt::Key::Digit5;
      return true;
    case SDL_SCANCODE_KP_MINUS:
      key = rt::Key::Minus;
      return true;
    case SDL_SCANCODE_KP_PLUS:
      key = rt::Key::Plus;
      return true;
    default:
      break;
  }
  switch (k.sym) {
    case SDLK_ESCAPE:
      key = rt::Key::Escape;
      return true;
    case SDLK_LEFT:
      key = rt::Key::Left;
      return true;
    case SDLK_RIGHT:
      key = rt::Key::Right;
      return true;
    case SDLK_m:
      key = rt::Key::M;
      return true;
    case SDLK_MINUS:
      key = rt::Key::Minus;
      return true;
    case SDLK_PLUS:
    case SDLK_EQUALS:
      key = rt::Key::Plus;
      return true;
    default:
      return false;
  }
}

}  // namespace

void showMessage(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

std::string programDirectory() {
  char* base = SDL_GetBasePath();
  if (!base) return "./";
  std::string dir(base);
  SDL_free(base);
  return dir;
}

std::vector<std::string> dataFolderCandidates(const std::string& programDir) {
  std::string dir = programDir.empty() ? "./" : programDir;
  if (dir.back() != '/') dir += '/';
  // Relative to the program, so that an installed tree can be moved as a whole.
  return {dir + "../share/sprout-academy", dir + "assets"};
}

std::string findDataFolder(const std::vector<std::string>& candidates) {
  for (const std::string& dir : candidates) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir + "/art", ec) &&
        std::filesystem::is_directory(dir + "/sounds", ec)) {
      return std::filesystem::path(dir).lexically_normal().string();
    }
  }
  return "";
}

SdlPlatform::SdlPlatform()
    : log_(std::getenv("SPROUT_ACADEMY_LOG")),
      settings_(configDirectory().empty() ? "" : configDirectory() + "/settings.txt", &log_) {}

SdlPlatform::~SdlPlatform() {
  // Once made, the sound device has the mixer in its care: it closes it while idle and at its end.
  const bool mixerLeftOpen = audioOpen_ && !sound_;
  sound_.reset();
  canvas_.reset();
  if (mixerLeftOpen) Mix_CloseAudio();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  Mix_Quit();
  if (presentLog_) std::fclose(presentLog_);
  SDL_Quit();
}

std::string displayTrouble(const std::string& driver, const std::string& chosen,
                           const std::string& display, const std::string& wayland) {
  if (!chosen.empty() || (driver != "offscreen" && driver != "dummy" && driver != "evdev"))
    return "";
  const std::string why = "cannot open a display: ";
  if (display.empty() && wayland.empty()) return why + "DISPLAY and WAYLAND_DISPLAY are not set";
  const std::string x = "the X display '" + display + "'",
                    w = "the Wayland display '" + wayland + "'";
  if (!display.empty() && !wayland.empty()) return why + "neither " + x + " nor " + w + " answers";
  return why + (display.empty() ? w : x) + " does not answer";
}

SdlPlatform::Start SdlPlatform::init(
    std::string* error, const std::function<std::string(const std::string& dataDir)>& checkFiles) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return Start::Failed;
  };
#ifdef __GLIBC__
  // Rasterised pictures are large blocks that come and go with the screens. By default the C
  // library raises its threshold for mapping a block of its own after the first such block is
  // freed, and from then on keeps them in the heap, whose holes stay resident: held at the
  // default, every picture is mapped and its memory goes back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // The game's own files first: without them there is nothing to show, so the start ends here
  // with the places looked in, before a window or the save's lock is touched.
  const std::vector<std::string> candidates = dataFolderCandidates(programDirectory());
  assetDir_ = findDataFolder(candidates);
  if (assetDir_.empty()) {
    if (error) {
      *error = "the game's art and sounds were not found; looked for art/ and sounds/ in:";
      for (const std::string& dir : candidates) {
        *error += "\n  " + std::filesystem::path(dir).lexically_normal().string();
      }
    }
    return Start::Failed;
  }
  if (checkFiles) {
    std::string trouble = checkFiles(assetDir_);
    if (!trouble.empty()) {
      if (error) *error = trouble;
      return Start::Failed;
    }
  }
  // The data folder before anything else, the save file above all: a second copy on it stops
  // here, before it has opened a window or a sound device or read a byte of the save.
  storageDir_ = storageDirectory();
  lock_ = InstanceLock::take(storageDir_);
  if (lock_.state() == InstanceLock::State::HeldByOther) return Start::AlreadyRunning;
  if (lock_.state() == InstanceLock::State::Unavailable && !storageDir_.empty()) {
    std::fprintf(stderr, "sprout-academy: %s: %s; another copy on this folder would not be seen\n",
                 lock_.path().c_str(), lock_.problem().c_str());
  }
  catchHangup();
  // A close of the window comes as a window event alone, so that SDL_QUIT means a signal: the
  // game may stay open after a close (its save failed) but not after a signal.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");

  // A windowed idle game should leave the desktop compositor and the screen saver alone.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, kRenderDriver);  // the environment variable wins
  // The software renderer's window surface goes straight to the X server (shared memory).
  // Without this SDL probes OpenGL for it and, on a machine without a GPU, pushes every present
  // through llvmpipe: many threads and tens of megabytes for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot open a display");
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string noDisplay = displayTrouble(driver ? driver : "", env("SDL_VIDEODRIVER"),
                                         env("DISPLAY"), env("WAYLAND_DISPLAY"));
  if (!noDisplay.empty()) {
    if (error) *error = noDisplay;
    return Start::Failed;
  }

  // Without a sound device the game plays on in silence: every sound load then fails.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    audioOpen_ = MixerSound::openDevice();
  }
  if (!audioOpen_) {
    std::fprintf(stderr, "sprout-academy: no sound: %s\n", SDL_GetError());
    // Nothing to play on: also ends the device hotplug watch that would poll meanwhile.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  if (!openWindow()) return fail("cannot open the window");
  setIcon();
  if (const char* path = std::getenv("SPROUT_PRESENT_LOG"); path && *path) {
    presentLog_ = std::fopen(path, "we");
    if (presentLog_) setvbuf(presentLog_, nullptr, _IOLBF, 0);
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return fail("cannot make a renderer");
  SDL_RendererInfo info{};
  drawParts_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
               std::string_view(info.name) == "software";
  SDL_RenderSetLogicalSize(renderer_, kStageW, kStageH);
  if (windowSettings_.fullscreen) setFullscreen(true);
  SDL_ShowWindow(window_);
  SDL_StopTextInput();  // no typing anywhere in the game

  wakeEvent_ = SDL_RegisterEvents(1);
  auto wake = [type = wakeEvent_] {
    if (type == static_cast<std::uint32_t>(-1)) return;
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  };
  sound_ = std::make_unique<MixerSound>(queue_, assetDir_ + "/sounds", wake);
  canvas_ = std::make_unique<SdlCanvas>(renderer_, assetDir_ + "/art");
  canvas_->rasteriseAhead(wake);
  return Start::Ready;
}

bool SdlPlatform::openWindow() {
  windowSettings_ = readWindowSettings(settings_, rt::Log(&log_));
  WindowPlace place = placeWindow(windowSettings_, displayAreas());
  // SDL's "centred" is an unsigned mask that its int parameters take as it is.
  constexpr int kCentred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
  int x = place.display < 0 ? kCentred : place.box.x;
  int y = place.display < 0 ? kCentred : place.box.y;
  // Hidden until it has its size and its state, so that a fullscreen start shows no window first.
  window_ = SDL_CreateWindow("Sprout Academy", x, y, place.box.w, place.box.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) return false;
  SDL_SetWindowMinimumSize(window_, WindowSettings::kMinWidth, WindowSettings::kMinHeight);
  // Until the window is shown it has no frame: the place asked for is the frame's corner.
  SDL_GetWindowSize(window_, &windowSettings_.width, &windowSettings_.height);
  SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  windowSettings_.placed = true;
  windowSettings_.x = windowedX_;
  windowSettings_.y = windowedY_;
  return true;
}

void SdlPlatform::noteWindowChange() {
  // Only a plain window has a size and a place of its own to keep.
  constexpr std::uint32_t kNotPlain =
      SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  if ((SDL_GetWindowFlags(window_) & kNotPlain) || laidFullscreen_) return;
  WindowSettings now = windowSettings_;
  SDL_GetWindowSize(window_, &now.width, &now.height);
  SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  // SDL gives the place of the inside; the window opens next time with its frame's corner at the
  // place asked for, so the frame's corner is kept (the same without a window manager).
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = 0;
  // Kept within what the next start takes (a display smaller than the smallest window, say).
  using W = WindowSettings;
  now.width = std::clamp(now.width, W::kMinWidth, W::kMaxSide);
  now.height = std::clamp(now.height, W::kMinHeight, W::kMaxSide);
  now.placed = true;
  now.x = std::clamp(windowedX_ - left, -W::kMostPlace, W::kMostPlace);
  now.y = std::clamp(windowedY_ - top, -W::kMostPlace, W::kMostPlace);
  if (now == windowSettings_) return;
  windowSettings_ = now;
  // A drag of the window's edge brings a change every few milliseconds: the file is written once
  // they have stopped for a while (or at once on F11, or at the end).
  saveWindowAt_ = monotonicMs() + kWindowQuietMs;
}

bool SdlPlatform::fullscreen() const {
  return laidFullscreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::setFullscreen(bool on) {
  if (on) {
    // A window manager makes a fullscreen window as big as its display. Without one nobody does:
    // SDL then takes the window for the display's size while it stays as it was, and draws the
    // picture for the display into it (its top-left corner only). So a window without a frame
    // (no window manager, or one that puts none around it) is first laid over its display here;
    // a framed one is left to its manager, which would otherwise show the move and then the
    // fullscreen.
    int top = 0, left = 0, bottom = 0, right = 0;
    bool framed = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 &&
                  (top | left | bottom | right) != 0;
    SDL_Rect display{};
    int index = SDL_GetWindowDisplayIndex(window_);
    bool laid = !framed && index >= 0 && SDL_GetDisplayBounds(index, &display) == 0;
    int pointerX = 0, pointerY = 0;
    if (laid) {
      SDL_GetGlobalMouseState(&pointerX, &pointerY);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
    // With no window manager the window laid over its display is all there is to fullscreen.
    laidFullscreen_ = laid && !windowManagerRuns(window_);
    int failed =
        laidFullscreen_ ? 0 : SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // SDL moves the pointer along with a window it takes to have moved; the player left it
    // where it was.
    if (laid) {
      int nowX = 0, nowY = 0;
      SDL_GetGlobalMouseState(&nowX, &nowY);
      if (nowX != pointerX || nowY != pointerY) SDL_WarpMouseGlobal(pointerX, pointerY);
    }
    if (failed != 0) {
      // Still a window: back to its own size and place.
      SDL_SetWindowSize(window_, windowSettings_.width, windowSettings_.height);
      SDL_SetWindowPosition(window_, windowedX_, windowedY_);
      return;
    }
  } else {
    if (!laidFullscreen_) SDL_SetWindowFullscreen(window_, 0);
    laidFullscreen_ = false;
    // A window manager gives the window back the size and place it had; without one the window
    // keeps the display's, and SDL still takes it for the display's size. Both set again here.
    SDL_SetWindowSize(window_, windowSettings_.width, windowSettings_.height);
    SDL_SetWindowPosition(window_, windowedX_, windowedY_);
  }
  windowSettings_.fullscreen = on;
  needDraw_ = true;
}

void SdlPlatform::saveWindow() {
  saveWindowAt_ = 0;
  settings_.set(windowSettingsValues(windowSettings_));
}

void SdlPlatform::setIcon() {
  std::string path = assetDir_ + "/art/" + kIconFile;
  SDL_RWops* src = SDL_RWFromFile(path.c_str(), "rb");
  if (!src) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(src, 64, 64);
  SDL_RWclose(src);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

rt::Services SdlPlatform::services() {
  if (!sound_) sound_ = std::make_unique<MixerSound>(queue_, assetDir_ + "/sounds", nullptr);
  rt::Services s;
  s.queue = &queue_;
  s.clock = &clock_;
  s.random = &random_;
  s.sound = sound_.get();
  s.files = &files_;
  s.log = &log_;
  s.settings = &settings_;
  s.storageDirectory = storageDir_;
  return s;
}

void SdlPlatform::draw(rt::Runtime& runtime) {
  if (!renderer_) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  float sx = outputScale();
  if (sx <= 0) return;
  // Exposed, resized (a new surface) or reset: the window's picture is not the last one drawn.
  if (needDraw_) canvas_->forgetPicture();
  needDraw_ = false;
  betterPictures_ = false;
  SdlCanvas::Drawn drawn =
      drawStage(renderer_, *canvas_, runtime, sx,
                drawParts_ ? SdlCanvas::Redraw::Changes : SdlCanvas::Redraw::Whole);
  comingDue_ = true;
  if (drawParts_)
    present(drawn, static_cast<long>(w) * h);
  else
    presented();
  // On a screen where the timeline stands (not in a sequence it plays through) and at every new
  // output size, the pictures of what can come next are rasterised meanwhile.
  Prepared now{runtime.position(), w, h, sx};
  if (!runtime.playing() && !(now == prepared_)) {
    prepared_ = now;
    canvas_->prepare([&](rt::Canvas& c) { runtime.drawAhead(c); });
  }
}

void SdlPlatform::present(const SdlCanvas::Drawn& drawn, long outputPixels) {
  long pixels = drawn.whole ? outputPixels : 0;
  std::vector<SDL_Rect> rects;
  if (!drawn.whole) {
    rects.reserve(drawn.boxes.size());
    for (const SdlCanvas::PixelBox& b : drawn.boxes) {
      rects.push_back({b.x, b.y, b.w, b.h});
      pixels += static_cast<long>(b.w) * b.h;
    }
  }
  if (pixels <= 0) return;
  if (paceBeat_) sleepUntil(pacer_.presentAt(*paceBeat_, pixels));
  double start = monotonicMs();
  if (drawn.whole) {
    SDL_RenderPresent(renderer_);
  } else if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) !=
             0) {
    // The surface went away meanwhile (a resize on its way): the next redraw is a whole one.
    canvas_->forgetPicture();
    needDraw_ = true;
    return;
  }
  pacer_.presented(pixels, monotonicMs() - start);
  presented();
}

void SdlPlatform::presented() {
  if (!presentLog_) return;
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  std::fprintf(presentLog_, "%lld\n",
               static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000);
}

float SdlPlatform::outputScale() const {
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  return sx;
}

void SdlPlatform::drawComing(const rt::Runtime& runtime) {
  if (!comingDue_) return;
  comingDue_ = false;
  // Only onto the window's own surface, which keeps its picture until it is presented.
  if (!drawParts_ || !renderer_ || !runtime.playing() || needDraw_) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  if (float sx = outputScale(); sx > 0) drawComingStage(renderer_, *canvas_, runtime, sx);
}

bool drawComingStage(SDL_Renderer* renderer, SdlCanvas& canvas, const rt::Runtime& runtime,
                     double outputScale) {
  canvas.beginDraw(outputScale);
  if (!runtime.drawComingFrame(canvas)) {
    canvas.dropDraw();
    return false;
  }
  canvas.endDraw(SdlCanvas::Redraw::Changes, true);
  SDL_RenderFlush(renderer);
  return true;
}

SdlCanvas::Drawn drawStage(SDL_Renderer* renderer, SdlCanvas& canvas, rt::Runtime& runtime,
                           double outputScale, SdlCanvas::Redraw mode) {
  canvas.beginDraw(outputScale);
  runtime.draw(canvas);
  SdlCanvas::Drawn drawn = canvas.endDraw(mode);
  if (mode == SdlCanvas::Redraw::Whole)
    SDL_RenderPresent(renderer);
  else
    SDL_RenderFlush(renderer);
  return drawn;
}

SdlPlatform::Outcome SdlPlatform::handle(const SDL_Event& e, rt::Runtime& runtime) {
  switch (e.type) {
    case SDL_QUIT:  // what SIGINT and SIGTERM become (SIGHUP: see hangupSeen)
      return Outcome::Signal;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return Outcome::Close;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          if (gained != focused_) {
            focused_ = gained;
            runtime.focus(gained);
          }
          break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          needDraw_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          needDraw_ = true;
          noteWindowChange();
          break;
        case SDL_WINDOWEVENT_MOVED:
          noteWindowChange();
          break;
        default:
          break;
      }
      break;
    // With a logical size set, SDL has already turned window pixels into stage units.
    case SDL_MOUSEMOTION:
      runtime.pointerMove(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) runtime.pointerDown(e.button.x, e.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) runtime.pointerUp(e.button.x, e.button.y);
      break;
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;  // a key held down acts once
      if (e.key.keysym.sym == SDLK_F11) {
        setFullscreen(!fullscreen());
        saveWindow();
        break;
      }
      rt::Key key;
      if (gameKey(e.key.keysym, key)) runtime.keyPress(key);
      break;
    }
    case SDL_RENDER_DEVICE_RESET:
      canvas_->dropTextures();
      needDraw_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
      needDraw_ = true;
      break;
    default:
      break;  // the wake-up event only ends the wait
  }
  return Outcome::Go;
}

namespace {

// Whether the window has been shown, exposed or resized since the events were last handled. The
// events are only looked at: they are handled in their turn.
bool windowExposed() {
  SDL_PumpEvents();
  SDL_Event events[32];
  int n = SDL_PeepEvents(events, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < n; ++i) {
    switch (events[i].window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
      default:
        break;
    }
  }
  return false;
}

// The beat of `period` through `beat` at or before `now` (`beat` itself while `now` is within its
// period): the beat kept through a time in which nothing ran on it.
double beatAtOrBefore(double beat, double period, double now) {
  if (now < beat + period) return beat;
  return beat + std::floor((now - beat) / period) * period;
}

// Waits for the next event for at most waitMs; false when none came. SDL waits in whole
// milliseconds, and the wait is rounded up; onTime: the wait ends on a frame of an animation,
// which should come on its beat, not up to a millisecond after it (the frames would come
// unevenly): SDL is asked for the whole milliseconds and the rest is slept on its own.
bool waitEvent(SDL_Event& e, double waitMs, bool onTime) {
  if (waitMs <= 0) return SDL_PollEvent(&e) != 0;
  if (!onTime) return SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(waitMs))) != 0;
  double end = monotonicMs() + waitMs;
  int whole = static_cast<int>(std::floor(waitMs));
  if (whole > 0 && SDL_WaitEventTimeout(&e, whole)) return true;
  sleepUntil(end);
  return SDL_PollEvent(&e) != 0;
}

}  // namespace

int SdlPlatform::run(rt::Runtime& runtime, const std::function<bool()>& onClose,
                     const std::function<int()>& onSignal) {
  auto interval = [&] { return std::max(runtime.timerInterval(), 1.0); };
  auto period = [&] { return 1000.0 / std::max(runtime.frameRate(), 0.01); };
  // The loading screen is drawn once a frame's time has passed: a quick start goes straight on
  // without rasterising it, a slow one shows the bar filling.
  double lastDraw = monotonicMs();
  auto redraw = [&] {
    draw(runtime);
    lastDraw = monotonicMs();
  };
  // Delivers the queue one event at a time. A long chain (the sound loading at start) redraws
  // the screen along the way whenever it changed or the window was shown or exposed meanwhile
  // (its picture lost), once a frame's time has passed: so a slow start shows its bar filling.
  // Each queued event's debug lines are written to the log once it has been handled; the last
  // flush writes those of the event, frame or tick that the queue followed.
  auto deliver = [&] {
    while (queue_.deliverOne()) {
      log_.flush();
      if (monotonicMs() - lastDraw < period()) continue;
      if (windowExposed()) needDraw_ = true;
      if (runtime.dirty() || needDraw_) redraw();
    }
    log_.flush();
  };

  // The first screens' pictures are rasterised while the sounds load.
  if (renderer_) {
    if (float sx = outputScale(); sx > 0) {
      canvas_->setOutput(sx);
      canvas_->prepare([&](rt::Canvas& c) { runtime.drawAhead(c); });
    }
  }
  deliver();
  redraw();
  double lastFrame = monotonicMs();
  std::uint64_t epoch = runtime.timerEpoch();
  double nextTick = lastFrame + interval();
  // A timer started anew counts its interval from the moment it was started.
  auto follow = [&] {
    if (runtime.timerEpoch() == epoch) return;
    epoch = runtime.timerEpoch();
    nextTick = monotonicMs() + interval();
  };

  bool playedLastFrame = false;  // the last frame was one of a playing timeline
  auto end = [&](int status) {
    saveWindow();
    log_.flush();
    return status;
  };
  auto signalled = [&] { return end(onSignal ? onSignal() : 0); };

  for (;;) {
    if (hangupSeen) return signalled();
    if (runtime.endRequested()) return end(0);
    if (canvas_->takeReadyPictures()) betterPictures_ = true;
    if (runtime.dirty() || needDraw_ || betterPictures_) redraw();
    paceBeat_.reset();
    drawComing(runtime);
    // Frames and timer ticks that cannot change anything are left out: the loop then sleeps
    // until an event, and the beats go on unseen, so that the next frame or tick falls where
    // it would have fallen.
    bool frames = runtime.framesWanted();
    bool ticks = runtime.ticksWanted();
    double now = monotonicMs();
    double deadline = now + kLongestWaitMs;
    if (frames) deadline = std::min(deadline, lastFrame + period());
    if (ticks) deadline = std::min(deadline, nextTick);
    if (saveWindowAt_ > 0) deadline = std::min(deadline, saveWindowAt_);
    SDL_Event e;
    bool onBeat = frames && runtime.playing() && deadline == lastFrame + period();
    log_.flush();  // what the redraws wrote, before the wait
    bool got = waitEvent(e, deadline - now, onBeat);
    now = monotonicMs();
    if (!frames) lastFrame = beatAtOrBefore(lastFrame, period(), now);
    if (!ticks && runtime.timerRunning() && now >= nextTick)
      nextTick = beatAtOrBefore(nextTick, interval(), now) + interval();
    while (got) {
      Outcome outcome = handle(e, runtime);
      if (outcome == Outcome::Signal) return signalled();
      if (outcome == Outcome::Close && (!onClose || onClose())) return end(0);
      if (runtime.endRequested()) return end(0);
      deliver();
      follow();
      got = SDL_PollEvent(&e) != 0;
    }
    // A timeline set playing on a still screen (the Start) beats from now: its first frame is
    // not held back to a beat of the stillness before.
    if (!frames && runtime.playing() && runtime.framesWanted()) lastFrame = now - period();

    now = monotonicMs();
    if (saveWindowAt_ > 0 && now >= saveWindowAt_) saveWindow();
    double nextFrame = lastFrame + period();
    if (now >= nextFrame && runtime.framesWanted()) {
      // A frame late by more than a frame is not made up: the beat starts again from now.
      lastFrame = now - nextFrame >= period() ? now : nextFrame;
      // A frame of a playing timeline (the one arriving at a screen too), and the first frame
      // after it (where a screen's first frame replays the time away), is shown a fixed time
      // after its beat, by the redraw that follows.
      bool playing = runtime.playing();
      if (playing || playedLastFrame) paceBeat_ = lastFrame;
      playedLastFrame = playing;
      runtime.frame();
      deliver();
      follow();
    }
    now = monotonicMs();
    if (runtime.timerRunning() && now >= nextTick) {
      nextTick += interval();
      if (nextTick <= now) nextTick = now + interval();  // missed ticks are not made up
      runtime.timerTick();
      deliver();
      follow();
    }
  }
}

}  // namespace platform::sdl
