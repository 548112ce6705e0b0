// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// sprout-academy-artview: draws one timeline position of the art into a PNG file, with views
// posed, sized, retexted or hidden from the command line. No window and no game code: the
// runtime runs on the headless platform with nothing to reach (no sounds, no storage, no log)
// and draws itself on the game's own canvas, offscreen.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/art.h"
#include "runtime/runtime.h"

namespace {

// Turns a command line into one rendered picture. The options are first collected and checked,
// then the art is loaded, the runtime is moved to the position, and the collected view changes are
// applied in the order given. Only after that do the frames advance, the optional listing print
// and the stage get drawn into a memory surface that is saved as PNG. A problem found on the way
// prints one message and gives exit status 2.
const char* kUsage =
    "usage: sprout-academy-artview POSITION OUT.png [options]\n"
    "  POSITION          a timeline position (1..N), or a label or mark of the timeline\n"
    "  --scale S         picture size 960*S x 640*S (default 1)\n"
    "  --set NAME=POSE   show pose POSE of a view (NAME may be parent.child)\n"
    "  --play NAME=POSE  start a view playing from POSE (see --frames)\n"
    "  --width NAME=W    set a view's display width\n"
    "  --text NAME=TEXT  set the text of a field\n"
    "  --hide NAME       hide a view\n"
    "  --show NAME       show a view (an overlay's, which is hidden until shown)\n"
    "  --frames N        advance N frames after the options (playing views move on)\n"
    "  --art DIR         read the art from DIR instead of assets/art beside the program\n"
    "  --list            print the views of the screen with their poses and stage boxes\n";

// One view change kept for later: kind is the option as typed ("--set"), and value is empty for
// --hide and --show.
struct Op {
  std::string kind, name, value;
};

// True only when the whole string is one finite number: "1.5x" stops at the x and "1e999"
// overflows to infinity, so both are refused. The empty string needs its own test, since strtod
// then leaves end on the terminator as if all had been read.
bool number(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0' && std::isfinite(v);
}

const char* kindName(rt::ViewKind k) {
  return k == rt::ViewKind::Button ? "button" : k == rt::ViewKind::Field ? "field" : "sprite";
}

// Prints a view and then its children, one step further in. The path grows as parent.child, the
// form that NAME takes in the options.
void list(const rt::View& v, int depth, const std::string& path) {
  rt::Rect b = v.stageBox();
  std::printf("%*s%s  %s %s pose %d/%d%s%s  box %.1f %.1f %.1f %.1f", depth * 2, "", path.c_str(),
              kindName(v.kind()), v.symbolName().c_str(), v.pose(), v.poseCount(),
              v.shown() ? "" : " hidden", v.active() ? "" : " inactive", b.x, b.y, b.w, b.h);
  if (v.kind() == rt::ViewKind::Field) std::printf("  \"%s\"", v.text().c_str());
  std::printf("\n");
  for (auto& c : v.children()) list(*c, depth + 1, path + "." + c->name());
}

// Returns the exit status, so that a caller can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "artview: %s\n", message.c_str());
  return 2;
}

// With no arguments at all the usage text is the answer (stdout, status 0); with the output name
// missing it is an error (stderr, status 2).
int run(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(kUsage, argc < 2 ? stdout : stderr);
    return argc < 2 ? 0 : 2;
  }
  std::string position = argv[1], out = argv[2];
  double scale = 1;
  int frames = 0;
  bool listing = false;
  std::string artDir = platform::sdl::programDirectory() + "assets/art";
  std::vector<Op> ops;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    // Handled before the check for a following value, because --list takes none and may stand
    // last.
    if (a == "--list") {
      listing = true;
      continue;
    }
    if (!hasValue) return fail("missing value after " + a + "\n" + kUsage);
    std::string v = argv[++i];
    double n;
    if (a == "--scale") {
      if (!number(v, n) || n <= 0 || n > 8) return fail("bad scale " + v + " (0 < S <= 8)");
      scale = n;
    } else if (a == "--frames") {
      if (!number(v, n) || n < 0 || n > 100000 || n != std::floor(n))
        return fail("bad frame count " + v);
      frames = static_cast<int>(n);
    } else if (a == "--art") {
      artDir = v;
    } else if (a == "--hide" || a == "--show") {
      ops.push_back({a, v, ""});
    } else if (a == "--set" || a == "--play" || a == "--width" || a == "--text") {
      // The first '=' splits the word, so a text may hold more of them: "--text title=a=b" sets
      // "a=b". An empty name is refused, an empty value is not.
      auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0)
        return fail(std::string(a).append(" wants NAME=VALUE, not ").append(v));
      // Views can be looked up only once the art is loaded and the position reached, so the change
      // is just noted here.
      ops.push_back({a, v.substr(0, eq), v.substr(eq + 1)});
    } else {
      return fail("unknown option " + a + "\n" + kUsage);
    }
  }

  rt::Art art;
  std::string error = rt::loadArtFolder(artDir, art);
  if (!error.empty()) return fail(error);
  if (art.frames.empty()) return fail("the art in " + artDir + " has no timeline");

  // Only the runtime itself uses these services here (no game code runs), and it neither writes
  // nor plays anything; still it gets no sound folder and no storage folder, every file read and
  // write is refused and the log is off.
  platform::headless::HeadlessPlatform platform("", "");
  platform.failReads = true;
  platform.failWrites = true;
  platform.logEnabled = false;
  rt::Runtime runtime(art, platform.services());

  double p;
  int count = static_cast<int>(art.frames.size());
  // A number is tried first, so a label that reads as a number cannot be reached by name.
  if (number(position, p)) {
    if (p < 1 || p > count || p != std::floor(p))
      return fail("position " + position + " is not in 1.." + std::to_string(count));
    runtime.gotoPosition(static_cast<int>(p), false);
  } else {
    // Positions count from 1, which leaves 0 to mean that nothing has this name.
    if (art.positionOf(position) == 0) return fail("no label or mark " + position);
    runtime.gotoAndStop(position);
  }

  // Later changes to the same view come on top of earlier ones. Each name is looked up at the
  // chosen position, before any frame has advanced.
  for (const Op& op : ops) {
    rt::View* v = runtime.find(op.name);
    if (!v)
      return fail("no view " + op.name + " at position " + std::to_string(runtime.position()) +
                  " (scene " + runtime.sceneName() + ")");
    double n = 0;
    bool numeric = number(op.value, n);
    if (op.kind == "--hide") {
      v->hide();
    } else if (op.kind == "--show") {
      v->show();
    } else if (op.kind == "--text") {
      // Tested before the number check, so that "--text score=abc" is accepted and "12" stays
      // text.
      v->setText(op.value);
    } else if (!numeric) {
      return fail(op.kind + " " + op.name + " wants a number, not " + op.value);
    } else if (op.kind == "--set") {
      v->setPose(n);
    } else if (op.kind == "--play") {
      v->play(n);
    } else {
      v->setWidth(n);
    }
  }
  // Events are delivered after every frame, so the next frame starts with their effects in place.
  for (int i = 0; i < frames; ++i) {
    runtime.frame();
    runtime.deliverEvents();
  }
  if (listing) {
    std::printf("position %d (%s) scene %s\n", runtime.position(), runtime.label().c_str(),
                runtime.sceneName().c_str());
    for (auto& r : runtime.roots()) list(*r, 1, r->name());
    for (auto& o : runtime.overlays()) list(*o, 1, o->name());
  }

  // Rounded to whole pixels: at scale 0.333 a stage of 960 x 640 becomes 320 x 213.
  int w = static_cast<int>(std::lround(rt::Runtime::kStageWidth * scale));
  int h = static_cast<int>(std::lround(rt::Runtime::kStageHeight * scale));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return fail(std::string("no picture of that size: ") + SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return fail(std::string("no software renderer: ") + SDL_GetError());
  }
  // Drawing stays in stage units whatever the picture size; SDL scales it to the surface.
  SDL_RenderSetLogicalSize(renderer, static_cast<int>(rt::Runtime::kStageWidth),
                           static_cast<int>(rt::Runtime::kStageHeight));
  int status = 0;
  {
    // The inner block ends the canvas's life before the renderer it was given is destroyed below.
    platform::sdl::SdlCanvas canvas(renderer, art.folder, [](const std::string& what) {
      std::fprintf(stderr, "artview: %s\n", what.c_str());
    });
    float sx = 1, sy = 1;
    // The logical size scales both axes alike, so sx alone is handed on.
    SDL_RenderGetScale(renderer, &sx, &sy);
    platform::sdl::drawStage(renderer, canvas, runtime, sx);
    if (IMG_SavePNG(surface, out.c_str()) != 0)
      status = fail("cannot write " + out + ": " + IMG_GetError());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return status;
}

}  // namespace

// SDL is shut down only after run has returned and its canvas, runtime and platform are gone. The
// fonts close before SDL itself, and only if something opened them.
int main(int argc, char** argv) {
  int status = run(argc, argv);
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  return status;
}
