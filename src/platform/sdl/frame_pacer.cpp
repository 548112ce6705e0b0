// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The cost of a present, fitted as a straight line through the latest ones.
#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// How much each present counts less for every one after it: about the last ten decide.
constexpr double kKeep = 0.9;

}  // namespace

double FramePacer::cost(long pixels) const {
  if (n_ <= 0) return 0;
  const double x = static_cast<double>(pixels) / 1e6;
  const double spread = n_ * xx_ - x_ * x_;
  // One size only (or nearly): the mean of what it took. Else the least-squares line, with no
  // cost falling as the size grows.
  double slope = spread > 1e-9 * n_ * n_ ? (n_ * xy_ - x_ * y_) / spread : 0;
  slope = std::max(slope, 0.0);
  const double base = (y_ - slope * x_) / n_;
  return std::clamp(base + slope * x, 0.0, latency_);
}

void FramePacer::presented(long pixels, double ms) {
  // One slower than the latency (the window's first, a display server busy with something else)
  // could not have been held to it anyway, and says little of the next.
  if (pixels <= 0 || ms < 0 || ms > latency_) return;
  const double x = static_cast<double>(pixels) / 1e6;
  n_ = n_ * kKeep + 1;
  x_ = x_ * kKeep + x;
  y_ = y_ * kKeep + ms;
  xx_ = xx_ * kKeep + x * x;
  xy_ = xy_ * kKeep + x * ms;
}

}  // namespace platform::sdl
