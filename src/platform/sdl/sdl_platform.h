// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The desktop platform: an SDL window letterboxing the 960 x 640 stage, SDL_mixer sound, and the
// main loop that feeds the runtime its frames, timer ticks, pointer and focus.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/fast_random.h"
#include "platform/posix/instance_lock.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/settings_file.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_services.h"
#include "platform/window_settings.h"
#include "runtime/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::sdl {

// The folder of the program itself, with a trailing slash.
std::string programDirectory();

// Where the game's own files (art/ and sounds/) may be, in the order they are tried: the
// installed tree's PROGRAM_DIR/../share/sprout-academy, then the build tree's
// PROGRAM_DIR/assets. Nowhere else.
std::vector<std::string> dataFolderCandidates(const std::string& programDir);
// The first of the candidates that holds both art/ and sounds/, "" when none does.
std::string findDataFolder(const std::vector<std::string>& candidates);
// The window's icon, in the art folder.
inline constexpr const char* kIconFile = "icon.svg";

// Why no display can be opened with the video driver SDL started (`driver`, its name): "" when
// one can. A driver without a display (offscreen, dummy) is only taken when SDL_VIDEODRIVER
// chose it (`chosen`, the variable's value, "" when unset), as tests and tools may; SDL falls
// back on one by itself when it finds no display, and a game in no window is no use to anyone.
// display and wayland are the values of DISPLAY and WAYLAND_DISPLAY ("" when unset).
std::string displayTrouble(const std::string& driver, const std::string& chosen,
                           const std::string& display, const std::string& wayland);

// One picture of the stage; outputScale is the pixels per stage unit. Redraw::Whole: the whole
// output cleared to the backdrop (the bars around the stage too), the runtime's views drawn, then
// presented. Redraw::Changes: only where the picture changed since the canvas last drew it (or
// the whole, as above, when that is not known), and left to the caller to present (the parts
// drawn, or all of it when the drawing was whole). Either way the drawing is done when it
// returns.
SdlCanvas::Drawn drawStage(SDL_Renderer* renderer, SdlCanvas& canvas, rt::Runtime& runtime,
                           double outputScale, SdlCanvas::Redraw mode = SdlCanvas::Redraw::Whole);

// The coming frame of a playing timeline (Runtime::drawComingFrame) drawn into the output ahead
// of its beat, by changes, while the screen keeps its picture: the next drawStage then draws only
// what the frame did otherwise, and presents what differs from the screen. False when there was
// nothing to draw ahead. The drawing is done when it returns.
bool drawComingStage(SDL_Renderer* renderer, SdlCanvas& canvas, const rt::Runtime& runtime,
                     double outputScale);

// A message in a small window of its own with an OK button; returns when it is closed, or at once
// when it cannot be shown (no display).
void showMessage(const std::string& title, const std::string& text);

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  enum class Start {
    Ready,           // the window is open: run() may follow
    AlreadyRunning,  // another copy of the game holds the data folder; nothing was opened
    Failed,          // SDL or the window could not be started (the error says why)
  };
  // Finds the game's own files and has checkFiles (when given) look at them: its answer, when not
  // empty, ends the start there (Failed, with it as the error). Then takes the data folder's
  // lock, and opens the window, the renderer and (when it can) the audio device. Only another
  // copy holding the lock stops the start: when the folder cannot be made or locked for another
  // reason the game runs and its saves report the trouble.
  Start init(std::string* error,
             const std::function<std::string(const std::string& dataDir)>& checkFiles = {});
  // The data folder, "" when there is none (known after init).
  const std::string& storageDir() const { return storageDir_; }
  // The program's own files (found by init, which fails without them).
  const std::string& assetDir() const { return assetDir_; }
  rt::Services services();

  // Runs until the program ends, and returns its exit status. A close of the window calls
  // onClose(): true ends the run (status 0), false goes on until the game asks for the end
  // (Runtime::endRequested, status 0). SIGINT, SIGTERM or SIGHUP call onSignal(), and the run
  // ends with the status it returns.
  int run(rt::Runtime& runtime, const std::function<bool()>& onClose,
          const std::function<int()>& onSignal);

 private:
  enum class Outcome { Go, Close, Signal };
  Outcome handle(const SDL_Event& e, rt::Runtime& runtime);
  void draw(rt::Runtime& runtime);
  // Sends what a redraw by changes drew to the screen (outputPixels: the whole output's), held
  // to its time after the beat when it shows a frame of a playing timeline.
  void present(const SdlCanvas::Drawn& drawn, long outputPixels);
  // A present done: its time noted in the present log, when there is one.
  void presented();
  // While the timeline plays, its coming frame is drawn ahead once the screen is up to date.
  void drawComing(const rt::Runtime& runtime);
  // The renderer's output pixels per stage unit (0 when it has none yet).
  float outputScale() const;
  void setIcon();
  // The window settings: the window opened where they say, a change of its size or place noted
  // (written once it has stopped changing, see saveWindowAt_), fullscreen in and out, and the
  // settings written.
  bool openWindow();
  void noteWindowChange();
  void setFullscreen(bool on);
  bool fullscreen() const;
  void saveWindow();

  // First, so that it is given up last, after everything else has been closed.
  InstanceLock lock_;
  std::string assetDir_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool audioOpen_ = false;
  std::uint32_t wakeEvent_ = 0;
  bool focused_ = true;
  bool needDraw_ = true;  // exposed, resized or reset: the screen must be drawn again, whole
  // The renderer draws on the window's own surface (the software renderer), which keeps the
  // picture between redraws: only what changed is drawn and sent to the screen.
  bool drawParts_ = false;
  // The worker has rasterised pictures that replace stand-ins on the screen.
  bool betterPictures_ = false;
  // A picture went to the screen since the coming frame was last drawn ahead.
  bool comingDue_ = false;
  // The beat of the frame of a playing timeline that the next redraw shows, if it is one.
  std::optional<double> paceBeat_;
  // How long after its beat a frame of a playing timeline (and the first frame after one) is on
  // the screen: more than the longest of them takes to run, draw and present, so that every one
  // is shown a period after the one before. The longest is the first frame on the main screen
  // after a long time away, which replays it: about 15 ms on a software display after ten years.
  static constexpr double kTimelineLatencyMs = 20;
  FramePacer pacer_{kTimelineLatencyMs};
  // Where and at which output size the pictures of what comes next were last asked for.
  struct Prepared {
    int position = 0, w = 0, h = 0;
    float scale = 0;
    bool operator==(const Prepared&) const = default;
  };
  Prepared prepared_;
  // The window as it is to be kept: its size and frame place while it was last a window, and
  // whether it is fullscreen. windowedX_, windowedY_ are the inside's corner, where it goes back
  // to when it leaves fullscreen.
  WindowSettings windowSettings_;
  int windowedX_ = 0, windowedY_ = 0;
  // Fullscreen laid over the display by the game itself, with no window manager to ask (SDL would
  // wait a tenth of a second for one to answer, in and out, with the picture standing still).
  bool laidFullscreen_ = false;
  // When the window's new size or place is written (monotonic ms), 0 when nothing waits.
  double saveWindowAt_ = 0;

  rt::EventQueue queue_;
  SystemClock clock_;
  FastRandom random_{systemSeed()};
  EnvDebugLog log_;
  PosixFiles files_;
  SettingsFile settings_;
  std::string storageDir_;
  std::unique_ptr<MixerSound> sound_;
  std::unique_ptr<SdlCanvas> canvas_;
  // The file named by SPROUT_PRESENT_LOG (set by bench/run.sh only): one line per present, its
  // CLOCK_MONOTONIC time in microseconds once the picture has been handed to the window system.
  std::FILE* presentLog_ = nullptr;
};

}  // namespace platform::sdl
