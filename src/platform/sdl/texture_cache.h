// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The canvas's textures by key, least recently drawn first to go: a budget of bytes and of
// items, trimmed down to it without touching what the latest redraw drew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

struct SDL_Texture;

namespace platform::sdl {

struct Texture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::uint64_t lastUse = 0;  // the redraw that last drew it
  std::uint64_t serial = 0;   // which texture made by the canvas, never given twice
  std::size_t bytes() const {
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  }
};

class TextureCache {
 public:
  TextureCache(std::size_t budget, std::size_t maxItems) : budget_(budget), maxItems_(maxItems) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture under key, now the most recently used (by redraw `use`); null when none.
  Texture* find(const std::string& key, std::uint64_t use);
  // Without counting as a use.
  const Texture* peek(const std::string& key) const;
  bool has(const std::string& key) const { return index_.count(key) > 0; }
  // Takes t in under key (a key not held yet), as used by redraw `use`.
  Texture* add(const std::string& key, Texture t, std::uint64_t use);
  // Destroys the least recently used textures until the cache is within its budget of bytes and
  // items, stopping at those that redraw keepUse used.
  void trim(std::uint64_t keepUse);
  // Destroys every texture.
  void clear();
  // Hands every texture over to the caller (which destroys them), most recently used first.
  std::list<std::pair<std::string, Texture>> release();

  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }
  // The bytes of the textures that redraw `use` used.
  std::size_t bytesUsedBy(std::uint64_t use) const;

 private:
  using Items = std::list<std::pair<std::string, Texture>>;
  Items items_;  // most recently used at the front
  std::unordered_map<std::string, Items::iterator> index_;
  std::size_t bytes_ = 0;
  std::size_t budget_, maxItems_;
};

}  // namespace platform::sdl
