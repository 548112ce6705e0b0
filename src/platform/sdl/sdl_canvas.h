// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// rt::Canvas on an SDL renderer whose logical size is the stage: SVG art rasterised at the
// output's pixel size (crisp at any window size) and text (text_renderer), both kept in texture
// caches (texture_cache). A redraw can be limited to the parts of the output where the picture
// changed since the last one (draw_list_diff); after a change of scale the old pictures stand in
// until the raster worker has the new ones; what can come next is rasterised ahead, within the
// image budget.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/draw_list_diff.h"
#include "platform/sdl/pixel_box.h"
#include "platform/sdl/raster_worker.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sdl/texture_cache.h"
#include "runtime/services.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class SdlCanvas : public rt::Canvas {
 public:
  // artDir: the folder that image layers are relative to. Problems (a missing or broken SVG, no
  // font) are told once each through warn; by default they go to stderr.
  SdlCanvas(SDL_Renderer* renderer, std::string artDir,
            std::function<void(const std::string&)> warn = {});
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // A box of output pixels.
  using PixelBox = platform::sdl::PixelBox;
  // What a redraw puts on the screen: the whole output (drawn whole, or not known to be on the
  // screen but in parts), or only the boxes listed (none when nothing changed).
  struct Drawn {
    bool whole = false;
    std::vector<PixelBox> boxes;
  };
  enum class Redraw {
    Whole,    // everything, whatever was drawn before
    Changes,  // only where the picture differs from the one drawn last (everything when that is
              // not known: the first picture, another size or output, forgetPicture)
  };

  // Around each redraw. outputScale is the pixels per stage unit; when it changes, the
  // rasterised art is dropped, but for the pictures on the screen, which stand in while the
  // worker (rasteriseAhead) makes them anew. The views' images and texts given in between are
  // only taken down; endDraw draws them (or the part of them that changed) and trims the caches,
  // keeping what this redraw used. When it returns, the drawing is queued on the renderer.
  void beginDraw(double outputScale);
  // The output's scale and place as beginDraw takes them, without a redraw (for prepare).
  void setOutput(double outputScale);
  // ahead: a picture for later (the coming frame), drawn into the output while the screen keeps
  // what it shows: nothing is for the screen yet, and the next redraw that is gives what differs
  // from the screen's picture. Drawn ahead only by changes onto a known picture (else not at all).
  Drawn endDraw(Redraw mode = Redraw::Whole, bool ahead = false);
  // Ends a redraw without drawing anything.
  void dropDraw() { copies_.clear(); }
  // The output no longer holds the last picture (exposed, resized, lost): the next redraw draws
  // everything.
  void forgetPicture() {
    shownKnown_ = false;
    screen_.reset();
  }
  // After the renderer lost its textures (device reset).
  void dropTextures();

  void image(const std::string& file, const rt::Rect& box, double alpha) override;
  void text(const std::string& text, const rt::TextStyle& style, double scale, const rt::Rect& box,
            double alpha) override;

  // From now on pictures are also rasterised on a thread of their own (ready is called there
  // after each one, to wake the caller's loop): those that prepare asks for, and after a change
  // of scale those on the screen, drawn scaled from their old size meanwhile.
  void rasteriseAhead(std::function<void()> ready);
  // Has the worker rasterise, in the order drawn, the images that drawWhatComes draws (at the
  // output's scale and place of the last redraw), as far as the budget of rasterised art allows
  // beside the pictures on the screen now; what it was asked before and has not begun is withdrawn.
  void prepare(const std::function<void(rt::Canvas&)>& drawWhatComes);
  // Takes in the pictures the worker has done; true when the screen shows stand-ins that some of
  // them replace (a redraw of the changes then shows them).
  bool takeReadyPictures();

  // True while the worker has pictures waiting, under way or not yet taken in.
  bool rasterisingAhead() const { return worker_ && worker_->busy(); }

  // Rasterisations done so far (for measurements): in all, and those a redraw had to wait for
  // on the drawing thread.
  std::uint64_t rasterisations() const {
    return rasterisations_ + (worker_ ? worker_->rasterisations() : 0);
  }
  std::uint64_t rasterisedWhileDrawing() const { return rasterisations_; }
  // Pictures copied onto the output so far.
  std::uint64_t copiesDrawn() const { return copiesDrawn_; }

 private:
  // Takes down, instead of drawing, the images drawn on it: what prepare asks for.
  class Ahead : public rt::Canvas {
   public:
    using WantImage = std::function<void(const std::string&, const rt::Rect&)>;
    explicit Ahead(WantImage image) : image_(std::move(image)) {}
    void image(const std::string& file, const rt::Rect& box, double alpha) override {
      if (alpha > 0) image_(file, box);
    }
    void text(const std::string&, const rt::TextStyle&, double, const rt::Rect&, double) override {}

   private:
    WantImage image_;
  };

  // One copy of a texture onto the output, as taken down between beginDraw and endDraw: what the
  // redraw's list holds of it (its texture's serial, box, alpha), and how it is drawn.
  struct Copy : ListedCopy {
    Texture* from = nullptr;           // valid until the redraw's end
    float x = 0, y = 0, w = 0, h = 0;  // where it goes, in stage units as given to SDL
  };

  struct SvgFile {
    bool ok = false;
    // width / height: the drawing's own, or else as first rasterised; 0 until known
    double aspect = 0;
  };
  SvgFile& svg(const std::string& file);
  // The output pixels an image of this stage box covers; false when it covers none.
  bool pixelSize(const rt::Rect& box, int& w, int& h) const;
  static std::string imageKey(const std::string& file, int w, int h);
  Texture* rasterise(const std::string& file, SvgFile& svg, int w, int h);
  // A texture of the surface (which it frees) in the image cache under key.
  Texture* adopt(const std::string& key, const std::string& file, SDL_Surface* surface);
  Texture* adoptPicture(RasterWorker::Picture& p);
  void dropStandIns();
  // The text cache's key and the pixel size for a text as text() would draw it; false when it
  // draws nothing.
  bool textKey(const std::string& text, const rt::TextStyle& style, double scale,
               const rt::Rect& box, double alpha, std::string& key, int& px) const;
  Texture* textTexture(const std::string& key, const std::string& text, int px,
                       const rt::TextStyle& style);
  // Takes down a copy of the texture; natural: at its own pixel size from the box's corner
  // (text).
  void draw(Texture& t, double x, double y, double w, double h, double alpha, bool natural);
  void copy(const Copy& c);
  // The output's boxes where the copies taken down differ from the earlier ones; nothing when
  // they are better drawn whole.
  std::optional<std::vector<PixelBox>> changedBoxes(const std::vector<ListedCopy>& earlier) const;
  // Draws the copies within a clip that holds the box; gives the output pixels it may have
  // changed.
  PixelBox drawWithin(const PixelBox& box);
  // The clip (in stage units) that drawWithin draws the box in, and the pixels it lets through.
  PixelBox clipFor(const PixelBox& box, PixelBox& touched) const;
  void warnOnce(const std::string& what);

  SDL_Renderer* renderer_;
  std::string artDir_;
  std::function<void(const std::string&)> warn_;
  double scale_ = 0;
  double viewportX_ = 0, viewportY_ = 0;  // the letterbox offset in pixels
  int outputW_ = 0, outputH_ = 0;         // the output's size in pixels
  std::vector<Copy> copies_;              // taken down in this redraw
  std::vector<ListedCopy> shown_;         // what the output shows now
  bool shownKnown_ = false;
  // After a picture drawn ahead: what the screen still shows (the output's earlier picture).
  std::optional<std::vector<ListedCopy>> screen_;
  // The output's size and letterbox that shown_ was drawn at.
  int shownW_ = 0, shownH_ = 0;
  double shownScale_ = 0, shownX_ = 0, shownY_ = 0;
  int maxTexture_ = 4096;
  std::uint64_t drawSerial_ = 0;
  std::uint64_t rasterisations_ = 0;
  std::uint64_t copiesDrawn_ = 0;
  std::uint64_t textures_ = 0;  // made so far
  std::unordered_map<std::string, SvgFile> svgs_;
  TextureCache images_;         // rasterised art, by file and pixel size
  std::size_t shownBytes_ = 0;  // of the images on the screen
  std::unique_ptr<RasterWorker> worker_;
  std::unordered_map<std::string, Texture> standIns_;  // by file, after a change of scale
  bool standInShown_ = false;                          // in this redraw, or the last one
  TextureCache texts_;  // rendered texts, by text, size, weight, colour and alignment
  std::map<std::string, bool> warned_;
  TextRenderer textRenderer_;
};

}  // namespace platform::sdl
