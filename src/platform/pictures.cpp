/*
 * Loads the pictures of sprites and keeps their textures in a vector indexed by sprite id, where
 * null means not loaded. Reading and decoding run side by side; uploads stay on the calling thread
 * unless the rasterizer accepts them on others. `prepare` starts a batch in the background,
 * `takeLoaded` collects it once it is ready, and `get` waits for the batch or loads on the spot if
 * a picture is needed sooner.
 */
#include "platform/pictures.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include "engine/log.h"
#include "engine/made_pictures.h"
#include "platform/files.h"
#include "platform/sdl.h"
#include "platform/side_by_side.h"

namespace platform {

TrimmedBitmap loadPicture(const engine::Picture& picture) {
  if (const engine::Pixels* made = engine::madePixels(picture)) {
    return trim(Bitmap{.width = made->width, .height = made->height, .pixels = made->bgra});
  }
  const auto path = assetPath("art").append(picture.name).concat(kBitmapExtension);
  const auto file = readFile(path);
  auto bitmap = file ? decodeTrimmed(*file) : std::nullopt;
  if (!bitmap) throw FatalError("the picture " + path.string() + " is " + (file ? "damaged" : "missing"));
  return std::move(*bitmap);
}

Bitmap loadBitmap(const engine::Picture& picture) {
  return expand(loadPicture(picture));
}

namespace {

// The largest go first, or one core would start on a backdrop when the others are done.
std::vector<engine::Sprite> largestFirst(std::vector<engine::Sprite> sprites) {
  std::ranges::sort(sprites, std::greater{}, [](engine::Sprite sprite) { return sprite->width * sprite->height; });
  return sprites;
}

}  // namespace

PicturesAhead::PicturesAhead(const std::set<engine::Sprite>& wanted) {
  loaded_ = later([sprites = largestFirst({wanted.begin(), wanted.end()})] {
    std::vector<std::pair<engine::Sprite, TrimmedBitmap>> loaded(sprites.size());
    sideBySide(sprites.size(), [&](std::size_t i) { loaded[i] = {sprites[i], loadPicture(*sprites[i])}; });
    return loaded;
  });
}

PicturesAhead::~PicturesAhead() {
  // There is nothing to wait for once the pictures were taken or the object was moved from.
  if (loaded_.valid()) loaded_.wait();
}

void Pictures::take(PicturesAhead ahead) {
  if (!ahead.loaded_.valid()) return;
  for (auto& [sprite, bitmap] : ahead.loaded_.get()) {
    // A texture that is already there stays, so references to it from `get` remain good.
    if (!slot(sprite)) slot(sprite) = rasterizer_.upload(std::move(bitmap));
  }
}

void Pictures::keepOnly(const std::set<engine::Sprite>& wanted) {
  // Collects the batch under way first, so that its pictures are not loaded a second time.
  finishPreparing();
  auto before = std::exchange(textures_, {});
  std::vector<engine::Sprite> missing;
  for (const engine::Sprite sprite : wanted) {
    if (sprite.id() < std::ssize(before)) slot(sprite) = std::move(before[sprite.id()]);
    // `slot` also grows the vector to hold this id, which the threads below rely on.
    if (!slot(sprite)) missing.push_back(sprite);
  }
  // Frees the unwanted textures before new ones are loaded, so that both do not take up memory at
  // once.
  before.clear();

  missing = largestFirst(std::move(missing));
  if (rasterizer_.uploadsOnAnyThread()) {
    return sideBySide(missing.size(), [&](std::size_t i) {
      // Indexes directly, as each thread writes a slot of its own and nothing may resize the
      // vector meanwhile.
      textures_[missing[i].id()] = rasterizer_.upload(loadPicture(*missing[i]));
    });
  }
  std::vector<TrimmedBitmap> bitmaps(missing.size());
  sideBySide(missing.size(), [&](std::size_t i) { bitmaps[i] = loadPicture(*missing[i]); });
  for (std::size_t i = 0; i < missing.size(); ++i) slot(missing[i]) = rasterizer_.upload(std::move(bitmaps[i]));
}

void Pictures::prepare(const std::set<engine::Sprite>& wanted) {
  finishPreparing();
  std::vector<engine::Sprite> missing;
  for (const engine::Sprite sprite : wanted) {
    if (!slot(sprite)) missing.push_back(sprite);
  }
  if (missing.empty()) return;
  missing = largestFirst(std::move(missing));
  // Has to come before the lambda takes `missing` away.
  preparing_.insert(missing.begin(), missing.end());
  prepared_ = later([missing = std::move(missing)] {
    Loaded loaded(missing.size());
    sideBySide(missing.size(), [&](std::size_t i) { loaded[i] = {missing[i], loadPicture(*missing[i])}; });
    return loaded;
  });
}

void Pictures::takeLoaded() {
  // A wait of zero seconds only asks whether the batch is done, so an unfinished one does not hold
  // up the frame.
  if (prepared_.valid() && prepared_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) finishPreparing();
}

void Pictures::letGo(const std::set<engine::Sprite>& wanted) {
  std::vector<bool> kept(textures_.size());
  for (const engine::Sprite sprite : wanted) {
    if (sprite.id() < std::ssize(kept)) kept[sprite.id()] = true;
  }
  for (std::size_t id = 0; id < textures_.size(); ++id) {
    if (!kept[id]) textures_[id].reset();
  }
}

void Pictures::finishPreparing() {
  if (!prepared_.valid()) return;
  // Cleared before `get`, so that if it throws no sprite stays marked as under way.
  preparing_.clear();
  for (auto& [sprite, bitmap] : prepared_.get()) slot(sprite) = rasterizer_.upload(std::move(bitmap));
}

Texture& Pictures::get(engine::Sprite sprite) {
  auto& texture = slot(sprite);
  if (!texture && preparing_.contains(sprite)) {
    ++waits_;
    engine::log::debug("The picture ", sprite->name, " was waited for");
    // This waits for the whole batch and uploads it, not just the one picture.
    finishPreparing();
    return *slot(sprite);
  }
  if (!texture) {
    ++lateLoads_;
    engine::log::warn("The picture ", sprite->name, " was loaded in the middle of a scene");
    texture = rasterizer_.upload(loadPicture(*sprite));
  }
  return *texture;
}

std::unique_ptr<Texture>& Pictures::slot(engine::Sprite sprite) {
  // Id 7 in a vector of 5 makes it 8 long, with null in between. Growing ends earlier references
  // to slots, but the textures themselves do not move.
  if (sprite.id() >= std::ssize(textures_)) textures_.resize(sprite.id() + 1);
  return textures_[sprite.id()];
}

}  // namespace platform
