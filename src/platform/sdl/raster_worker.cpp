// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The rasterising threads: each one job at a time, taken in the order asked (urgent ones first).
#include "platform/sdl/raster_worker.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/sdl/svg_raster.h"

namespace platform::sdl {

RasterWorker::RasterWorker(int maxTexture, std::function<void()> ready, int threads)
    : maxTexture_(maxTexture), ready_(std::move(ready)) {
  // Only the first thread takes any job; with threads = 2 the second takes urgent ones alone. Zero
  // or less still gives one thread.
  for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this, i] { work(i > 0); });
}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  // A picture under way is still finished, put in done_ and told to ready_, so what ready_ uses
  // must outlive this join. Freeing done_ earlier would miss that picture.
  for (std::thread& t : threads_) t.join();
  for (Picture& p : done_) SDL_FreeSurface(p.surface);
}

void RasterWorker::ask(const std::string& key, const std::string& file, const std::string& path,
                       double aspect, int w, int h, bool urgent) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (asked_.count(key)) {
      if (!urgent) return;
      // Asked already: an urgent one moves to the front while it waits.
      auto it = std::find_if(waiting_.begin(), waiting_.end(),
                             [&](const Job& j) { return j.key == key; });
      if (it == waiting_.end() || it == waiting_.begin()) return;
      // Marked urgent so that an urgent-only thread may take it and withdrawWaiting(false) keeps
      // it.
      Job job = std::move(*it);
      job.urgent = true;
      waiting_.erase(it);
      waiting_.push_front(std::move(job));
      return;
    }
    asked_[key] = 1;
    Job job{key, file, path, aspect, w, h, urgent};
    // Jobs marked urgent stay ahead of the rest, so work need only look at the front one.
    if (urgent)
      waiting_.push_front(std::move(job));
    else
      waiting_.push_back(std::move(job));
  }
  wake_.notify_all();  // a thread for urgent pictures only may not take it
}

bool RasterWorker::asked(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return asked_.count(key) > 0;
}

std::optional<RasterWorker::Picture> RasterWorker::take(const std::string& key) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!asked_.count(key)) return std::nullopt;
  auto job =
      std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.key == key; });
  // Not begun: withdrawn under the same lock, so no thread can start it while the caller makes its
  // own.
  if (job != waiting_.end()) {
    waiting_.erase(job);
    asked_.erase(key);
    return std::nullopt;
  }
  // The wait lets go of the mutex, which work needs to store the picture. A key already done
  // passes straight through.
  made_.wait(lock,
             [&] { return std::find(underWay_.begin(), underWay_.end(), key) == underWay_.end(); });
  auto it =
      std::find_if(done_.begin(), done_.end(), [&](const Picture& p) { return p.key == key; });
  if (it == done_.end()) return std::nullopt;  // ended meanwhile
  Picture p = std::move(*it);
  done_.erase(it);
  asked_.erase(key);
  return p;
}

std::vector<RasterWorker::Picture> RasterWorker::takeDone() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Picture> out;
  out.swap(done_);
  for (const Picture& p : out) asked_.erase(p.key);
  return out;
}

void RasterWorker::withdrawWaiting(bool urgentToo) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::deque<Job> kept;
  for (Job& j : waiting_) {
    // Pictures under way or done keep their keys in asked_, and still arrive.
    if (j.urgent && !urgentToo)
      kept.push_back(std::move(j));
    else
      asked_.erase(j.key);
  }
  waiting_.swap(kept);
}

std::uint64_t RasterWorker::rasterisations() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return rasterisations_;
}

bool RasterWorker::busy() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !asked_.empty();
}

void RasterWorker::work(bool urgentOnly) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The urgent ones wait at the front.
    wake_.wait(lock, [&] {
      return stop_ || (!waiting_.empty() && (!urgentOnly || waiting_.front().urgent));
    });
    if (stop_) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Listed before the lock is let go; otherwise take could find the key neither waiting nor
    // under way and return nothing for a picture being made.
    underWay_.push_back(job.key);
    lock.unlock();

    Picture p;
    p.key = job.key;
    p.file = job.file;
    p.aspect = job.aspect;
    std::string bytes;
    if (!readWhole(job.path, bytes) || bytes.empty()) {
      p.error = "cannot read " + job.path;
    } else {
      if (p.aspect <= 0) p.aspect = svgAspect(bytes);
      p.surface = rasteriseSvg(bytes, p.aspect, job.w, job.h, maxTexture_);
      // SDL keeps its error text per thread, so it is read here and travels with the picture.
      if (!p.surface) p.error = SDL_GetError();
    }

    lock.lock();
    ++rasterisations_;
    // Must come before p is moved from, as it looks up p.key. Leaving underWay_ and entering done_
    // under one lock means take never sees the gap.
    underWay_.erase(std::find(underWay_.begin(), underWay_.end(), p.key));
    done_.push_back(std::move(p));
    made_.notify_all();
    if (ready_) {
      // ready_ runs unlocked, so it may call takeDone or ask without deadlocking on this mutex.
      lock.unlock();
      ready_();
      lock.lock();
    }
  }
}

}  // namespace platform::sdl
