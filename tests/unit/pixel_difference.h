// Pixel-for-pixel comparison of two drawn surfaces, for the tests that draw the game offscreen.
#pragma once

#include <SDL2/SDL.h>

#include <sstream>
#include <string>

namespace sprout::test {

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
    auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
    auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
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
