// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// SVG drawings to pixels: reading a drawing, its proportions, the pixel size it is rasterised at
// for a box, and the rasterisation itself. Nothing here keeps state, so any thread may call it.
#pragma once

#include <string>

struct SDL_Surface;

namespace platform::sdl {

// The whole file at path into out; false when it cannot be read.
bool readWhole(const std::string& path, std::string& out);

// The proportions (width / height) of an SVG drawing from its own size: the width and height of
// its <svg> element, else its viewBox; 0 when it gives neither.
double svgAspect(const std::string& bytes);

// The size to rasterise a drawing of the given proportions (0: not known) at, for a box of w x h
// pixels. The rasteriser keeps the drawing's proportions and fits it inside the size asked for:
// for a box of other proportions the drawing is rasterised to cover the box, then scaled. Never
// longer than maxTexture on a side, never empty.
void rasterSize(double aspect, int w, int h, int maxTexture, int& rw, int& rh);

// The drawing's bytes rasterised for a box of w x h pixels (see rasterSize), or null (with SDL's
// error set). When aspect is 0 the drawing gave no proportions: they are taken from a first
// rasterisation (and written to aspect), and the drawing rasterised again if they change the size.
SDL_Surface* rasteriseSvg(const std::string& bytes, double& aspect, int w, int h, int maxTexture);

}  // namespace platform::sdl
