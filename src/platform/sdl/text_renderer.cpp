// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Fonts through fontconfig and SDL_ttf: the base font, fallbacks for the characters it lacks,
// and lines of text put together.
#include "platform/sdl/text_renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <utility>

namespace platform::sdl {

namespace {

// Code points of a UTF-8 string with the bytes each took; bytes that do not decode are skipped.
struct CodePoint {
  char32_t cp;
  // The offset and length in bytes, with which renderLine copies the character unchanged out of
  // the original string.
  std::size_t at, size;
};
std::vector<CodePoint> codePoints(const std::string& s) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte tell how many bytes follow it; 9 marks a byte that cannot
    // begin a character.
    std::size_t extra = c < 0x80         ? 0
                        : (c >> 5) == 6  ? 1
                        : (c >> 4) == 14 ? 2
                        : (c >> 3) == 30 ? 3
                                         : 9;
    // The last byte of the character is at i + extra, which must still lie inside the string.
    if (extra == 9 || (extra > 0 && i + extra >= s.size())) {
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the first byte: 0x1f, 0x0f or 0x07 for one, two or three
    // bytes to follow. The bytes E3 81 82 give 0x3, then 0xC1, then 0x3042.
    char32_t cp = extra == 0 ? c : c & (0x3fu >> extra);
    bool good = true;
    for (std::size_t k = 1; k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      good = good && (d >> 6) == 2;
      cp = (cp << 6) | (d & 0x3fu);
    }
    if (!good) {
      // Only the first byte is skipped, so that a good character beginning right after it is still
      // found.
      ++i;
      continue;
    }
    out.push_back({cp, i, extra + 1});
    i += extra + 1;
  }
  return out;
}

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c < 0x20; }

// Fontconfig answers with the nearest font it has, so the file returned need not hold every one of
// the characters. An empty string means that the name did not parse or that no file was matched.
std::string matchFont(const char* name, const std::vector<char32_t>& chars) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!pattern) return "";
  if (!chars.empty()) {
    FcCharSet* set = FcCharSetCreate();
    for (char32_t c : chars) FcCharSetAddChar(set, static_cast<FcChar32>(c));
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    // The pattern holds its own reference to the set, so ours can be dropped at once.
    FcCharSetDestroy(set);
  }
  // Both substitutions must come before FcFontMatch, which expects a pattern already completed
  // with the configuration's rules and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  // The path belongs to match, so it is copied into file before match is destroyed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
    file = reinterpret_cast<const char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

TextRenderer::TextRenderer(std::function<void(const std::string&)> warn) : warn_(std::move(warn)) {
  if (!TTF_WasInit()) TTF_Init();
}

// TTF_CloseFont needs SDL_ttf still initialised, so a renderer must go before the library is shut
// down.
TextRenderer::~TextRenderer() {
  for (auto& [file, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
}

const std::string& TextRenderer::fontFile(bool bold) {
  if (!fontsLooked_) {
    // Set before the search, so that a failed one is neither repeated nor warned of again. Bold
    // falls back to the regular file.
    fontsLooked_ = true;
    if (FcInit()) {
      regularFile_ = matchFont("DejaVu Sans", {});
      boldFile_ = matchFont("DejaVu Sans:bold", {});
    }
    if (regularFile_.empty()) warn_("no font found for DejaVu Sans");
    if (boldFile_.empty()) boldFile_ = regularFile_;
  }
  return bold ? boldFile_ : regularFile_;
}

const std::string& TextRenderer::fallbackFontFile(const std::vector<char32_t>& chars, bool bold) {
  std::string key(bold ? "b" : "r");
  // The key is the weight and the code points in the order given, such as "r12354,12363,". The
  // caller sorts them and removes duplicates, so the same set of characters finds the same entry
  // however they stood in the text.
  for (char32_t c : chars) key += std::to_string(static_cast<unsigned>(c)) + ",";
  auto it = fallbacks_.find(key);
  if (it != fallbacks_.end()) return it->second;
  std::string file = matchFont(bold ? "sans-serif:bold" : "sans-serif", chars);
  if (file.empty()) file = fontFile(bold);
  return fallbacks_[key] = file;
}

TTF_Font* TextRenderer::font(const std::string& file, int px) {
  // One open font per file, set to the size asked for: text is rendered once per texture, so
  // resizing (which drops the glyph cache) is rare, and a file is read only once.
  if (file.empty()) return nullptr;
  auto it = fonts_.find(file);
  if (it == fonts_.end()) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) warn_("cannot open the font " + file + ": " + TTF_GetError());
    // A font that did not open is stored too, as null: later calls return null without trying the
    // file or warning again.
    fonts_[file] = {f, px};
    return f;
  }
  OpenFont& f = it->second;
  if (f.font && f.px != px) {
    // On failure px keeps the old size, so the next call tries to resize again.
    if (TTF_SetFontSize(f.font, px) != 0) return nullptr;
    f.px = px;
  }
  return f.font;
}

SDL_Surface* TextRenderer::renderLine(const std::string& line, int px, bool bold,
                                      SDL_Color colour) {
  // DejaVu Sans has no kana or kanji: runs of characters it lacks are set in a font that has
  // them, found through fontconfig, on the same baseline.
  TTF_Font* base = font(fontFile(bold), px);
  if (!base) return nullptr;
  struct Run {
    TTF_Font* font;
    std::string text;
  };
  std::vector<Run> runs;
  std::vector<char32_t> missing;
  // Ends the current run: the characters gathered in missing choose one font for the whole of it.
  // It must be called before the next run is pushed, since it changes runs.back(). If no fallback
  // font opens, the run keeps the base font.
  auto flush = [&] {
    if (missing.empty()) return;
    std::vector<char32_t> set = missing;
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    TTF_Font* f = font(fallbackFontFile(set, bold), px);
    if (f && !runs.empty()) runs.back().font = f;
    missing.clear();
  };
  bool inFallback = false;
  for (const CodePoint& c : codePoints(line)) {
    bool lacks = !isBlank(c.cp) && !TTF_GlyphIsProvided32(base, static_cast<Uint32>(c.cp));
    bool blank = isBlank(c.cp);
    // Blanks never begin a new run except at the start of the line, so two kana with a space
    // between them stay in one run. Two Latin letters, two kana and another letter make three
    // runs.
    if (runs.empty() || (!blank && lacks != inFallback)) {
      flush();
      runs.push_back({base, ""});
      inFallback = lacks;
    }
    if (lacks) missing.push_back(c.cp);
    runs.back().text.append(line, c.at, c.size);
  }
  flush();
  if (runs.empty()) return nullptr;
  if (runs.size() == 1) return TTF_RenderUTF8_Blended(runs[0].font, runs[0].text.c_str(), colour);

  std::vector<SDL_Surface*> parts;
  int width = 0, ascent = 0, descent = 0;
  for (const Run& r : runs) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), colour);
    // A null is stored as well, so that parts[i] still belongs to runs[i].
    parts.push_back(s);
    if (!s) continue;
    width += s->w;
    ascent = std::max(ascent, TTF_FontAscent(r.font));
    // The line takes the greatest ascent and the greatest depth below the baseline. Ascents of 20
    // and 24 with surfaces 25 and 30 high give 24 + 6 = 30, and the first part is then drawn 4
    // pixels down.
    descent = std::max(descent, s->h - TTF_FontAscent(r.font));
  }
  SDL_Surface* out = nullptr;
  if (width > 0 && ascent + descent > 0)
    out = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SDL_Surface* s = parts[i];
    if (!s) continue;
    if (out) {
      // Without blending the pixels are copied with their alpha as it is, instead of being mixed
      // with the empty surface.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &at);
    }
    // The parts are freed here even when out could not be made.
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

SDL_Surface* TextRenderer::render(const std::string& text, int px, bool bold, SDL_Color colour,
                                  rt::Align align) {
  if (text.find('\n') == std::string::npos) return renderLine(text, px, bold, colour);
  // Lines one below the other, each aligned within the widest.
  TTF_Font* base = font(fontFile(bold), px);
  if (!base) return nullptr;
  std::vector<SDL_Surface*> lines;
  int width = 0, height = 0, skip = TTF_FontLineSkip(base);
  for (std::size_t from = 0;;) {
    std::size_t to = text.find('\n', from);
    std::string line = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    SDL_Surface* s = line.empty() ? nullptr : renderLine(line, px, bold, colour);
    // An empty line, or one that renders to nothing, keeps its place as null and takes one line
    // skip of height. A text ending in '\n' therefore gets a blank last line.
    lines.push_back(s);
    if (s) width = std::max(width, s->w);
    height += s ? std::max(skip, s->h) : skip;
    if (to == std::string::npos) break;
    from = to + 1;
  }
  SDL_Surface* out = nullptr;
  if (width > 0 && height > 0)
    out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  int y = 0;
  for (SDL_Surface* s : lines) {
    if (!s) {
      y += skip;
      continue;
    }
    if (out) {
      int x = align == rt::Align::Center  ? (width - s->w) / 2
              : align == rt::Align::Right ? width - s->w
                                          : 0;
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, y, s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &at);
    }
    // The same step as in the sum of height above; the two must agree, or the last lines would
    // fall outside the surface.
    y += std::max(skip, s->h);
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace platform::sdl
