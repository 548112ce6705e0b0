// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The game drawn offscreen, for the tests that look at its pixels: a surface with the software
// renderer on it (the stage letterboxed inside, as in a window), the game's canvas on that, and a
// pixel-for-pixel comparison of two such surfaces.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/runtime.h"

namespace sprout::test {

// The fonts and fontconfig are closed once the program's tests are done, when an offscreen
// output was used: fontconfig's patterns would otherwise be left to the end of the process,
// where the sanitizer build's leak check takes them for lost.
class FontsClosedAtTheEnd : public ::testing::Environment {
 public:
  void TearDown() override {
    if (!used) return;
    if (TTF_WasInit()) TTF_Quit();
    FcFini();
  }
  static inline bool used = false;
};
[[maybe_unused]] inline ::testing::Environment* const kFontsClosedAtTheEnd =
    ::testing::AddGlobalTestEnvironment(new FontsClosedAtTheEnd);

class OffscreenOutput {
 public:
  // w x h pixels showing a logical output of logicalW x logicalH (the stage's size by default).
  OffscreenOutput(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888,
                  int logicalW = static_cast<int>(rt::Runtime::kStageWidth),
                  int logicalH = static_cast<int>(rt::Runtime::kStageHeight)) {
    FontsClosedAtTheEnd::used = true;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return;
    setLogical(logicalW, logicalH);
    canvas_ = std::make_unique<platform::sdl::SdlCanvas>(
        renderer_, SPROUT_ASSET_DIR "/art", [](const std::string& what) { ADD_FAILURE() << what; });
  }
  ~OffscreenOutput() {
    if (screen_) SDL_FreeSurface(screen_);
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  OffscreenOutput(const OffscreenOutput&) = delete;
  OffscreenOutput& operator=(const OffscreenOutput&) = delete;

  bool ok() const { return canvas_ != nullptr; }
  void setLogical(int w, int h) { SDL_RenderSetLogicalSize(renderer_, w, h); }
  SDL_Surface* surface() const { return surface_; }
  platform::sdl::SdlCanvas& canvas() { return *canvas_; }
  double scale() const {
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return sx;
  }
  // As the window draws it.
  platform::sdl::SdlCanvas::Drawn draw(rt::Runtime& runtime,
                                       platform::sdl::SdlCanvas::Redraw mode) {
    return platform::sdl::drawStage(renderer_, *canvas_, runtime, scale(), mode);
  }
  // The coming frame drawn ahead, as the window draws it while the timeline plays.
  bool drawComing(const rt::Runtime& runtime) {
    return platform::sdl::drawComingStage(renderer_, *canvas_, runtime, scale());
  }
  // What a screen showing this output would hold: the output's pixels copied to it as the window
  // presents a redraw (all of them, or the boxes drawn says).
  void present(const platform::sdl::SdlCanvas::Drawn& drawn) {
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(surface_, &mode);
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);  // copied as it is, alpha and all
    copyToScreen(drawn);
    SDL_SetSurfaceBlendMode(surface_, mode);
  }
  SDL_Surface* screen() const { return screen_; }

 private:
  void copyToScreen(const platform::sdl::SdlCanvas::Drawn& drawn) {
    if (!screen_) {
      screen_ =
          SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, surface_->format->format);
      SDL_BlitSurface(surface_, nullptr, screen_, nullptr);
    } else if (drawn.whole) {
      SDL_BlitSurface(surface_, nullptr, screen_, nullptr);
    }
    if (drawn.whole) return;
    for (const platform::sdl::SdlCanvas::PixelBox& b : drawn.boxes) {
      SDL_Rect r{b.x, b.y, b.w, b.h};
      SDL_Rect to = r;
      SDL_BlitSurface(surface_, &r, screen_, &to);
    }
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::sdl::SdlCanvas> canvas_;
  SDL_Surface* screen_ = nullptr;
};

// "" when two surfaces have the same size, format and pixels; else what differs first.
inline std::string difference(const SDL_Surface* a, const SDL_Surface* b) {
  if (!a || !b) return a == b ? "" : "one of them is missing";
  std::ostringstream s;
  if (a->w != b->w || a->h != b->h)
    return (s << a->w << "x" << a->h << " against " << b->w << "x" << b->h, s.str());
  if (a->format->format != b->format->format) return "another pixel format";
  const SDL_PixelFormat* f = a->format;
  const Uint32 used = f->Rmask | f->Gmask | f->Bmask | f->Amask;
  long count = 0;
  int fx = -1, fy = -1;
  for (int y = 0; y < a->h; ++y) {
    auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * a->pitch);
    auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      if (((ra[x] ^ rb[x]) & used) == 0) continue;
      if (count++ == 0) fx = x, fy = y;
    }
  }
  if (count == 0) return "";
  s << count << " pixels differ, the first at " << fx << "," << fy;
  return s.str();
}

}  // namespace sprout::test
