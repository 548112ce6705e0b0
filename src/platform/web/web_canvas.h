// The browser's drawing: the stage drawn whole into the page's <canvas> by its script, each
// picture the art's own SVG at its drawn size, each text in DejaVu Sans served with the page.
#pragma once

#include <string>

#include "runtime/art.h"
#include "runtime/services.h"

namespace platform::web {

class WebCanvas : public rt::Canvas {
 public:
  // Asks the page to fetch and decode every picture the art names, so that no screen waits for
  // one; the game starts once they are in (see sprout.js).
  static void prepare(const rt::Art& art);
  // A whole picture of the stage: begin, the runtime's drawing, end.
  void begin();
  void end();
  void image(const std::string& file, const rt::Rect& box, double alpha) override;
  void text(const std::string& text, const rt::TextStyle& style, double scale, const rt::Rect& box,
            double alpha) override;
};

}  // namespace platform::web
