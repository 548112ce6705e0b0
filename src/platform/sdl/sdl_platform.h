// The desktop platform: an SDL window letterboxing the 960 x 640 stage, SDL_mixer sound, and the
// main loop that feeds the runtime its frames, timer ticks, pointer and focus.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/fast_random.h"
#include "platform/posix/posix_files.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_services.h"
#include "runtime/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::sdl {

// The folder of the program's own files (with a trailing slash): the art and sounds sit there.
std::string programDirectory();

// One picture of the stage: the whole output cleared to the backdrop (the bars around the stage
// too), the runtime's views drawn, then presented. outputScale is the pixels per stage unit.
void drawStage(SDL_Renderer* renderer, SdlCanvas& canvas, rt::Runtime& runtime, double outputScale);

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window, the renderer and (when it can) the audio device.
  bool init(std::string* error);
  // The program's own files: the folder "assets" beside the executable.
  const std::string& assetDir() const { return assetDir_; }
  rt::Services services();

  // Runs until the window is closed or the program is asked to end; onQuit() is called then.
  int run(rt::Runtime& runtime, std::function<void()> onQuit);

 private:
  enum class Outcome { Go, Quit };
  Outcome handle(const SDL_Event& e, rt::Runtime& runtime);
  void draw(rt::Runtime& runtime);
  void setIcon();

  std::string assetDir_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool audioOpen_ = false;
  std::uint32_t wakeEvent_ = 0;
  bool focused_ = true;
  bool needDraw_ = true;  // exposed, resized or reset: the screen must be drawn again

  rt::EventQueue queue_;
  SystemClock clock_;
  FastRandom random_{systemSeed()};
  EnvDebugLog log_;
  PosixFiles files_;
  std::string storageDir_;
  std::unique_ptr<MixerSound> sound_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace platform::sdl
