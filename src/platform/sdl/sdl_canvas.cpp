// Drawing the views: SVG layers rasterised per pixel size, text through SDL_ttf, alpha per draw.
#include "platform/sdl/sdl_canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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
// A redraw of the parts that changed is given up for a whole one when the copies taken down
// differ from those drawn last by more than this many additions and removals (another screen),
// when it would take more boxes than kMostBoxes, or cover more than half the output.
constexpr int kMostEdits = 200;
constexpr std::size_t kMostBoxes = 8;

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

using PixelBox = SdlCanvas::PixelBox;

PixelBox inflate(const PixelBox& b, int by) {
  return {b.x - by, b.y - by, b.w + 2 * by, b.h + 2 * by};
}
bool overlap(const PixelBox& a, const PixelBox& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool holds(const PixelBox& outer, const PixelBox& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
PixelBox unite(const PixelBox& a, const PixelBox& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
long long area(const PixelBox& b) { return static_cast<long long>(b.w) * b.h; }

// How far outside a box the clip that SdlCanvas::drawWithin sets for it may reach, in output
// pixels: the clip is given in whole stage units and rounded outward.
int clipReach(double scale) { return static_cast<int>(std::ceil(2 * scale)) + 8; }

// Which items of two lists a longest common subsequence leaves out (the shortest way from a to b
// by removals and additions, found by walking the diagonals of the edit graph one edit at a
// time): gone[i] for a[i] no longer there, added[j] for b[j] new. Items that both keep appear in
// the same order in both. False when it takes more than maxEdits.
template <class T>
bool differences(const std::vector<T>& a, const std::vector<T>& b, int maxEdits,
                 std::vector<char>& gone, std::vector<char>& added) {
  gone.assign(a.size(), 0);
  added.assign(b.size(), 0);
  // The same start and end are common: only the middle is searched.
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  const int n = static_cast<int>(a.size() - head - tail);
  const int m = static_cast<int>(b.size() - head - tail);
  auto same = [&](int x, int y) { return a[head + x] == b[head + y]; };
  const int most = std::min(n + m, maxEdits);
  const int mid = most + 1;
  // far[mid + k]: how far along a the walk on diagonal k (x - y = k) has got.
  std::vector<int> far(static_cast<std::size_t>(2 * most + 3), 0);
  std::vector<std::vector<int>> before;  // far as each round of edits found it
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    before.push_back(far);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && far[mid + k - 1] < far[mid + k + 1])) ? far[mid + k + 1]
                                                                           : far[mid + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && same(x, y)) ++x, ++y;
      far[mid + k] = x;
      if (x >= n && y >= m) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) return false;
  // Back from the end, one edit at a time: each came down (an addition) or across (a removal)
  // from the diagonal walked in the round before.
  int x = n, y = m;
  for (int d = edits; d > 0; --d) {
    const std::vector<int>& prev = before[static_cast<std::size_t>(d)];
    int k = x - y;
    bool down = k == -d || (k != d && prev[mid + k - 1] < prev[mid + k + 1]);
    int fromK = down ? k + 1 : k - 1;
    int fromX = prev[mid + fromK];
    int fromY = fromX - fromK;
    if (down)
      added[head + static_cast<std::size_t>(fromY)] = 1;
    else
      gone[head + static_cast<std::size_t>(fromX)] = 1;
    x = fromX;
    y = fromY;
  }
  return true;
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
      for (const Copy& c : shown_) onScreen.insert(c.texture);
      for (auto it = standIns_.begin(); it != standIns_.end();) {
        if (onScreen.count(it->second.serial)) {
          ++it;
          continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = standIns_.erase(it);
      }
      std::unordered_map<std::string, Texture> newest;
      for (auto& [key, t] : images_.items) {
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
      images_.items.clear();
      images_.index.clear();
      images_.bytes = 0;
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
  std::vector<PixelBox> changed;
  if (mode == Redraw::Changes && sameOutput && changedBoxes(shown_, changed)) {
    for (const PixelBox& box : changed) drawn.boxes.push_back(drawWithin(box));
    if (!changed.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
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
    std::vector<PixelBox> differ;
    if (!drawn.whole && changedBoxes(*screen_, differ)) {
      drawn.boxes.clear();
      // As far as a redraw of each would reach.
      for (const PixelBox& b : differ) {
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
  shown_.swap(copies_);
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
  shownBytes_ = 0;
  for (const auto& [key, t] : images_.items)
    if (t.lastUse == drawSerial_) shownBytes_ += static_cast<std::size_t>(t.w) * t.h * 4;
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

bool SdlCanvas::changedBoxes(const std::vector<Copy>& earlier, std::vector<PixelBox>& boxes) const {
  boxes.clear();
  std::vector<char> gone, added;
  if (!differences(earlier, copies_, kMostEdits, gone, added)) return false;
  // Everything is drawn where a copy went or came: there the copies over each pixel are no
  // longer the same ones. Elsewhere the copies kept cover each pixel in the same order, and so
  // give it the same colour. One pixel more around each, for the rounding of its place.
  const int reach = clipReach(scale_);
  auto add = [&](PixelBox box) {
    // Boxes whose clips would meet are drawn as one.
    for (std::size_t i = 0; i < boxes.size();) {
      if (overlap(inflate(boxes[i], 2 * reach), box)) {
        box = unite(box, boxes[i]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    boxes.push_back(box);
  };
  for (std::size_t i = 0; i < gone.size(); ++i)
    if (gone[i]) add(inflate(earlier[i].box, 1));
  for (std::size_t i = 0; i < added.size(); ++i)
    if (added[i]) add(inflate(copies_[i].box, 1));
  if (boxes.empty()) return true;
  for (;;) {
    // A stretched copy cut by the clip is stretched from a part of its texture, which does not
    // give the same pixels as the whole one: any that a clip could touch is taken in whole.
    for (bool grown = true; grown;) {
      grown = false;
      for (const Copy& c : copies_) {
        if (!c.scaled) continue;
        PixelBox whole = inflate(c.box, 1);
        for (const PixelBox& box : boxes) {
          if (overlap(inflate(box, reach), whole) && !holds(box, whole)) {
            add(whole);
            grown = true;
            break;
          }
        }
      }
    }
    if (boxes.size() <= kMostBoxes) break;
    // Many boxes are drawn as a few: each time the two that together add least.
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        long long extra = area(unite(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
        if (best < 0 || extra < best) best = extra, bi = i, bj = j;
      }
    PixelBox merged = unite(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bi));
    add(merged);
  }
  long long covered = 0;
  for (const PixelBox& box : boxes) covered += area(intersect(box, {0, 0, outputW_, outputH_}));
  return covered * 2 <= static_cast<long long>(outputW_) * outputH_;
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

SdlCanvas::Texture* SdlCanvas::rasterise(const std::string& file, SvgFile& f, int w, int h) {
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

SdlCanvas::Texture* SdlCanvas::adopt(const std::string& key, const std::string& file,
                                     SDL_Surface* surface) {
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

SdlCanvas::Texture* SdlCanvas::adoptPicture(RasterWorker::Picture& p) {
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
  worker_ = std::make_unique<RasterWorker>(maxTexture_, std::move(ready));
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
  std::size_t room = images_.budget > shownBytes_ ? images_.budget - shownBytes_ : 0;
  std::size_t asked = 0;
  bool full = false;
  std::unordered_set<std::string> seen;  // a picture drawn on several screens counts once
  Ahead ahead([&](const std::string& file, const rt::Rect& box) {
    int w = 0, h = 0;
    if (full || !pixelSize(box, w, h)) return;
    std::string key = imageKey(file, w, h);
    if (!seen.insert(key).second) return;
    std::size_t bytes = 0;
    auto cached = images_.index.find(key);
    if (cached != images_.index.end()) {
      // Kept for what comes next; one on the screen counts in shownBytes_ already.
      const Texture& t = cached->second->second;
      if (t.lastUse != drawSerial_)
        bytes = static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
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

SdlCanvas::Texture* SdlCanvas::textTexture(const std::string& key, const std::string& text, int px,
                                           const rt::TextStyle& style) {
  Texture* t = texts_.find(key, drawSerial_);
  if (t) return t;
  SDL_Color colour{static_cast<Uint8>(style.rgba >> 24), static_cast<Uint8>(style.rgba >> 16),
                   static_cast<Uint8>(style.rgba >> 8), 255};
  SDL_Surface* surface = renderText(text, px, style.bold, colour, style.align);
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
