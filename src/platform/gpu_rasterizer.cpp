/*
 * Draws through SDL's accelerated renderer: each patch ends in `send`, which sets the scissors and
 * hands over two triangles with a blend mode. Colours are taken as premultiplied by alpha. Masked
 * patches go by way of two layers of the frame's size, made when first needed and again when that
 * size changes. `begin` must come before them and before `read`, as it sets the size they use.
 */
#include "platform/gpu_rasterizer.h"

#include "platform/sdl.h"

namespace platform {
namespace {

using engine::Rect;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

struct GpuTexture final : Texture {
  GpuTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access)
      : Texture(width, height), handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, access, width, height)) {
    if (!handle) throwSdlError("the graphics card has no room for a picture");
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  }
  Owned<SDL_Texture, SDL_DestroyTexture> handle;
};

// Colour and alpha share the same factors, so a layer's alpha stays in step with its premultiplied
// colours.
SDL_BlendMode blending(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

// Half-clear red (128, 0, 0, 128) over white keeps 127 of each white channel and gives (255, 127,
// 127).
const SDL_BlendMode kOver = blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// This and the next add nothing of the source but scale what is there, by the source's alpha or by
// the rest. Under an alpha of 64, a value of 255 becomes 64 here and 191 there.
const SDL_BlendMode kKeepCovered = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
const SDL_BlendMode kKeepUncovered = blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

// White at alpha 0.5 gives 127.5, rounded to 128, in all four channels. Clamping comes before the
// cast so that a share beyond 1 cannot wrap round.
SDL_Color premultiplied(engine::Color color) {
  const auto byte = [](float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.F, 1.F) * 255)); };
  return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

// The size is the difference of the rounded edges, not a rounded size, so rectangles that share an
// edge neither overlap nor leave a gap.
SDL_Rect pixelsOf(const Rect& rect) {
  const int left = pixelFrom(rect.min.x);
  const int top = pixelFrom(rect.min.y);
  return {left, top, pixelFrom(rect.max.x) - left, pixelFrom(rect.max.y) - top};
}

Rect wholeOf(const Texture& texture) {
  return {{}, {static_cast<float>(texture.width), static_cast<float>(texture.height)}};
}

Patch inPlace(const Texture& layer) {
  return {cornersOf(wholeOf(layer)), &layer};
}

class GpuRasterizer final : public Rasterizer {
 public:
  explicit GpuRasterizer(OwnedRenderer renderer) : renderer_(std::move(renderer)) {}

  std::unique_ptr<Texture> upload(Bitmap bitmap) override {
    auto texture = std::make_unique<GpuTexture>(sdl(), bitmap.width, bitmap.height, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    texture->opaque = isOpaque(bitmap);
    return texture;
  }

  std::unique_ptr<Texture> halve(const Texture& texture) override {
    // Rounded up, so 5 becomes 3 and 1 stays 1. At an even size each new pixel's centre falls
    // between four texels, and the linear filter averages them.
    auto half = std::make_unique<GpuTexture>(sdl(), (texture.width + 1) / 2, (texture.height + 1) / 2,
                                             SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(sdl(), half->handle.get());
    // Without blending, the picture replaces whatever the new target held.
    send({cornersOf(wholeOf(*half)), &texture}, wholeOf(*half), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(sdl(), nullptr);
    return half;
  }

  void begin(int width, int height, engine::Color background) override {
    width_ = width;
    height_ = height;
    clear(background);
  }

  void draw(const Patch& patch, const Rect& clip) override { send(patch, clip, kOver); }

  // The patch goes onto a spare layer and the masks onto another, which is then cut out of the first.
  void drawMasked(const Patch& patch, const Rect& clip, engine::Masking masking,
                  std::span<const Patch> masks) override {
    const Rect box = Rect::enclosing(patch.corners).cutTo(clip);
    // The coverage is finished first, so that `layer_` is still the target when it is cut.
    // Overlapping masks add up as paint does: two of a half cover three quarters.
    drawOnLayer(coverage_);
    for (const Patch& mask : masks) send(mask, box, kOver);
    drawOnLayer(layer_);
    send(patch, box, kOver);
    // With no masks the coverage is clear, so `inside` leaves nothing of the patch and the other
    // case leaves it whole.
    send(inPlace(*coverage_), box, masking == engine::Masking::inside ? kKeepCovered : kKeepUncovered);
    SDL_SetRenderTarget(sdl(), nullptr);
    send(inPlace(*layer_), box, kOver);
  }

  // To be called before `present`, after which SDL no longer vouches for the frame's pixels. Rows
  // are packed at three bytes a pixel.
  engine::ScreenShot read() override {
    engine::ScreenShot shot{width_, height_};
    shot.rgb.resize(static_cast<std::size_t>(width_) * height_ * 3);
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_RenderReadPixels(sdl(), &whole, SDL_PIXELFORMAT_RGB24, shot.rgb.data(), width_ * 3);
    return shot;
  }

  void present() override { SDL_RenderPresent(sdl()); }

 private:
  SDL_Renderer* sdl() const { return renderer_.get(); }

  void clear(engine::Color color) {
    const SDL_Color bytes = premultiplied(color);
    SDL_SetRenderDrawColor(sdl(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(sdl());
  }

  // Leaves the layer as the render target, so the caller must set the target back. SDL_RenderClear
  // ignores the scissors of the last `send`, so the whole layer is wiped.
  void drawOnLayer(std::unique_ptr<GpuTexture>& layer) {
    if (!layer || layer->width != width_ || layer->height != height_) {
      layer = std::make_unique<GpuTexture>(sdl(), width_, height_, SDL_TEXTUREACCESS_TARGET);
    }
    SDL_SetRenderTarget(sdl(), layer->handle.get());
    clear({0, 0, 0, 0});
  }

  void send(const Patch& patch, const Rect& clip, SDL_BlendMode mode) {
    const SDL_Rect scissors = pixelsOf(clip);
    if (SDL_RectEmpty(&scissors)) return;
    SDL_RenderSetClipRect(sdl(), &scissors);

    const SDL_Color color = premultiplied(patch.color);
    const auto inTexture = cornersOf(patch.part);
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      // SDL_RenderGeometry takes places in a texture as shares of its size, so `patch.part` must
      // run from 0 to 1.
      vertices[i] = {{patch.corners[i].x, patch.corners[i].y}, color, {inTexture[i].x, inTexture[i].y}};
    }
    // The two triangles share the diagonal from corner 0 to corner 2, which fills the patch as
    // long as its corners run in order around it.
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    // The cast is unchecked: the texture must come from this rasterizer's own `upload` or `halve`.
    SDL_Texture* texture = static_cast<const GpuTexture*>(patch.texture)->handle.get();
    // The mode belongs to the texture, not the call, so it is set anew for each patch.
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderGeometry(sdl(), texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
  }

  // Declared before the layers and so destroyed after them, as their textures belong to it.
  OwnedRenderer renderer_;
  std::unique_ptr<GpuTexture> layer_;
  std::unique_ptr<GpuTexture> coverage_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace

std::unique_ptr<Rasterizer> makeGpuRasterizer(SDL_Window* window) {
  // SDL reads this hint while it creates the renderer, so it has to be set first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  OwnedRenderer renderer(SDL_CreateRenderer(
      window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) return nullptr;
  for (const SDL_BlendMode mode : {kOver, kKeepCovered, kKeepUncovered, SDL_BLENDMODE_NONE}) {
    // A driver may not support a custom mode. Trying each here gives null at once, rather than
    // failures while drawing.
    if (SDL_SetRenderDrawBlendMode(renderer.get(), mode) != 0) return nullptr;
  }
  return std::make_unique<GpuRasterizer>(std::move(renderer));
}

}  // namespace platform
