// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Reading and rasterising SVG drawings (the rasteriser is SDL_image's, which keeps no state
// between calls).
#include "platform/sdl/svg_raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform::sdl {

// The file is read in binary mode, so the bytes arrive unchanged. When it will not open, out keeps
// its old value; an empty file counts as read and leaves out empty.
bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return static_cast<bool>(in) || in.eof();
}

// Looks only at the text of the first <svg> tag, without parsing the XML. The width and height
// count only when both are positive; a width of "100%" reads as 0, so a viewBox of "0 0 200 100"
// then decides and gives 2.
double svgAspect(const std::string& bytes) {
  std::size_t open = bytes.find("<svg");
  if (open == std::string::npos) return 0;
  std::size_t close = bytes.find('>', open);
  if (close == std::string::npos) return 0;
  const std::string tag = bytes.substr(open, close - open);
  // The value of an attribute of the tag (name="value" or name='value'), "" when it has none.
  auto attribute = [&](const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
      // The name must follow white space, or "width" would also be found inside "stroke-width".
      if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
      std::size_t i = at + name.size();
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || tag[i] != '=') continue;
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
      // The value ends at the same kind of quote that opened it, so the other kind may stand
      // inside.
      std::size_t end = tag.find(tag[i], i + 1);
      if (end == std::string::npos) return std::string();
      return tag.substr(i + 1, end - i - 1);
    }
    return std::string();
  };
  auto length = [](const std::string& text) {  // a plain number, or one in px
    double value = 0;
    const char* end = text.data() + text.size();
    // What follows the number decides: "120px" leaves "px" and gives 120, "12em" leaves "em" and
    // gives 0, and so does an empty text.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    std::string rest(at, end);
    return ec == std::errc() && (rest.empty() || rest == "px") ? value : 0.0;
  };
  double w = length(attribute("width")), h = length(attribute("height"));
  if (w > 0 && h > 0) return w / h;
  std::istringstream box(attribute("viewBox"));
  double x = 0, y = 0;
  w = h = 0;
  if (box >> x >> y >> w >> h && w > 0 && h > 0) return w / h;
  return 0;
}

void rasterSize(double aspect, int w, int h, int maxTexture, int& rw, int& rh) {
  rw = w;
  rh = h;
  if (aspect > 0) {
    double boxAspect = static_cast<double>(w) / h;
    // Within one percent the box's own size is kept. Otherwise one side grows until the drawing
    // covers the box: for a box of 100 x 100, an aspect of 2 gives 200 x 100 and an aspect of 0.5
    // gives 100 x 200.
    if (boxAspect > aspect * 1.01)
      rh = static_cast<int>(std::lround(w / aspect));
    else if (boxAspect < aspect / 1.01)
      rw = static_cast<int>(std::lround(h * aspect));
  }
  int longest = std::max(rw, rh);
  if (longest > maxTexture) {
    // Both sides shrink by one factor, which keeps the proportions: 4096 x 1000 with a limit of
    // 2048 becomes 2048 x 500.
    double k = static_cast<double>(maxTexture) / longest;
    rw = static_cast<int>(rw * k);
    rh = static_cast<int>(rh * k);
  }
  // A very thin drawing can be rounded down to 0 on its short side.
  rw = std::max(rw, 1);
  rh = std::max(rh, 1);
}

SDL_Surface* rasteriseSvg(const std::string& bytes, double& aspect, int w, int h, int maxTexture) {
  auto load = [&](int rw, int rh) -> SDL_Surface* {
    // The stream reads straight from bytes without copying them; each call opens a new one, so a
    // second rasterisation starts from the beginning again.
    SDL_RWops* src = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!src) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(src, rw, rh);
    // The loader leaves its source open, so it is closed here whether or not loading succeeded.
    SDL_RWclose(src);
    return s;
  };
  int rw, rh;
  rasterSize(aspect, w, h, maxTexture, rw, rh);
  SDL_Surface* surface = load(rw, rh);
  if (surface && aspect <= 0) {
    // The surface came out in the drawing's own proportions. For a box of 100 x 100, a surface of
    // 100 x 50 gives an aspect of 2, so the size becomes 200 x 100 and the drawing is rasterised
    // again; when the size stays the same, the first surface is kept.
    aspect = static_cast<double>(surface->w) / surface->h;
    int cw, ch;
    rasterSize(aspect, w, h, maxTexture, cw, ch);
    if (cw != rw || ch != rh) {
      SDL_FreeSurface(surface);
      surface = load(cw, ch);
    }
  }
  return surface;
}

}  // namespace platform::sdl
