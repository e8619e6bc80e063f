#include "platform/pictures.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/log.h"
#include "platform/files.h"
#include "platform/sdl.h"
#include "platform/side_by_side.h"

namespace platform {

TrimmedBitmap loadPicture(const engine::Picture& picture) {
  const auto path = assetPath("art").append(picture.name).concat(kBitmapExtension);
  const auto file = readFile(path);
  auto bitmap = file ? decodeTrimmed(*file) : std::nullopt;
  if (!bitmap) throw FatalError("the picture " + path.string() + " is " + (file ? "damaged" : "missing"));
  return std::move(*bitmap);
}

Bitmap loadBitmap(const engine::Picture& picture) {
  return expand(loadPicture(picture));
}

void Pictures::keepOnly(const std::set<engine::Sprite>& wanted) {
  auto before = std::exchange(textures_, {});
  std::vector<engine::Sprite> missing;
  for (const engine::Sprite sprite : wanted) {
    if (sprite.id() < std::ssize(before)) slot(sprite) = std::move(before[sprite.id()]);
    if (!slot(sprite)) missing.push_back(sprite);
  }
  before.clear();

  // The largest go first, or one core would start on a backdrop when the others are done.
  std::ranges::sort(missing, std::greater{}, [](engine::Sprite sprite) { return sprite->width * sprite->height; });
  if (rasterizer_.uploadsOnAnyThread()) {
    return sideBySide(missing.size(), [&](std::size_t i) {
      textures_[missing[i].id()] = rasterizer_.upload(loadPicture(*missing[i]));
    });
  }
  std::vector<TrimmedBitmap> bitmaps(missing.size());
  sideBySide(missing.size(), [&](std::size_t i) { bitmaps[i] = loadPicture(*missing[i]); });
  for (std::size_t i = 0; i < missing.size(); ++i) slot(missing[i]) = rasterizer_.upload(std::move(bitmaps[i]));
}

Texture& Pictures::get(engine::Sprite sprite) {
  auto& texture = slot(sprite);
  if (!texture) {
    ++lateLoads_;
    engine::log::warn("The picture ", sprite->name, " was loaded in the middle of a scene");
    texture = rasterizer_.upload(loadPicture(*sprite));
  }
  return *texture;
}

std::unique_ptr<Texture>& Pictures::slot(engine::Sprite sprite) {
  if (sprite.id() >= std::ssize(textures_)) textures_.resize(sprite.id() + 1);
  return textures_[sprite.id()];
}

}  // namespace platform
