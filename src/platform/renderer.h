// Draws the engine's draw list, and the border round the stage, with whichever rasterizer it is given. A rasterizer
// that keeps its frame is given only the parts that differ from the frame before; when nothing moves, nothing is
// drawn. The pixels are the same as if all were drawn anew.
#pragma once

#include <filesystem>

#include "engine/world.h"
#include "platform/lettering.h"
#include "platform/pictures.h"
#include "platform/strokes.h"

namespace platform {

class Renderer {
 public:
  // Throws a FatalError if the game's files are missing, as does everything here that loads.
  explicit Renderer(Rasterizer& rasterizer);

  // Draws the world as it stands, after loading its scene's pictures if that scene is new.
  void draw(engine::World& world);
  void draw(const engine::DrawList& list, engine::Vec2 screenSize);
  Pictures& pictures() { return pictures_; }
  // Whether the last frame drew anything, or was the same as the one before.
  bool drewAnything() const { return drewAnything_; }
  // The next frame is drawn whole, as when the window was uncovered or its pixels were lost. Pictures that are loaded
  // again must be followed by this, since a new one may take the place of an old.
  void redrawAll() { redrawAll_ = true; }

 private:
  void addBorder(const engine::Rect& screen, const engine::Rect& stage);
  void addItem(const engine::DrawItem& item, const engine::DrawList& list, const engine::Rect& stage);
  // Draws the strokes that have stayed still for a while into the rasterizer's underlay, if it keeps one.
  void keepUnderlay(bool whole, std::size_t alike);
  // The first stroke that can show in the area.
  std::size_t firstSeen(const engine::Rect& area) const;
  Patch patchOf(const engine::Quad& quad, engine::Color color);
  // The texture, or a smaller copy if it would shimmer at the size of the quad.
  const Texture& fitted(Texture& texture, const engine::Quad& quad);

  Rasterizer& rasterizer_;
  Pictures pictures_;
  Lettering lettering_;
  std::unique_ptr<Texture> white_;
  std::unique_ptr<Texture> wallpaper_;
  int scenesOpened_ = 0;
  int picturesAsked_ = 0;
  int picturesLetGo_ = 0;
  Strokes shown_;  // what the frame holds
  Strokes next_;
  std::vector<Patch> masks_;
  std::vector<Step> steps_;
  engine::Vec2 frameSize_;
  bool redrawAll_ = true;
  bool drewAnything_ = false;
  // Over a while of frames that begins anew whenever the underlay may be drawn: whether anything was drawn again in it,
  // how many of its frames have passed, and the fewest strokes from the first on that stayed as they were in any.
  bool moved_ = false;
  int stillFrames_ = 0;
  std::size_t stillSince_ = 0;
  std::size_t underlaid_ = 0;  // the strokes from the first on that the underlay holds as they are now
};

// Throws a FatalError if the file cannot be written.
void savePng(const engine::ScreenShot& shot, const std::filesystem::path& file);

}  // namespace platform
