// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Text as SDL surfaces, for the canvas's text cache: DejaVu Sans (regular and bold, found
// through fontconfig); runs of characters it lacks (kana, kanji) set in a font that has them,
// on the same baseline; several lines one below the other, each aligned within the widest.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/services.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name
struct SDL_Surface;
struct SDL_Color;

namespace platform::sdl {

class TextRenderer {
 public:
  // Problems (no font, a font that will not open) are told through warn.
  explicit TextRenderer(std::function<void(const std::string&)> warn);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The text (UTF-8; '\n' begins a line) at px pixels; the caller frees it. Null when it shows
  // nothing (blanks only) or there is no font.
  SDL_Surface* render(const std::string& text, int px, bool bold, SDL_Color colour,
                      rt::Align align);

 private:
  struct OpenFont {
    _TTF_Font* font = nullptr;  // null when the file would not open
    int px = 0;                 // the size it is set to now
  };
  _TTF_Font* font(const std::string& file, int px);
  const std::string& fontFile(bool bold);
  const std::string& fallbackFontFile(const std::vector<char32_t>& chars, bool bold);
  SDL_Surface* renderLine(const std::string& line, int px, bool bold, SDL_Color colour);

  std::function<void(const std::string&)> warn_;
  std::map<std::string, OpenFont> fonts_;  // by file
  bool fontsLooked_ = false;
  std::string regularFile_, boldFile_;
  std::unordered_map<std::string, std::string> fallbacks_;  // missing glyphs -> font file
};

}  // namespace platform::sdl
