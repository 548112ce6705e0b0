// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Drawing the views: SVG layers rasterised per pixel size, texts rendered once, alpha per draw;
// a redraw draws what changed (or everything), within clips, and takes the worker's pictures in.
#include "platform/sdl/sdl_canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "platform/sdl/svg_raster.h"
#include "runtime/runtime.h"

namespace platform::sdl {

namespace {

constexpr std::size_t kImageBudget = 15u << 20;  // bytes of rasterised art kept
constexpr std::size_t kImageItems = 2000;
constexpr std::size_t kTextBudget = 3u << 20;  // bytes of rendered text kept (scores churn)
constexpr std::size_t kTextItems = 400;
constexpr int kMaxFontPx = 1024;
// Pushes positions a hair past the pixel edge so that renderers which truncate land on it.
constexpr double kEdge = 1e-3;
// The colour of the output around and under the art.
constexpr Uint8 kBackdrop[3] = {0x2b, 0x21, 0x18};

// How far outside a box the clip that SdlCanvas::drawWithin sets for it may reach, in output
// pixels: the clip is given in whole stage units and rounded outward.
int clipReach(double scale) { return static_cast<int>(std::ceil(2 * scale)) + 8; }

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::string artDir,
                     std::function<void(const std::string&)> warn)
    : renderer_(renderer),
      artDir_(std::move(artDir)),
      warn_(std::move(warn)),
      images_(kImageBudget, kImageItems),
      texts_(kTextBudget, kTextItems),
      textRenderer_([this](const std::string& what) { warnOnce(what); }) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0)
    maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
  maxTexture_ = std::min(maxTexture_, 8192);
}

SdlCanvas::~SdlCanvas() { dropTextures(); }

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
  dropStandIns();
  copies_.clear();
  shown_.clear();
  forgetPicture();
}

void SdlCanvas::dropStandIns() {
  for (auto& [file, t] : standIns_) SDL_DestroyTexture(t.texture);
  standIns_.clear();
}

void SdlCanvas::beginDraw(double outputScale) {
  setOutput(outputScale);
  standInShown_ = false;
  ++drawSerial_;
  copies_.clear();
}

void SdlCanvas::setOutput(double outputScale) {
  if (outputScale != scale_) {
    // Everything was rasterised for the old size. With a worker to rasterise for the new one,
    // the old pictures on the screen stand in for the new ones, scaled, until it has them; the
    // rest, and everything without a worker, are of no use now. In a resize the scale changes
    // at every redraw: a picture the worker had not yet made keeps the stand-in it had, one it
    // made stands in by its newest picture (the largest of that scale's).
    if (worker_) {
      worker_->withdrawWaiting(true);
      std::unordered_set<std::uint64_t> onScreen;
      for (const ListedCopy& c : shown_) onScreen.insert(c.texture);
      for (auto it = standIns_.begin(); it != standIns_.end();) {
        if (onScreen.count(it->second.serial)) {
          ++it;
          continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = standIns_.erase(it);
      }
      std::unordered_map<std::string, Texture> newest;
      for (auto& [key, t] : images_.release()) {
        if (!onScreen.count(t.serial)) {
          SDL_DestroyTexture(t.texture);
          continue;
        }
        std::string file = key.substr(0, key.find('\n'));
        auto [it, added] = newest.try_emplace(file, t);
        if (!added &&
            static_cast<long long>(t.w) * t.h > static_cast<long long>(it->second.w) * it->second.h)
          std::swap(it->second, t);
        if (it->second.texture != t.texture) SDL_DestroyTexture(t.texture);
      }
      for (auto& [file, t] : newest) {
        auto [it, added] = standIns_.try_emplace(file, t);
        if (!added) {
          SDL_DestroyTexture(it->second.texture);
          it->second = t;
        }
      }
    } else {
      dropStandIns();
      images_.clear();
    }
    texts_.clear();
    scale_ = outputScale;
  }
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
  if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0) outputW_ = outputH_ = 0;
}

SdlCanvas::Drawn SdlCanvas::endDraw(Redraw mode, bool ahead) {
  Drawn drawn;
  bool sameOutput = shownKnown_ && shownW_ == outputW_ && shownH_ == outputH_ &&
                    shownScale_ == scale_ && shownX_ == viewportX_ && shownY_ == viewportY_;
  if (ahead && !(sameOutput && mode == Redraw::Changes)) {
    dropDraw();
    return drawn;
  }
  if (ahead && !screen_) screen_ = shown_;
  std::optional<std::vector<PixelBox>> changed;
  if (mode == Redraw::Changes && sameOutput) changed = changedBoxes(shown_);
  if (changed) {
    for (const PixelBox& box : *changed) drawn.boxes.push_back(drawWithin(box));
    if (!changed->empty()) SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    drawn.whole = true;
    drawn.boxes.clear();
    SDL_SetRenderDrawColor(renderer_, kBackdrop[0], kBackdrop[1], kBackdrop[2], 0xff);
    SDL_RenderClear(renderer_);
    for (const Copy& c : copies_) copy(c);
  }
  if (ahead) {
    drawn = {};
  } else if (screen_) {
    // The screen still shows the picture before the one drawn ahead: what differs from that
    // goes to it.
    std::optional<std::vector<PixelBox>> differ;
    if (!drawn.whole) differ = changedBoxes(*screen_);
    if (differ) {
      drawn.boxes.clear();
      // As far as a redraw of each would reach.
      for (const PixelBox& b : *differ) {
        PixelBox reach;
        clipFor(b, reach);
        drawn.boxes.push_back(reach);
      }
    } else {
      drawn.whole = true;
      drawn.boxes.clear();
    }
    screen_.reset();
  }
  shown_.assign(copies_.begin(), copies_.end());
  copies_.clear();
  shownKnown_ = true;
  shownW_ = outputW_;
  shownH_ = outputH_;
  shownScale_ = scale_;
  shownX_ = viewportX_;
  shownY_ = viewportY_;
  images_.trim(drawSerial_);
  texts_.trim(drawSerial_);
  // Once every picture is drawn at its size, the stand-ins have done their part.
  if (!standInShown_) dropStandIns();
  shownBytes_ = images_.bytesUsedBy(drawSerial_);
  return drawn;
}

void SdlCanvas::draw(Texture& t, double x, double y, double w, double h, double alpha,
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
  Copy c;
  c.texture = t.serial;
  c.from = &t;
  c.x = static_cast<float>((px0 - viewportX_ + kEdge) / scale_);
  c.y = static_cast<float>((py0 - viewportY_ + kEdge) / scale_);
  c.w = static_cast<float>((px1 - px0 + kEdge) / scale_);
  c.h = static_cast<float>((py1 - py0 + kEdge) / scale_);
  c.box = {static_cast<int>(px0), static_cast<int>(py0), static_cast<int>(px1 - px0),
           static_cast<int>(py1 - py0)};
  c.alpha = a;
  c.scaled = t.w != c.box.w || t.h != c.box.h;
  copies_.push_back(c);
}

void SdlCanvas::copy(const Copy& c) {
  SDL_FRect dest{c.x, c.y, c.w, c.h};
  SDL_SetTextureAlphaMod(c.from->texture, static_cast<Uint8>(c.alpha));
  SDL_RenderCopyF(renderer_, c.from->texture, nullptr, &dest);
  ++copiesDrawn_;
}

std::optional<std::vector<PixelBox>> SdlCanvas::changedBoxes(
    const std::vector<ListedCopy>& earlier) const {
  DiffLimits limits;
  limits.reach = clipReach(scale_);
  limits.outputW = outputW_;
  limits.outputH = outputH_;
  return platform::sdl::changedBoxes(earlier, {copies_.begin(), copies_.end()}, limits);
}

SdlCanvas::PixelBox SdlCanvas::clipFor(const PixelBox& box, PixelBox& touched) const {
  // The clip is given in stage units and SDL rounds it to output pixels: taken a little wider
  // on every side, it holds the whole box wherever the rounding goes.
  const double s = scale_;
  int x0 = static_cast<int>(std::floor((box.x - viewportX_ - 2) / s)) - 1;
  int y0 = static_cast<int>(std::floor((box.y - viewportY_ - 2) / s)) - 1;
  int x1 = static_cast<int>(std::ceil((box.x + box.w - viewportX_ + 4) / s)) + 1;
  int y1 = static_cast<int>(std::ceil((box.y + box.h - viewportY_ + 4) / s)) + 1;
  // The output pixels that the clip can let through.
  int px0 = static_cast<int>(std::floor(viewportX_ + x0 * s)) - 2;
  int py0 = static_cast<int>(std::floor(viewportY_ + y0 * s)) - 2;
  int px1 = static_cast<int>(std::ceil(viewportX_ + x1 * s)) + 2;
  int py1 = static_cast<int>(std::ceil(viewportY_ + y1 * s)) + 2;
  touched = intersect({px0, py0, px1 - px0, py1 - py0}, {0, 0, outputW_, outputH_});
  return {x0, y0, x1 - x0, y1 - y0};
}

SdlCanvas::PixelBox SdlCanvas::drawWithin(const PixelBox& box) {
  const double s = scale_;
  PixelBox touched;
  PixelBox c = clipFor(box, touched);
  SDL_Rect clip{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  // The backdrop under the clip (a clear would fill the whole output), then every copy that can
  // reach into it, in order.
  SDL_SetRenderDrawColor(renderer_, kBackdrop[0], kBackdrop[1], kBackdrop[2], 0xff);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  constexpr int kStageW = static_cast<int>(rt::Runtime::kStageWidth);
  constexpr int kStageH = static_cast<int>(rt::Runtime::kStageHeight);
  SDL_Rect all{-64, -64, kStageW + 128, kStageH + 128};
  SDL_RenderFillRect(renderer_, &all);
  PixelBox reach = inflate(box, clipReach(s));
  for (const Copy& c : copies_)
    if (overlap(inflate(c.box, 1), reach)) copy(c);
  return touched;
}

SdlCanvas::SvgFile& SdlCanvas::svg(const std::string& file) {
  auto it = svgs_.find(file);
  if (it != svgs_.end()) return it->second;
  SvgFile& f = svgs_[file];
  std::string bytes;
  f.ok = readWhole(artDir_ + "/" + file, bytes) && !bytes.empty();
  if (!f.ok) warnOnce("missing image " + artDir_ + "/" + file);
  // Known from the drawing itself, a box of the drawing's own proportions is always given a
  // picture that fits it, whatever size the drawing was first rasterised at. The bytes are not
  // kept: a drawing is read again each time it is rasterised (rarely, and from the file cache).
  if (f.ok) f.aspect = svgAspect(bytes);
  return f;
}

bool SdlCanvas::pixelSize(const rt::Rect& box, int& w, int& h) const {
  if (scale_ <= 0 || box.w <= 0 || box.h <= 0) return false;
  // Nothing off the stage is drawn (hidden views are parked far outside it).
  if (box.x >= rt::Runtime::kStageWidth || box.y >= rt::Runtime::kStageHeight ||
      box.x + box.w <= 0 || box.y + box.h <= 0)
    return false;
  double px0 = std::round(viewportX_ + box.x * scale_);
  double px1 = std::round(viewportX_ + (box.x + box.w) * scale_);
  double py0 = std::round(viewportY_ + box.y * scale_);
  double py1 = std::round(viewportY_ + (box.y + box.h) * scale_);
  w = std::max(1, static_cast<int>(px1 - px0));
  h = std::max(1, static_cast<int>(py1 - py0));
  return true;
}

std::string SdlCanvas::imageKey(const std::string& file, int w, int h) {
  return file + '\n' + std::to_string(w) + 'x' + std::to_string(h);
}

Texture* SdlCanvas::rasterise(const std::string& file, SvgFile& f, int w, int h) {
  std::string bytes;
  SDL_Surface* surface = nullptr;
  if (readWhole(artDir_ + "/" + file, bytes) && !bytes.empty()) {
    surface = rasteriseSvg(bytes, f.aspect, w, h, maxTexture_);
    ++rasterisations_;
  } else {
    SDL_SetError("cannot read the file");
  }
  if (!surface) {
    warnOnce("cannot rasterise " + file + ": " + IMG_GetError());
    f.ok = false;
    return nullptr;
  }
  return adopt(imageKey(file, w, h), file, surface);
}

Texture* SdlCanvas::adopt(const std::string& key, const std::string& file, SDL_Surface* surface) {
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
  t.serial = ++textures_;
  return images_.add(key, t, drawSerial_);
}

void SdlCanvas::image(const std::string& file, const rt::Rect& box, double alpha) {
  int w = 0, h = 0;
  if (alpha <= 0 || !pixelSize(box, w, h)) return;
  std::string key = imageKey(file, w, h);
  Texture* t = images_.find(key, drawSerial_);
  auto stand = standIns_.find(file);
  if (!t && worker_ && stand == standIns_.end()) {
    // Asked of the worker: taken when done (waiting for it when it is under way).
    if (std::optional<RasterWorker::Picture> p = worker_->take(key)) t = adoptPicture(*p);
  }
  if (!t && worker_ && stand != standIns_.end()) {
    // Shown at the size it had before a change of scale until the worker has it at this one
    // (taken once done, never waited for).
    for (RasterWorker::Picture& p : worker_->takeDone()) adoptPicture(p);
    t = images_.find(key, drawSerial_);
    if (!t) {
      SvgFile& f = svg(file);
      if (f.ok) {
        worker_->ask(key, file, artDir_ + "/" + file, f.aspect, w, h, true);
        standInShown_ = true;
        draw(stand->second, box.x, box.y, box.w, box.h, alpha, false);
        return;
      }
    }
  }
  if (!t) {
    SvgFile& f = svg(file);
    if (!f.ok) return;
    t = rasterise(file, f, w, h);
    if (!t) return;
  }
  draw(*t, box.x, box.y, box.w, box.h, alpha, false);
}

Texture* SdlCanvas::adoptPicture(RasterWorker::Picture& p) {
  auto f = svgs_.find(p.file);
  if (!p.surface) {
    warnOnce("cannot rasterise " + p.file + ": " + p.error);
    if (f != svgs_.end()) f->second.ok = false;
    return nullptr;
  }
  if (f != svgs_.end() && f->second.aspect <= 0) f->second.aspect = p.aspect;
  Texture* t = images_.find(p.key, drawSerial_);
  if (t) {  // made here meanwhile
    SDL_FreeSurface(p.surface);
    return t;
  }
  return adopt(p.key, p.file, p.surface);
}

void SdlCanvas::rasteriseAhead(std::function<void()> ready) {
  // Two threads for the urgent pictures: after a change of scale the largest one does not hold
  // back the rest.
  worker_ = std::make_unique<RasterWorker>(maxTexture_, std::move(ready), 2);
}

bool SdlCanvas::takeReadyPictures() {
  if (!worker_) return false;
  std::vector<RasterWorker::Picture> done = worker_->takeDone();
  for (RasterWorker::Picture& p : done) adoptPicture(p);
  // Within the budget again: what neither the screen nor what comes next needs goes first.
  if (!done.empty()) images_.trim(drawSerial_);
  // A picture drawn from a stand-in can now be drawn as it should be.
  return !done.empty() && standInShown_;
}

void SdlCanvas::prepare(const std::function<void(rt::Canvas&)>& drawWhatComes) {
  if (!worker_ || scale_ <= 0) return;
  // What was asked for other screens before is of no use now (what the screen shows stand-ins
  // for still is).
  worker_->withdrawWaiting(false);
  // The pictures on the screen now and those asked for here stay within the budget together.
  std::size_t room = images_.budget() > shownBytes_ ? images_.budget() - shownBytes_ : 0;
  std::size_t asked = 0;
  bool full = false;
  std::unordered_set<std::string> seen;  // a picture drawn on several screens counts once
  Ahead ahead([&](const std::string& file, const rt::Rect& box) {
    int w = 0, h = 0;
    if (full || !pixelSize(box, w, h)) return;
    std::string key = imageKey(file, w, h);
    if (!seen.insert(key).second) return;
    std::size_t bytes = 0;
    if (const Texture* t = images_.peek(key)) {
      // Kept for what comes next; one on the screen counts in shownBytes_ already.
      if (t->lastUse != drawSerial_) bytes = t->bytes();
      images_.find(key, drawSerial_);
    } else {
      SvgFile& f = svg(file);
      if (!f.ok) return;
      int rw = 0, rh = 0;
      rasterSize(f.aspect, w, h, maxTexture_, rw, rh);
      bytes = static_cast<std::size_t>(rw) * static_cast<std::size_t>(rh) * 4;
      if (asked + bytes > room) {
        full = true;
        return;
      }
      if (!worker_->asked(key)) worker_->ask(key, file, artDir_ + "/" + file, f.aspect, w, h);
    }
    asked += bytes;
  });
  drawWhatComes(ahead);
}

bool SdlCanvas::textKey(const std::string& text, const rt::TextStyle& style, double scale,
                        const rt::Rect& box, double alpha, std::string& key, int& px) const {
  if (text.empty() || scale_ <= 0 || alpha <= 0) return false;
  if (box.x > 2 * rt::Runtime::kStageWidth || box.x + box.w < -rt::Runtime::kStageWidth ||
      box.y > 2 * rt::Runtime::kStageHeight || box.y + box.h < -rt::Runtime::kStageHeight)
    return false;  // far off the stage, as hidden views are
  if ((style.rgba & 0xff) == 0) return false;
  double size = style.size * std::abs(scale) * scale_;
  if (!(size >= 1)) return false;
  px = static_cast<int>(std::lround(std::min(size, static_cast<double>(kMaxFontPx))));
  bool lines = text.find('\n') != std::string::npos;
  // The cache key, appended piece by piece: GCC 12 sees a false overlap (-Wrestrict) in
  // "a" + std::to_string(...) once it is inlined here.
  key = text;
  key += '\n';
  key += std::to_string(px);
  key += style.bold ? 'b' : 'r';
  key += std::to_string(style.rgba >> 8);
  if (lines) {
    key += 'a';
    key += std::to_string(static_cast<int>(style.align));
  }
  return true;
}

Texture* SdlCanvas::textTexture(const std::string& key, const std::string& text, int px,
                                const rt::TextStyle& style) {
  Texture* t = texts_.find(key, drawSerial_);
  if (t) return t;
  SDL_Color colour{static_cast<Uint8>(style.rgba >> 24), static_cast<Uint8>(style.rgba >> 16),
                   static_cast<Uint8>(style.rgba >> 8), 255};
  SDL_Surface* surface = textRenderer_.render(text, px, style.bold, colour, style.align);
  if (!surface) return nullptr;  // nothing to show, such as text of blanks only
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  Texture made;
  made.w = surface->w;
  made.h = surface->h;
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  made.texture = texture;
  made.serial = ++textures_;
  return texts_.add(key, made, drawSerial_);
}

void SdlCanvas::text(const std::string& text, const rt::TextStyle& style, double scale,
                     const rt::Rect& box, double alpha) {
  std::string key;
  int px = 0;
  if (!textKey(text, style, scale, box, alpha, key, px)) return;
  double colourAlpha = (style.rgba & 0xff) / 255.0;
  Texture* t = textTexture(key, text, px, style);
  if (!t) return;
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
