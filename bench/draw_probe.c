// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Preloaded into the game (LD_PRELOAD) by bench/draw_cost.sh: times each redraw and counts the
// pixels sent to the screen, without any change to the game. A redraw starts where the canvas
// asks SDL for the stage's corner (SDL_RenderLogicalToWindow, the first call of every redraw)
// and ends with the last present or flush before the next one starts. Each redraw is written as
// a line "START_MS DURATION_MS PIXELS" to the file named by DRAW_PROBE_OUT.
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* out;
static double started = -1;  // the open redraw's start, -1 when none is open
static double ended;
static long long pixels;

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void closeDraw(void) {
  if (started < 0) return;
  if (!out) {
    const char* path = getenv("DRAW_PROBE_OUT");
    out = fopen(path ? path : "/dev/null", "w");
    if (!out) out = stderr;
  }
  fprintf(out, "%.3f %.4f %lld\n", started, (ended > started ? ended : started) - started, pixels);
  fflush(out);
  started = -1;
  pixels = 0;
}

static void *next(const char* name) { return dlsym(RTLD_NEXT, name); }

void SDL_RenderLogicalToWindow(SDL_Renderer* r, float lx, float ly, int* wx, int* wy) {
  static void (*real)(SDL_Renderer*, float, float, int*, int*);
  if (!real) real = next("SDL_RenderLogicalToWindow");
  closeDraw();
  started = ended = nowMs();
  real(r, lx, ly, wx, wy);
}

void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = next("SDL_RenderPresent");
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  real(r);
  pixels += (long long)w * h;
  ended = nowMs();
}

int SDL_RenderFlush(SDL_Renderer* r) {
  static int (*real)(SDL_Renderer*);
  if (!real) real = next("SDL_RenderFlush");
  int rc = real(r);
  ended = nowMs();
  return rc;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* w, const SDL_Rect* rects, int n) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int);
  if (!real) real = next("SDL_UpdateWindowSurfaceRects");
  int rc = real(w, rects, n);
  for (int i = 0; i < n; ++i) pixels += (long long)rects[i].w * rects[i].h;
  ended = nowMs();
  return rc;
}

__attribute__((destructor)) static void finish(void) { closeDraw(); }
