// Drawing the views: SVG layers rasterised per pixel size, text through SDL_ttf, alpha per draw.
#include "platform/sdl/sdl_canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/runtime.h"

namespace platform::sdl {

namespace {

constexpr std::size_t kImageBudget = 48u << 20;  // bytes of rasterised art kept
constexpr std::size_t kImageItems = 2000;
constexpr std::size_t kTextBudget = 8u << 20;  // bytes of rendered text kept (scores churn)
constexpr std::size_t kTextItems = 400;
constexpr int kMaxFontPx = 1024;
// Pushes positions a hair past the pixel edge so that renderers which truncate land on it.
constexpr double kEdge = 1e-3;

bool readWhole(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return static_cast<bool>(in) || in.eof();
}

// The proportions (width / height) of an SVG drawing from its own size: the width and height of
// its <svg> element, else its viewBox; 0 when it gives neither.
double svgAspect(const std::string& bytes) {
  std::size_t open = bytes.find("<svg");
  if (open == std::string::npos) return 0;
  std::size_t close = bytes.find('>', open);
  if (close == std::string::npos) return 0;
  const std::string tag = bytes.substr(open, close - open);
  // The value of an attribute of the tag (name="value" or name='value'), "" when it has none.
  auto attribute = [&](const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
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

// Code points of a UTF-8 string with the bytes each took; bytes that do not decode are skipped.
struct CodePoint {
  char32_t cp;
  std::size_t at, size;
};
std::vector<CodePoint> codePoints(const std::string& s) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t extra = c < 0x80         ? 0
                        : (c >> 5) == 6  ? 1
                        : (c >> 4) == 14 ? 2
                        : (c >> 3) == 30 ? 3
                                         : 9;
    if (extra == 9 || (extra > 0 && i + extra >= s.size())) {
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3fu >> extra);
    bool good = true;
    for (std::size_t k = 1; k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      good = good && (d >> 6) == 2;
      cp = (cp << 6) | (d & 0x3fu);
    }
    if (!good) {
      ++i;
      continue;
    }
    out.push_back({cp, i, extra + 1});
    i += extra + 1;
  }
  return out;
}

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c < 0x20; }

std::string matchFont(const char* name, const std::vector<char32_t>& chars) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!pattern) return "";
  if (!chars.empty()) {
    FcCharSet* set = FcCharSetCreate();
    for (char32_t c : chars) FcCharSetAddChar(set, static_cast<FcChar32>(c));
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcCharSetDestroy(set);
  }
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  FcChar8* path = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
    file = reinterpret_cast<const char*>(path);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

// --- Texture cache ---

SdlCanvas::Texture* SdlCanvas::TextureCache::find(const std::string& key, std::uint64_t use) {
  auto it = index.find(key);
  if (it == index.end()) return nullptr;
  items.splice(items.begin(), items, it->second);
  it->second->second.lastUse = use;
  return &it->second->second;
}

SdlCanvas::Texture* SdlCanvas::TextureCache::add(const std::string& key, Texture t,
                                                 std::uint64_t use) {
  t.lastUse = use;
  bytes += static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
  items.emplace_front(key, t);
  index[key] = items.begin();
  return &items.front().second;
}

void SdlCanvas::TextureCache::trim(std::uint64_t keepUse) {
  while (!items.empty() && (bytes > budget || items.size() > maxItems)) {
    auto& [key, t] = items.back();
    if (t.lastUse == keepUse) break;  // everything from here on is on the screen now
    bytes -= static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
    SDL_DestroyTexture(t.texture);
    index.erase(key);
    items.pop_back();
  }
}

void SdlCanvas::TextureCache::clear() {
  for (auto& [key, t] : items) SDL_DestroyTexture(t.texture);
  items.clear();
  index.clear();
  bytes = 0;
}

// --- Canvas ---

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string artDir,
                     std::function<void(const std::string&)> warn)
    : renderer_(renderer), artDir_(std::move(artDir)), warn_(std::move(warn)) {
  images_.budget = kImageBudget;
  images_.maxItems = kImageItems;
  texts_.budget = kTextBudget;
  texts_.maxItems = kTextItems;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0)
    maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
  maxTexture_ = std::min(maxTexture_, 8192);
  if (!TTF_WasInit()) TTF_Init();
}

SdlCanvas::~SdlCanvas() {
  dropTextures();
  for (auto& [file, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
}

void SdlCanvas::warnOnce(const std::string& what) {
  if (warned_[what]) return;
  warned_[what] = true;
  if (warn_)
    warn_(what);
  else
    std::fprintf(stderr, "sprout-academy: %s\n", what.c_str());
}

void SdlCanvas::dropTextures() {
  images_.clear();
  texts_.clear();
}

void SdlCanvas::beginDraw(double outputScale) {
  if (outputScale != scale_) {
    // Everything was rasterised for the old size; none of it is of use now.
    images_.clear();
    texts_.clear();
    scale_ = outputScale;
  }
  ++drawSerial_;
  // Where the stage's corner lands, in output pixels. SDL_RenderGetViewport gives the letterbox
  // in stage units rounded down: unless the scale divides the offset, that is a fraction of a
  // pixel off, and every picture would then miss the pixel grid it was rasterised for (and be
  // smeared over it). The stage's origin taken to the window is exact.
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(renderer_, 0, 0, &wx, &wy);
  double pixelsX = 1, pixelsY = 1;  // output pixels per window unit (more on a high-DPI screen)
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww > 0 && wh > 0 && SDL_GetRendererOutputSize(renderer_, &ow, &oh) == 0) {
      pixelsX = static_cast<double>(ow) / ww;
      pixelsY = static_cast<double>(oh) / wh;
    }
  }
  viewportX_ = wx * pixelsX;
  viewportY_ = wy * pixelsY;
}

void SdlCanvas::endDraw() {
  images_.trim(drawSerial_);
  texts_.trim(drawSerial_);
}

void SdlCanvas::draw(const Texture& t, double x, double y, double w, double h, double alpha,
                     bool natural) {
  int a = static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (a <= 0 || scale_ <= 0) return;
  // Whole output pixels, so that art rasterised at its pixel size is copied one to one.
  double px0 = std::round(viewportX_ + x * scale_), px1 = std::round(viewportX_ + (x + w) * scale_);
  double py0 = std::round(viewportY_ + y * scale_), py1 = std::round(viewportY_ + (y + h) * scale_);
  if (natural) {
    px1 = px0 + t.w;
    py1 = py0 + t.h;
  }
  if (px1 <= px0) px1 = px0 + 1;
  if (py1 <= py0) py1 = py0 + 1;
  SDL_FRect dest;
  dest.x = static_cast<float>((px0 - viewportX_ + kEdge) / scale_);
  dest.y = static_cast<float>((py0 - viewportY_ + kEdge) / scale_);
  dest.w = static_cast<float>((px1 - px0 + kEdge) / scale_);
  dest.h = static_cast<float>((py1 - py0 + kEdge) / scale_);
  SDL_SetTextureAlphaMod(t.texture, static_cast<Uint8>(a));
  SDL_RenderCopyF(renderer_, t.texture, nullptr, &dest);
}

SdlCanvas::SvgFile& SdlCanvas::svg(const std::string& file) {
  auto it = svgs_.find(file);
  if (it != svgs_.end()) return it->second;
  SvgFile& f = svgs_[file];
  f.ok = readWhole(artDir_ + "/" + file, f.bytes) && !f.bytes.empty();
  if (!f.ok) warnOnce("missing image " + artDir_ + "/" + file);
  // Known from the drawing itself, a box of the drawing's own proportions is always given a
  // picture that fits it, whatever size the drawing was first rasterised at.
  if (f.ok) f.aspect = svgAspect(f.bytes);
  return f;
}

SdlCanvas::Texture* SdlCanvas::rasterise(const std::string& file, SvgFile& f, int w, int h) {
  // The rasteriser keeps the drawing's proportions and fits it inside the size asked for. A box
  // of other proportions stretches the drawing: rasterise it to cover the box, then scale.
  auto request = [&](int& rw, int& rh) {
    rw = w;
    rh = h;
    if (f.aspect > 0) {
      double boxAspect = static_cast<double>(w) / h;
      if (boxAspect > f.aspect * 1.01)
        rh = static_cast<int>(std::lround(w / f.aspect));
      else if (boxAspect < f.aspect / 1.01)
        rw = static_cast<int>(std::lround(h * f.aspect));
    }
    int longest = std::max(rw, rh);
    if (longest > maxTexture_) {
      double k = static_cast<double>(maxTexture_) / longest;
      rw = static_cast<int>(rw * k);
      rh = static_cast<int>(rh * k);
    }
    rw = std::max(rw, 1);
    rh = std::max(rh, 1);
  };
  auto load = [&](int rw, int rh) -> SDL_Surface* {
    SDL_RWops* src = SDL_RWFromConstMem(f.bytes.data(), static_cast<int>(f.bytes.size()));
    if (!src) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(src, rw, rh);
    SDL_RWclose(src);
    ++rasterisations_;
    return s;
  };
  int rw, rh;
  request(rw, rh);
  SDL_Surface* surface = load(rw, rh);
  if (surface && f.aspect <= 0) {
    f.aspect = static_cast<double>(surface->w) / surface->h;
    int cw, ch;
    request(cw, ch);
    if (cw != rw || ch != rh) {
      SDL_FreeSurface(surface);
      surface = load(cw, ch);
    }
  }
  if (!surface) {
    warnOnce("cannot rasterise " + file + ": " + IMG_GetError());
    f.ok = false;
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Texture t;
  t.w = surface->w;
  t.h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) {
    warnOnce("cannot make a texture for " + file + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  t.texture = texture;
  return images_.add(file + '\n' + std::to_string(w) + 'x' + std::to_string(h), t, drawSerial_);
}

void SdlCanvas::image(const std::string& file, const rt::Rect& box, double alpha) {
  if (scale_ <= 0 || box.w <= 0 || box.h <= 0 || alpha <= 0) return;
  // Nothing off the stage is drawn (hidden views are parked far outside it).
  if (box.x >= rt::Runtime::kStageWidth || box.y >= rt::Runtime::kStageHeight ||
      box.x + box.w <= 0 || box.y + box.h <= 0)
    return;
  double px0 = std::round(viewportX_ + box.x * scale_);
  double px1 = std::round(viewportX_ + (box.x + box.w) * scale_);
  double py0 = std::round(viewportY_ + box.y * scale_);
  double py1 = std::round(viewportY_ + (box.y + box.h) * scale_);
  int w = std::max(1, static_cast<int>(px1 - px0));
  int h = std::max(1, static_cast<int>(py1 - py0));
  std::string key = file + '\n' + std::to_string(w) + 'x' + std::to_string(h);
  Texture* t = images_.find(key, drawSerial_);
  if (!t) {
    SvgFile& f = svg(file);
    if (!f.ok) return;
    t = rasterise(file, f, w, h);
    if (!t) return;
  }
  draw(*t, box.x, box.y, box.w, box.h, alpha, false);
}

const std::string& SdlCanvas::fontFile(bool bold) {
  if (!fontsLooked_) {
    fontsLooked_ = true;
    if (FcInit()) {
      regularFile_ = matchFont("DejaVu Sans", {});
      boldFile_ = matchFont("DejaVu Sans:bold", {});
    }
    if (regularFile_.empty()) warnOnce("no font found for DejaVu Sans");
    if (boldFile_.empty()) boldFile_ = regularFile_;
  }
  return bold ? boldFile_ : regularFile_;
}

const std::string& SdlCanvas::fallbackFontFile(const std::vector<char32_t>& chars, bool bold) {
  std::string key(bold ? "b" : "r");
  for (char32_t c : chars) key += std::to_string(static_cast<unsigned>(c)) + ",";
  auto it = fallbacks_.find(key);
  if (it != fallbacks_.end()) return it->second;
  std::string file = matchFont(bold ? "sans-serif:bold" : "sans-serif", chars);
  if (file.empty()) file = fontFile(bold);
  return fallbacks_[key] = file;
}

TTF_Font* SdlCanvas::font(const std::string& file, int px) {
  // One open font per file, set to the size asked for: text is rendered once per texture, so
  // resizing (which drops the glyph cache) is rare, and a file is read only once.
  if (file.empty()) return nullptr;
  auto it = fonts_.find(file);
  if (it == fonts_.end()) {
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) warnOnce("cannot open the font " + file + ": " + TTF_GetError());
    fonts_[file] = {f, px};
    return f;
  }
  OpenFont& f = it->second;
  if (f.font && f.px != px) {
    if (TTF_SetFontSize(f.font, px) != 0) return nullptr;
    f.px = px;
  }
  return f.font;
}

SDL_Surface* SdlCanvas::renderLine(const std::string& line, int px, bool bold, SDL_Color colour) {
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
    parts.push_back(s);
    if (!s) continue;
    width += s->w;
    ascent = std::max(ascent, TTF_FontAscent(r.font));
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
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &at);
    }
    x += s->w;
    SDL_FreeSurface(s);
  }
  return out;
}

SDL_Surface* SdlCanvas::renderText(const std::string& text, int px, bool bold, SDL_Color colour,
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
    y += std::max(skip, s->h);
    SDL_FreeSurface(s);
  }
  return out;
}

void SdlCanvas::text(const std::string& text, const rt::TextStyle& style, double scale,
                     const rt::Rect& box, double alpha) {
  if (text.empty() || scale_ <= 0 || alpha <= 0) return;
  if (box.x > 2 * rt::Runtime::kStageWidth || box.x + box.w < -rt::Runtime::kStageWidth ||
      box.y > 2 * rt::Runtime::kStageHeight || box.y + box.h < -rt::Runtime::kStageHeight)
    return;  // far off the stage, as hidden views are
  double colourAlpha = (style.rgba & 0xff) / 255.0;
  if (colourAlpha <= 0) return;
  double size = style.size * std::abs(scale) * scale_;
  if (!(size >= 1)) return;
  int px = static_cast<int>(std::lround(std::min(size, static_cast<double>(kMaxFontPx))));
  bool lines = text.find('\n') != std::string::npos;
  // The cache key, appended piece by piece: GCC 12 sees a false overlap (-Wrestrict) in
  // "a" + std::to_string(...) once it is inlined here.
  std::string key = text;
  key += '\n';
  key += std::to_string(px);
  key += style.bold ? 'b' : 'r';
  key += std::to_string(style.rgba >> 8);
  if (lines) {
    key += 'a';
    key += std::to_string(static_cast<int>(style.align));
  }

  Texture* t = texts_.find(key, drawSerial_);
  if (!t) {
    SDL_Color colour{static_cast<Uint8>(style.rgba >> 24), static_cast<Uint8>(style.rgba >> 16),
                     static_cast<Uint8>(style.rgba >> 8), 255};
    SDL_Surface* surface = renderText(text, px, style.bold, colour, style.align);
    if (!surface) return;  // nothing to show, such as text of blanks only
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Texture made;
    made.w = surface->w;
    made.h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    made.texture = texture;
    t = texts_.add(key, made, drawSerial_);
  }
  double w = t->w / scale_, h = t->h / scale_;
  double x = box.x;
  if (style.align == rt::Align::Center)
    x = box.x + (box.w - w) / 2;
  else if (style.align == rt::Align::Right)
    x = box.x + box.w - w;
  double y = box.y + (box.h - h) / 2;
  draw(*t, x, y, w, h, alpha * colourAlpha, true);
}

}  // namespace platform::sdl
