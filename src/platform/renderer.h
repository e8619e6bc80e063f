// Draws the engine's draw list, and the border round the stage, with whichever rasterizer it is given.
#pragma once

#include <filesystem>

#include "engine/world.h"
#include "platform/lettering.h"
#include "platform/pictures.h"

namespace platform {

class Renderer {
 public:
  // Throws a FatalError if the game's files are missing, as does everything here that loads.
  explicit Renderer(Rasterizer& rasterizer);

  // Draws the world as it stands, after loading its scene's pictures if that scene is new.
  void draw(engine::World& world);
  void draw(const engine::DrawList& list, engine::Vec2 screenSize);
  Pictures& pictures() { return pictures_; }

 private:
  void drawBorder(const engine::Rect& screen, const engine::Rect& stage);
  void drawItem(const engine::DrawItem& item, const engine::DrawList& list, const engine::Rect& stage);
  Patch patchOf(const engine::Quad& quad, engine::Color color);
  // The texture, or a smaller copy if it would shimmer at the size of the quad.
  const Texture& fitted(Texture& texture, const engine::Quad& quad);

  Rasterizer& rasterizer_;
  Pictures pictures_;
  Lettering lettering_;
  std::unique_ptr<Texture> white_;
  std::unique_ptr<Texture> wallpaper_;
  int scenesOpened_ = 0;
};

// Throws a FatalError if the file cannot be written.
void savePng(const engine::ScreenShot& shot, const std::filesystem::path& file);

}  // namespace platform
