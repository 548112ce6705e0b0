// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// Shows the frames of a playing animation evenly: each goes to the screen a fixed time after its
// beat, however much its own work took. The frames differ in what they do before they are shown
// (most copy a small part, the one that arrives at a screen runs its entry and sends the whole
// window), and without a hold each would be shown that much later than its beat: the frames
// after a light one would come more than a period apart.
#pragma once

namespace platform::sdl {

class FramePacer {
 public:
  // latencyMs: how long after its beat a frame is on the screen; more than any frame needs.
  explicit FramePacer(double latencyMs) : latency_(latencyMs) {}

  // When to begin sending `pixels` to the screen, for them to be there the latency after `beat`
  // (all in the same clock's milliseconds). At or before now: send them at once.
  double presentAt(double beat, long pixels) const { return beat + latency_ - cost(pixels); }
  // How long sending `pixels` is expected to take: a fixed part and a part for each pixel, fitted
  // to the latest presents (0 before any), never more than the latency.
  double cost(long pixels) const;
  // A present of `pixels` took ms.
  void presented(long pixels, double ms);

 private:
  double latency_;
  // Weighted sums over the presents seen, in megapixels and milliseconds, the older ones
  // counting less (so a changed window or load is followed).
  double n_ = 0, x_ = 0, y_ = 0, xx_ = 0, xy_ = 0;
};

}  // namespace platform::sdl
