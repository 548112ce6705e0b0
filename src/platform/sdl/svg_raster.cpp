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
#include <vector>

namespace platform::sdl {

// Takes an SVG from bytes to a pixel surface sized for the box it will fill. The proportions
// svgAspect finds in the opening tag go to rasteriseSvg, which has rasterSize choose the pixel
// size and hands the bytes to SDL_image; an aspect of 0 stands for "not known" along the whole
// path. opaqueBand works on a finished surface, so it comes after rasterisation.
bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return static_cast<bool>(in) || in.eof();
}

double svgAspect(const std::string& bytes) {
  // A plain text search, not an XML parse: the tag runs from the first "<svg" to the next '>'.
  std::size_t open = bytes.find("<svg");
  if (open == std::string::npos) return 0;
  std::size_t close = bytes.find('>', open);
  if (close == std::string::npos) return 0;
  const std::string tag = bytes.substr(open, close - open);
  // The value of an attribute of the tag (name="value" or name='value'), "" when it has none.
  auto attribute = [&](const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
      // The name must follow a blank, so a search for "width" passes over the end of
      // "stroke-width" and tries the next match.
      if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
      std::size_t i = at + name.size();
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || tag[i] != '=') continue;
      ++i;
      while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
      if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
      std::size_t end = tag.find(tag[i], i + 1);
      if (end == std::string::npos) return std::string();
      return tag.substr(i + 1, end - i - 1);
    }
    return std::string();
  };
  auto length = [](const std::string& text) {  // a plain number, or one in px
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    std::string rest(at, end);
    // Other units count as no size: "100%" leaves "%" in rest and gives 0, which sends svgAspect
    // on to the viewBox.
    return ec == std::errc() && (rest.empty() || rest == "px") ? value : 0.0;
  };
  double w = length(attribute("width")), h = length(attribute("height"));
  if (w > 0 && h > 0) return w / h;
  std::istringstream box(attribute("viewBox"));
  double x = 0, y = 0;
  w = h = 0;
  // A viewBox of "0 0 300 150" gives 300 / 150 = 2; its origin is read just to get past it.
  if (box >> x >> y >> w >> h && w > 0 && h > 0) return w / h;
  return 0;
}

void rasterSize(double aspect, int w, int h, int maxTexture, int& rw, int& rh) {
  rw = w;
  rh = h;
  if (aspect > 0) {
    double boxAspect = static_cast<double>(w) / h;
    // Within 1% the box's own size is kept. Otherwise one side grows until the drawing covers the
    // box: aspect 2 in a 300 x 100 box gives 300 x 150, in a 100 x 100 box 200 x 100.
    if (boxAspect > aspect * 1.01)
      rh = static_cast<int>(std::lround(w / aspect));
    else if (boxAspect < aspect / 1.01)
      rw = static_cast<int>(std::lround(h * aspect));
  }
  int longest = std::max(rw, rh);
  if (longest > maxTexture) {
    double k = static_cast<double>(maxTexture) / longest;
    // One factor for both sides keeps the proportions: 4000 x 1000 with a limit of 2000 becomes
    // 2000 x 500. Truncation rounds down, so a very thin side can reach 0 and is raised to 1
    // below.
    rw = static_cast<int>(rw * k);
    rh = static_cast<int>(rh * k);
  }
  rw = std::max(rw, 1);
  rh = std::max(rh, 1);
}

PixelBand opaqueBand(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  if (f->BytesPerPixel != 4 || f->Amask == 0 || surface->w <= 0 || surface->h <= 0) return {};
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
  const int w = surface->w, h = surface->h;
  // A column or row starts as opaque and loses its flag at the first pixel in it without full
  // alpha; one such pixel clears both its column and its row.
  std::vector<char> column(static_cast<std::size_t>(w), 1), row(static_cast<std::size_t>(h), 1);
  for (int y = 0; y < h; ++y) {
    const auto* px =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < w; ++x)
      if ((px[x] & f->Amask) != f->Amask)
        column[static_cast<std::size_t>(x)] = row[static_cast<std::size_t>(y)] = 0;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // The longest run of opaque columns (rows), as a band the picture's height (width).
  auto longest = [](const std::vector<char>& opaque, int& from) {
    int best = 0, run = 0;
    for (int i = 0; i < static_cast<int>(opaque.size()); ++i) {
      run = opaque[static_cast<std::size_t>(i)] ? run + 1 : 0;
      // Strictly greater, so the first of several equal runs wins. A run of 3 ending at index 6
      // starts at 6 - 3 + 1 = 4.
      if (run > best) best = run, from = i - run + 1;
    }
    return best;
  };
  int x0 = 0, y0 = 0;
  int across = longest(column, x0), down = longest(row, y0);
  if (across == 0 && down == 0) return {};
  // Compares the areas of the two bands, in 64 bits so that the products fit. In a 100 x 50
  // picture 40 opaque columns hide 2000 pixels and 30 opaque rows 3000, so the rows win.
  if (static_cast<long long>(across) * h >= static_cast<long long>(down) * w)
    return {x0, 0, across, h};
  return {0, y0, w, down};
}

SDL_Surface* rasteriseSvg(const std::string& bytes, double& aspect, int w, int h, int maxTexture) {
  auto load = [&](int rw, int rh) -> SDL_Surface* {
    // The stream reads straight from bytes without a copy. Each load makes its own, since reading
    // moves the stream's position.
    SDL_RWops* src = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!src) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(src, rw, rh);
    // The loader leaves the stream open, so it is closed here whether or not a surface came back.
    SDL_RWclose(src);
    return s;
  };
  int rw, rh;
  rasterSize(aspect, w, h, maxTexture, rw, rh);
  SDL_Surface* surface = load(rw, rh);
  // With aspect 0 and a 300 x 100 box, a first result of 200 x 100 gives aspect 2, and the second
  // load asks for 300 x 150. The caller owns the surface returned.
  if (surface && aspect <= 0) {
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
