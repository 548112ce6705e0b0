// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// A fast uniform random source (xoshiro256**, seeded through splitmix64) for the platforms: a
// long catch-up makes millions of draws in one frame, so the draw itself must be cheap.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/services.h"

namespace platform {

class FastRandom : public rt::Random {
 public:
  explicit FastRandom(std::uint64_t seed) {
    for (auto& word : s_) {
      seed += 0x9e3779b97f4a7c15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }

  // 53 random bits scaled into [0, 1): never 1.
  double uniform() override { return toUnit(next()); }
  void uniforms(double* out, std::size_t count) override {
    for (std::size_t i = 0; i < count; ++i) out[i] = toUnit(next());
  }

  std::uint64_t next() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }

 private:
  static double toUnit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

}  // namespace platform
