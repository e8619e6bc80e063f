// The textures of the running scene. Those that it may show from its first frame are all loaded when it opens, on
// several cores at once, so that play never waits for the disk; those of the scene before are let go first. The
// pictures of a later stage are loaded on other threads as play comes near it.
#pragma once

#include <future>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "platform/rasterizer.h"

namespace platform {

// Throw a FatalError if the picture's file is missing or damaged.
TrimmedBitmap loadPicture(const engine::Picture& picture);
Bitmap loadBitmap(const engine::Picture& picture);

// Pictures loaded on other threads before there is anything to show them on, such as the first scene's while the
// window opens. If no one takes them, they are waited for.
class PicturesAhead {
 public:
  PicturesAhead() = default;
  explicit PicturesAhead(const std::set<engine::Sprite>& wanted);
  PicturesAhead(PicturesAhead&&) noexcept = default;
  PicturesAhead& operator=(PicturesAhead&&) = delete;
  ~PicturesAhead();

 private:
  friend class Pictures;
  std::future<std::vector<std::pair<engine::Sprite, TrimmedBitmap>>> loaded_;
};

class Pictures {
 public:
  explicit Pictures(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}

  // Takes in those loaded ahead, which stay until the next `keepOnly` unless it wants them.
  void take(PicturesAhead ahead);
  // Afterwards exactly these are loaded.
  void keepOnly(const std::set<engine::Sprite>& wanted);
  // Starts to load those that are not, on other threads, and returns at once.
  void prepare(const std::set<engine::Sprite>& wanted);
  // Takes in what has been loaded meanwhile, if it is all there.
  void takeLoaded();
  // Lets go of those loaded that are not wanted, and loads nothing. What was drawn with them must be drawn again.
  void letGo(const std::set<engine::Sprite>& wanted);
  // One that is still being prepared is waited for, and counted; one that was not asked for beforehand is loaded now,
  // logged and counted.
  Texture& get(engine::Sprite sprite);
  int lateLoads() const { return lateLoads_; }
  int waits() const { return waits_; }

 private:
  using Loaded = std::vector<std::pair<engine::Sprite, TrimmedBitmap>>;

  std::unique_ptr<Texture>& slot(engine::Sprite sprite);
  // Waits for what is being prepared, and takes it in.
  void finishPreparing();

  Rasterizer& rasterizer_;
  std::vector<std::unique_ptr<Texture>> textures_;  // by the sprite's id
  std::set<engine::Sprite> preparing_;
  std::future<Loaded> prepared_;
  int lateLoads_ = 0;
  int waits_ = 0;
};

}  // namespace platform
