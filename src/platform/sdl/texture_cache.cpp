// SPDX-FileCopyrightText: 2026 The Sprout Academy developers
// SPDX-License-Identifier: MIT

// The least recently drawn textures go first.
#include "platform/sdl/texture_cache.h"

#include <SDL2/SDL.h>

namespace platform::sdl {

Texture* TextureCache::find(const std::string& key, std::uint64_t use) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing moves the node itself, so the iterators in index_ and the pointers handed out earlier
  // stay valid.
  items_.splice(items_.begin(), items_, it->second);
  it->second->second.lastUse = use;
  return &it->second->second;
}

// Neither the order nor lastUse changes, so a peek does not save a texture from trim().
const Texture* TextureCache::peek(const std::string& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &it->second->second;
}

Texture* TextureCache::add(const std::string& key, Texture t, std::uint64_t use) {
  t.lastUse = use;
  // The total may pass the budget here; nothing is destroyed until trim() is called.
  bytes_ += t.bytes();
  items_.emplace_front(key, t);
  index_[key] = items_.begin();
  return &items_.front().second;
}

void TextureCache::trim(std::uint64_t keepUse) {
  while (!items_.empty() && (bytes_ > budget_ || items_.size() > maxItems_)) {
    auto& [key, t] = items_.back();
    // The cache can therefore stay over its budget when one redraw needs more than that.
    if (t.lastUse == keepUse) break;  // everything from here on was used by that redraw
    bytes_ -= t.bytes();
    SDL_DestroyTexture(t.texture);
    // key refers into the last node, so the index entry must go before the node does.
    index_.erase(key);
    items_.pop_back();
  }
}

void TextureCache::clear() {
  for (auto& [key, t] : items_) SDL_DestroyTexture(t.texture);
  items_.clear();
  index_.clear();
  bytes_ = 0;
}

std::list<std::pair<std::string, Texture>> TextureCache::release() {
  Items out;
  // The swap leaves the cache empty without destroying a texture, so the destructor will not touch
  // those handed over.
  out.swap(items_);
  index_.clear();
  bytes_ = 0;
  return out;
}

std::size_t TextureCache::bytesUsedBy(std::uint64_t use) const {
  std::size_t n = 0;
  for (const auto& [key, t] : items_)
    if (t.lastUse == use) n += t.bytes();
  return n;
}

}  // namespace platform::sdl
