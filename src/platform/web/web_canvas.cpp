// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The stage drawn through the page's script.
#include "platform/web/web_canvas.h"

#include <cmath>

extern "C" {
void sprout_preload(const char* file, double w, double h, int now);
void sprout_draw_begin();
void sprout_draw_end();
void sprout_draw_image(const char* file, double x, double y, double w, double h, double alpha);
void sprout_draw_text(const char* text, double size, unsigned rgba, int align, int bold, double x,
                      double y, double w, double h, double alpha);
}

namespace platform::web {

void WebCanvas::begin() { sprout_draw_begin(); }

void WebCanvas::end() { sprout_draw_end(); }

// A picture that would show nothing is dropped before preparing is looked at, so one at alpha 0 is
// not preloaded either. While preparing, only the size goes to the page, not the place.
void WebCanvas::image(const std::string& file, const rt::Rect& box, double alpha) {
  if (alpha <= 0 || box.w <= 0 || box.h <= 0) return;
  if (preparing_ != Preparing::No) {
    sprout_preload(("art/" + file).c_str(), box.w, box.h, preparing_ == Preparing::Now ? 1 : 0);
    return;
  }
  sprout_draw_image(("art/" + file).c_str(), box.x, box.y, box.w, box.h, alpha);
}

void WebCanvas::text(const std::string& text, const rt::TextStyle& style, double scale,
                     const rt::Rect& box, double alpha) {
  // The low byte of rgba is the opacity: 0xff000000 has 0 there and draws nothing. A preparing
  // pass skips all text, since only pictures are preloaded.
  if (preparing_ != Preparing::No || text.empty() || alpha <= 0 || (style.rgba & 0xff) == 0) return;
  // The font size stays positive under a negative scale: size 20 at scale -1.5 is drawn at 30.
  sprout_draw_text(text.c_str(), style.size * std::abs(scale), style.rgba,
                   static_cast<int>(style.align), style.bold ? 1 : 0, box.x, box.y, box.w, box.h,
                   alpha);
}

}  // namespace platform::web
