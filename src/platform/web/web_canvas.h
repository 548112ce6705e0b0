// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The browser's drawing: the stage drawn whole into the page's <canvas> by its script, each
// picture the art's own SVG at its drawn size, each text in DejaVu Sans served with the page.
#pragma once

#include <string>

#include "runtime/services.h"

namespace platform::web {

class WebCanvas : public rt::Canvas {
 public:
  // A whole picture of the stage: begin, the runtime's drawing, end.
  void begin();
  void end();
  // While preparing, what is drawn is not drawn but asked of the page ahead of need: each picture
  // decoded and rasterised at the size it is drawn at (a browser holds a decoded SVG as a whole
  // document, so only the pictures of the screens at hand are). Those of the screen shown are
  // wanted now; those of the screens that may come next, in the page's spare time.
  enum class Preparing { No, Now, Spare };
  void setPreparing(Preparing preparing) { preparing_ = preparing; }
  void image(const std::string& file, const rt::Rect& box, double alpha) override;
  void text(const std::string& text, const rt::TextStyle& style, double scale, const rt::Rect& box,
            double alpha) override;

 private:
  Preparing preparing_ = Preparing::No;
};

}  // namespace platform::web
