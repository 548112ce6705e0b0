// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Rasterising SVG drawings ahead of need on a thread of its own, so that the main loop never
// waits for a picture it could have had ready: the pictures of the screens that can come next,
// and after a change of size those on the screen, shown scaled from the old size meanwhile.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace platform::sdl {

class RasterWorker {
 public:
  // ready is called on a worker's thread after each picture (to wake the main loop). Urgent ones
  // first, each in the order asked. threads: how many urgent pictures are made at once, each on
  // a thread of its own (those that stand in after a change of scale: the smaller ones come
  // while the largest is under way); the others are made one at a time.
  RasterWorker(int maxTexture, std::function<void()> ready, int threads = 1);
  ~RasterWorker();  // stops after the pictures under way; frees what was not taken
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  struct Picture {
    std::string key;
    std::string file;                // as asked for
    SDL_Surface* surface = nullptr;  // the caller's to free; null when it could not be made
    double aspect = 0;               // the drawing's proportions, as found
    std::string error;               // why there is no surface
  };

  // Asks for the drawing at path rasterised for a box of w x h pixels (svg_raster.h), under key.
  // A key asked for already, and not yet taken, is not asked again. Urgent ones go before the
  // rest. file is given back with the picture.
  void ask(const std::string& key, const std::string& file, const std::string& path, double aspect,
           int w, int h, bool urgent = false);
  // True while the key is asked for and not taken.
  bool asked(const std::string& key) const;
  // The picture asked for under key, waiting while the worker is on it. Nothing when it was not
  // asked for, or had not been begun: then it is no longer asked for, the caller makes it.
  std::optional<Picture> take(const std::string& key);
  // Every picture done and not yet taken.
  std::vector<Picture> takeDone();
  // Withdraws the pictures not begun (the urgent ones too, or not).
  void withdrawWaiting(bool urgentToo);
  // Pictures made so far (for measurements).
  std::uint64_t rasterisations() const;
  // True while a picture is waiting, under way, or done and not yet taken.
  bool busy() const;

 private:
  struct Job {
    std::string key, file, path;
    double aspect = 0;
    int w = 0, h = 0;
    bool urgent = false;
  };
  void work(bool urgentOnly);

  const int maxTexture_;
  std::function<void()> ready_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job waits, or the end
  std::condition_variable made_;  // a picture is done
  std::deque<Job> waiting_;
  std::vector<std::string> underWay_;  // the keys being rasterised
  std::vector<Picture> done_;
  std::unordered_map<std::string, int> asked_;  // every key waiting, under way or done
  std::uint64_t rasterisations_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform::sdl
