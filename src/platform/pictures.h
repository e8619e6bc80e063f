// The textures of the running scene. They are all loaded when it opens, on every core at once, so that play never
// waits for the disk; those of the scene before are let go first.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/assets.h"
#include "platform/rasterizer.h"

namespace platform {

// Throw a FatalError if the picture's file is missing or damaged.
TrimmedBitmap loadPicture(const engine::Picture& picture);
Bitmap loadBitmap(const engine::Picture& picture);

class Pictures {
 public:
  explicit Pictures(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}

  // Afterwards exactly these are loaded.
  void keepOnly(const std::set<engine::Sprite>& wanted);
  // One that was not asked for beforehand is loaded now, logged and counted.
  Texture& get(engine::Sprite sprite);
  int lateLoads() const { return lateLoads_; }

 private:
  std::unique_ptr<Texture>& slot(engine::Sprite sprite);

  Rasterizer& rasterizer_;
  std::vector<std::unique_ptr<Texture>> textures_;  // by the sprite's id
  int lateLoads_ = 0;
};

}  // namespace platform
