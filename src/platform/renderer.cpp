#include "platform/renderer.h"

#include <png.h>

#include "art/app.h"
#include "platform/sdl.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr engine::Color kEmptyStage = engine::rgb(0xffe6ef);
constexpr engine::Color kRim = engine::rgb(0xffffff);
constexpr engine::Color kRimEdge = engine::rgb(0xf58fb2);

}  // namespace

Renderer::Renderer(Rasterizer& rasterizer)
    : rasterizer_(rasterizer),
      pictures_(rasterizer),
      lettering_(rasterizer),
      white_(rasterizer.upload({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}})),
      wallpaper_(rasterizer.upload(loadPicture(art::app::wallpaper))) {}

void Renderer::draw(engine::World& world) {
  if (scenesOpened_ != world.scenesOpened()) {
    scenesOpened_ = world.scenesOpened();
    picturesAsked_ = world.picturesAsked();
    picturesLetGo_ = world.picturesLetGo();
    pictures_.keepOnly(world.manifest().pictures);
    redrawAll();
  } else {
    // Those let go first, so that the next stage's can take their room.
    if (picturesLetGo_ != world.picturesLetGo()) {
      picturesLetGo_ = world.picturesLetGo();
      pictures_.letGo(world.manifest().pictures);
      redrawAll();
    }
    if (picturesAsked_ != world.picturesAsked()) {
      picturesAsked_ = world.picturesAsked();
      pictures_.prepare(world.manifest().pictures);
    }
  }
  pictures_.takeLoaded();
  draw(world.draw(), world.screenSize);
}

void Renderer::draw(const engine::DrawList& list, Vec2 screenSize) {
  const Rect screen{{}, screenSize};
  const Rect stage = list.viewport.cutTo(screen);
  next_.clear();
  for (const auto& item : list.items) addItem(item, list, stage);
  addBorder(screen, stage);
  // What moves under a cover, such as the level under an ad's veil, cannot show: it is left out before the frame is
  // compared with the last one, and is not drawn again.
  next_.leaveOutHidden();

  const Vec2 frameSize{static_cast<float>(pixelFrom(screenSize.x)), static_cast<float>(pixelFrom(screenSize.y))};
  const bool whole = redrawAll_ || !rasterizer_.keepsFrame() || frameSize != frameSize_;
  const std::size_t alike = whole ? 0 : alikeAtStart(shown_, next_);
  const std::vector<Rect> areas = whole ? std::vector<Rect>{} : changedAreas(shown_, next_);
  std::swap(shown_, next_);
  frameSize_ = frameSize;
  redrawAll_ = false;
  // The underlay holds the strokes as they were: it is of no use once one of them has changed, or its picture may
  // have.
  if (alike < underlaid_) underlaid_ = 0;

  const auto drawIn = [&](const Rect& area, std::size_t first) {
    steps_.clear();
    for (const Stroke& stroke : std::span(shown_.all()).subspan(first)) {
      if (share(stroke.area, area))
        steps_.push_back({&stroke.patch, stroke.clip, stroke.masking, shown_.masksOf(stroke)});
    }
    rasterizer_.drawInOrder(area, steps_);
  };
  const Rect all{{}, frameSize};
  if (whole) {
    rasterizer_.begin(static_cast<int>(frameSize.x), static_cast<int>(frameSize.y), kEmptyStage);
    drawIn(all, firstSeen(all));
  }
  for (const Rect& area : areas) {
    const std::size_t first = firstSeen(area);
    if (first < underlaid_) {
      rasterizer_.restore(area);
      drawIn(area, underlaid_);
    } else {
      rasterizer_.clear(area, kEmptyStage);
      drawIn(area, first);
    }
  }
  drewAnything_ = whole || !areas.empty();
  moved_ = moved_ || !areas.empty();
  keepUnderlay(whole, alike);
  lettering_.endFrame();
}

// What has stayed still for a while, from the first stroke on, is drawn into the underlay. It is drawn again at most
// once a while, when something below it moved or more came to lie still in that while, so that a level where things
// are dragged about does not draw it every frame.
void Renderer::keepUnderlay(bool whole, std::size_t alike) {
  constexpr int kStillFrames = 2 * engine::kFramesPerSecond;
  if (!rasterizer_.keepsUnderlay()) return;
  if (whole) {
    underlaid_ = 0;
    stillFrames_ = 0;
    stillSince_ = shown_.all().size();
    moved_ = false;
    return;
  }
  stillSince_ = std::min(stillSince_, alike);
  if (++stillFrames_ < kStillFrames) return;
  // Where nothing moves, nothing is drawn again, and there is no need for one.
  if (stillSince_ > underlaid_ && moved_) {
    steps_.clear();
    for (std::size_t i = firstSeen({{}, frameSize_}); i < stillSince_; ++i) {
      const Stroke& stroke = shown_.all()[i];
      steps_.push_back({&stroke.patch, stroke.clip, stroke.masking, shown_.masksOf(stroke)});
    }
    rasterizer_.drawUnderlay(kEmptyStage, steps_);
    underlaid_ = stillSince_;
  }
  stillFrames_ = 0;
  stillSince_ = shown_.all().size();
  moved_ = false;
}

// What lies below a full-screen veil, such as the level under an ad, or below a backdrop, is not drawn at all.
std::size_t Renderer::firstSeen(const Rect& area) const {
  const auto hides = [&](const Stroke& stroke) {
    return coversItsArea(stroke) && stroke.area.min.x <= area.min.x && stroke.area.min.y <= area.min.y &&
           stroke.area.max.x >= area.max.x && stroke.area.max.y >= area.max.y;
  };
  const auto& strokes = shown_.all();
  for (std::size_t i = strokes.size(); i-- > 0;) {
    if (hides(strokes[i])) return i;
  }
  return 0;
}

void Renderer::addBorder(const Rect& screen, const Rect& stage) {
  const std::array<Rect, 4> strips{{{screen.min, {screen.max.x, stage.min.y}},
                                    {{screen.min.x, stage.max.y}, screen.max},
                                    {{screen.min.x, stage.min.y}, {stage.min.x, stage.max.y}},
                                    {{stage.max.x, stage.min.y}, {screen.max.x, stage.max.y}}}};
  const float tile = std::max(32.F, std::round(std::min(screen.max.x, screen.max.y) / 5));
  const float rim = tile / 24;
  for (const Rect& strip : strips) {
    if (std::min(strip.size().x, strip.size().y) < 0.5F) continue;
    for (float y = std::floor(strip.min.y / tile) * tile; y < strip.max.y; y += tile) {
      for (float x = std::floor(strip.min.x / tile) * tile; x < strip.max.x; x += tile) {
        const engine::Quad quad{cornersOf({{x, y}, {x + tile, y + tile}})};
        next_.add({quad.corners, &fitted(*wallpaper_, quad)}, strip);
      }
    }
    next_.add(patchOf({cornersOf(stage.grown(rim * 1.5F))}, kRimEdge), strip);
    next_.add(patchOf({cornersOf(stage.grown(rim))}, kRim), strip);
  }
}

void Renderer::addItem(const engine::DrawItem& item, const engine::DrawList& list, const Rect& stage) {
  const Rect clip = item.clip < 0 ? stage : list.clips[item.clip].cutTo(stage);
  if (item.text >= 0) {
    for (const Patch& patch : lettering_.set(list.texts[item.text], item.quad, item.color)) next_.add(patch, clip);
    return;
  }
  const Patch patch = patchOf(item.quad, item.color);
  if (item.masking == engine::Masking::none) return next_.add(patch, clip);

  masks_.clear();
  for (const auto& mask : std::span(list.masks).subspan(item.firstMask, item.maskCount)) {
    masks_.push_back(patchOf(mask, {}));
  }
  next_.addMasked(patch, clip, item.masking, masks_);
}

Patch Renderer::patchOf(const engine::Quad& quad, engine::Color color) {
  return {quad.corners, quad.sprite ? &fitted(pictures_.get(quad.sprite), quad) : white_.get(), quad.part, color};
}

const Texture& Renderer::fitted(Texture& texture, const engine::Quad& quad) {
  // Smooth scaling reads two texels a pixel; beyond that it skips some.
  constexpr float kMostTexelsPerPixel = 1.9F;
  const Vec2 part = quad.part.size();
  const auto isDense = [](float texels, Vec2 edge) {
    return std::abs(texels) > kMostTexelsPerPixel * std::max(edge.length(), 1.F);
  };
  if (!isDense(part.x * static_cast<float>(texture.width), quad.corners[1] - quad.corners[0]) ||
      !isDense(part.y * static_cast<float>(texture.height), quad.corners[3] - quad.corners[0])) {
    return texture;
  }
  if (!texture.half) texture.half = rasterizer_.halve(texture);
  return fitted(*texture.half, quad);
}

void savePng(const engine::ScreenShot& shot, const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(shot.width),
                  .height = static_cast<png_uint_32>(shot.height),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, shot.rgb.data(), 0, nullptr)) {
    throw FatalError("cannot write " + file.string() + " (" + image.message + ")");
  }
}

}  // namespace platform
