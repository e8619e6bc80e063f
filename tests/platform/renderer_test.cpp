// Every test here runs on both rasterizers, which must draw alike.
#include "platform/renderer.h"

#include <gmock/gmock.h>

#include "art/app.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/cpu_rasterizer.h"
#include "platform/gpu_rasterizer.h"
#include "platform/patch_layout.h"
#include "platform/sdl.h"

namespace platform {
namespace {

using namespace engine;
using testing::Each;
using testing::Not;

constexpr Vec2 kScreen{200, 100};
constexpr Rect kWhole{{}, kScreen};
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kRed = 0xff0000;

MATCHER_P(IsColour, hex, "") {
  const auto differs = [&](int shift) { return std::abs(int(arg >> shift & 0xff) - int(hex >> shift & 0xff)) > 3; };
  *result_listener << "which is #" << std::hex << arg;
  return !differs(0) && !differs(8) && !differs(16);
}

DrawItem plain(Rect rect, Color color) {
  return {.quad = {cornersOf(rect)}, .color = color};
}

class Drawing : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "cpu") {
      rasterizer = std::make_unique<CpuRasterizer>();
    } else {
      SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
      video.emplace(SDL_INIT_VIDEO);
      window.reset(SDL_CreateWindow("", 0, 0, kScreen.x, kScreen.y, 0));
      if (window) rasterizer = makeGpuRasterizer(window.get());
      if (!rasterizer) GTEST_SKIP() << "no OpenGL here: " << SDL_GetError();
    }
    renderer.emplace(*rasterizer);
    icon = art::app::icon;
    renderer->pictures().keepOnly({icon});
  }

  void draw() {
    renderer->draw(list, kScreen);
    shot = rasterizer->read();
  }

  unsigned at(int x, int y) const {
    const auto* rgb = &shot.rgb[(y * shot.width + x) * 3];
    return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
  }

  // The box round all pixels of that colour.
  Rect extentOf(unsigned colour) const {
    std::vector<Vec2> found;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (testing::Value(at(x, y), IsColour(colour))) found.push_back({float(x), float(y)});
      }
    }
    return found.empty() ? Rect{} : Rect::enclosing(found);
  }

  World world;
  std::optional<Subsystem> video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  std::unique_ptr<Rasterizer> rasterizer;
  std::optional<Renderer> renderer;
  Sprite icon;  // a pink tile with round, transparent corners
  DrawList list{.viewport = kWhole, .items = {plain(kWhole, rgb(kBlack))}};
  ScreenShot shot;
};

TEST_P(Drawing, BlendsClipsAndLeavesNoSeamBetweenNeighbours) {
  list.items.push_back(plain({{0, 0}, {20.5F, 50}}, rgb(kRed, 0.5F)));
  list.items.push_back(plain({{20.5F, 0}, {40, 50}}, rgb(kRed, 0.5F)));
  list.items.push_back(plain({{-1e6F, 60}, {1e6F, 1e6F}}, rgb(0x00ff00)));
  list.items.back().clip = 0;
  list.clips = {{{100, 0}, {150, 80}}};
  list.items.push_back(plain({{70, 10}, {70, 10}}, rgb(0x00ff00)));
  draw();
  for (int x = 0; x < 40; ++x) EXPECT_THAT(at(x, 10), IsColour(0x800000)) << x;
  EXPECT_EQ(extentOf(0x00ff00), (Rect{{100, 60}, {149, 79}}));
}

TEST_P(Drawing, MasksCoverWhatIsOpaqueInTheirPictures) {
  list.masks = {{cornersOf({{0, 0}, {100, 100}}), icon}, {cornersOf({{150, 0}, {200, 50}}), icon}};
  list.items.push_back(plain(kWhole, rgb(kRed)));
  list.items.back().maskCount = 2;
  for (const auto& [masking, covered, bare] :
       {std::tuple{Masking::inside, kRed, kBlack}, std::tuple{Masking::outside, kBlack, kRed}}) {
    list.items.back().masking = masking;
    draw();
    EXPECT_THAT((std::array{at(50, 50), at(175, 25)}), Each(IsColour(covered)));
    EXPECT_THAT((std::array{at(2, 2), at(125, 50), at(175, 75)}), Each(IsColour(bare)));
  }
}

TEST_P(Drawing, SmallAndTurnedPicturesNeitherShimmerNorGetADarkFringe) {
  // Stripes a texel wide average to grey at any size.
  Bitmap stripes{.width = 64, .height = 64};
  for (int i = 0; i < 64 * 64; ++i) stripes.pixels.insert(stripes.pixels.end(), 4, i % 2 ? 255 : 0);
  const auto half = rasterizer->halve(*rasterizer->upload(stripes));
  rasterizer->begin(kScreen.x, kScreen.y, rgb(kBlack));
  rasterizer->draw({cornersOf({{0, 0}, {21, 21}}), half.get()}, kWhole);
  shot = rasterizer->read();
  for (int x = 0; x < 21; ++x) EXPECT_THAT(at(x, 10), IsColour(0x808080));

  // On its own outline's colour, the tile's edge cannot be told from the ground.
  constexpr unsigned kOutline = 0xc2366b;
  list.items = {plain(kWhole, rgb(kOutline)), {.quad = {{{{50, 20}, {80, 50}, {50, 80}, {20, 50}}}, icon}}};
  draw();
  EXPECT_TRUE(renderer->pictures().get(icon).half);
  for (int x = 20; x < 30; ++x) EXPECT_GE(at(x, 48) >> 16, (kOutline >> 16) - 3) << x;
  EXPECT_THAT(at(29, 48), Not(IsColour(kOutline)));
}

TEST_P(Drawing, TextsAreCentredOutlinedAndWrapped) {
  list.texts = {{.text = "HI", .box = kScreen, .fontSize = 36, .outlineColor = rgb(kRed), .outline = 4}};
  list.items.push_back({.quad = {cornersOf(kWhole)}, .text = 0});
  draw();
  const Rect letters = extentOf(0xffffff);
  EXPECT_LT((letters.centre() - kScreen / 2).length(), 3);
  EXPECT_NEAR(extentOf(kRed).size().y, letters.size().y + 8, 2);

  list.texts[0].text = "HI HI HI HI HI HI";
  draw();
  EXPECT_GT(extentOf(0xffffff).size().y, 2 * letters.size().y);
}

TEST_P(Drawing, NothingOfTheWorldShowsInTheBorder) {
  list.viewport = {{50, 0}, {150, 100}};
  draw();
  EXPECT_EQ(extentOf(kBlack), (Rect{{50, 0}, {149, 99}}));
  EXPECT_THAT(at(0, 0), IsColour(0xffd0e0));
}

TEST_P(Drawing, APictureThatWasLetGoIsLoadedLateAndAMissingOneIsFatal) {
  const log::Capture log;
  list.items.push_back({.quad = {cornersOf(kWhole), icon}});
  draw();
  EXPECT_EQ(renderer->pictures().lateLoads(), 0);
  renderer->pictures().keepOnly({});
  draw();
  EXPECT_EQ(renderer->pictures().lateLoads(), 1);
  EXPECT_TRUE(log.contains("app/icon"));
  EXPECT_THROW(renderer->pictures().keepOnly({icon, Picture{"app/nothing"}}), FatalError);
}

TEST_P(Drawing, APicturePreparedWhilePlayGoesOnIsWaitedForIfItIsNeededAtOnce) {
  const log::Capture log;
  renderer->pictures().keepOnly({});
  renderer->pictures().prepare({icon});
  list.items.push_back({.quad = {cornersOf(kWhole), icon}});
  draw();
  EXPECT_EQ(renderer->pictures().lateLoads(), 0);
  EXPECT_LE(renderer->pictures().waits(), 1);
  const ScreenShot prepared = shot;
  renderer->pictures().keepOnly({icon});
  renderer->redrawAll();
  draw();
  EXPECT_EQ(shot.rgb, prepared.rgb);
}

INSTANTIATE_TEST_SUITE_P(On, Drawing, testing::Values("cpu", "gpu"), [](const auto& info) { return info.param; });

// Draws with the software rasterizer, and notes what it was asked to draw again.
class Recording final : public Rasterizer {
 public:
  std::unique_ptr<Texture> upload(Bitmap bitmap) override { return pixels.upload(std::move(bitmap)); }
  std::unique_ptr<Texture> halve(const Texture& texture) override { return pixels.halve(texture); }
  void begin(int width, int height, Color background) override {
    ++wholeFrames;
    pixels.begin(width, height, background);
  }
  bool keepsFrame() const override { return true; }
  void clear(const Rect& area, Color background) override {
    cleared.push_back(area);
    pixels.clear(area, background);
  }
  void draw(const Patch& patch, const Rect& clip) override {
    ++strokes;
    pixels.draw(patch, clip);
  }
  void drawMasked(const Patch& patch, const Rect& clip, Masking masking, std::span<const Patch> masks) override {
    ++strokes;
    pixels.drawMasked(patch, clip, masking, masks);
  }
  bool keepsUnderlay() const override { return true; }
  void drawUnderlay(Color background, std::span<const Step> steps) override {
    ++underlays;
    pixels.drawUnderlay(background, steps);
  }
  void restore(const Rect& area) override {
    cleared.push_back(area);
    ++restored;
    pixels.restore(area);
  }
  ScreenShot read() override { return pixels.read(); }
  void present() override {
    cleared.clear();
    strokes = 0;
    wholeFrames = 0;
    pixels.present();
  }

  bool redrew(Vec2 pixel) const {
    return wholeFrames > 0 || std::ranges::any_of(cleared, [&](const Rect& area) { return area.contains(pixel); });
  }

  CpuRasterizer pixels;
  std::vector<Rect> cleared;
  int strokes = 0;
  int wholeFrames = 0;
  int underlays = 0;  // these two from the start
  int restored = 0;
};

class DrawingInPart : public testing::Test {
 protected:
  DrawingInPart() { renderer.pictures().keepOnly({icon, art::app::wallpaper}); }

  ScreenShot drawWhole() {
    CpuRasterizer pixels;
    Renderer whole(pixels);
    whole.pictures().keepOnly({icon});
    whole.draw(list, kScreen);
    return pixels.read();
  }
  void drawInPart() {
    recording.present();
    renderer.draw(list, kScreen);
  }

  Recording recording;
  Renderer renderer{recording};
  Sprite icon = art::app::icon;
  // A ground, two squares that overlap, a masked one that is clipped, and one far away that never changes.
  DrawList list{.viewport = kWhole,
                .items = {plain(kWhole, rgb(0x204060)),
                          plain({{10, 10}, {40, 40}}, rgb(kRed, 0.5F)),
                          {.quad = {cornersOf({{30, 20}, {60, 50}}), art::app::icon}, .color = rgb(0xffffff, 0.8F)},
                          {.quad = {cornersOf({{70, 10}, {120, 60}})},
                           .color = rgb(0x00ff00),
                           .clip = 0,
                           .masking = Masking::inside,
                           .maskCount = 1},
                          plain({{170, 70}, {190, 90}}, rgb(0xffff00))},
                .clips = {{{75, 0}, {200, 55}}},
                .masks = {{cornersOf({{65, 5}, {110, 50}}), art::app::icon}}};
};

TEST_F(DrawingInPart, DrawsOnlyWhatChangedAndComesOutAsIfWhole) {
  using Change = std::function<void(DrawList&)>;
  const std::vector<std::tuple<const char*, Change, Vec2>> changes{
      {"added",
       [](DrawList& l) {
         l.items.push_back(plain({{100, 70}, {130, 95}}, rgb(0xff00ff)));
       },
       {115, 80}},
      {"removed", [](DrawList& l) { l.items.erase(l.items.begin() + 1); }, {15, 15}},
      {"moved", [](DrawList& l) { l.items[1].quad.corners[2].x += 0.3F; }, {38, 38}},
      {"recoloured", [](DrawList& l) { l.items[2].color.a = 0.5F; }, {45, 45}},
      {"pictured anew", [](DrawList& l) { l.items[1].quad.sprite = art::app::icon; }, {15, 15}},
      {"a piece of the picture", [](DrawList& l) { l.items[2].quad.part.min.x = 0.5F; }, {45, 45}},
      {"re-ordered", [](DrawList& l) { std::swap(l.items[1], l.items[2]); }, {35, 35}},
      {"the mask moved", [](DrawList& l) { l.masks[0].corners[1].x += 5; }, {100, 30}},
      {"masked the other way", [](DrawList& l) { l.items[3].masking = Masking::outside; }, {100, 30}},
      {"the clip", [](DrawList& l) { l.clips[0].max.y = 40; }, {100, 45}},
      {"the same again", [](DrawList&) {}, {-1, -1}},
  };
  const DrawList before = list;
  for (const auto& [name, change, redrawn] : changes) {
    SCOPED_TRACE(name);
    list = before;
    drawInPart();
    change(list);
    drawInPart();
    EXPECT_EQ(recording.wholeFrames, 0);
    EXPECT_EQ(recording.read().rgb, drawWhole().rgb);
    // A screen where nothing was drawn is left to rest.
    EXPECT_EQ(renderer.drewAnything(), redrawn.x >= 0);
    if (redrawn.x >= 0) {
      EXPECT_TRUE(recording.redrew(redrawn));
    }
    EXPECT_FALSE(recording.redrew({180, 80}));
  }
  EXPECT_TRUE(recording.cleared.empty());
  EXPECT_EQ(recording.strokes, 0);
}

TEST_F(DrawingInPart, DrawsAllAfterAResizeANewSceneOrWhenAsked) {
  drawInPart();
  EXPECT_EQ(recording.wholeFrames, 1);
  drawInPart();
  EXPECT_EQ(recording.wholeFrames, 0);
  renderer.redrawAll();
  drawInPart();
  EXPECT_EQ(recording.wholeFrames, 1);

  recording.present();
  renderer.draw(list, kScreen + Vec2{1, 0});
  EXPECT_EQ(recording.wholeFrames, 1);

  World world;
  world.open({.id = "empty", .build = [] {}});
  world.screenSize = kScreen;
  recording.present();
  renderer.draw(world);
  EXPECT_EQ(recording.wholeFrames, 1);
}

// What lies under an opaque plain colour or picture is left out, and it all comes out as if it had been drawn.
TEST_F(DrawingInPart, LeavesOutOnlyWhatAnOpaqueColourOrPictureHides) {
  const std::vector<std::tuple<const char*, DrawItem, int>> veils{
      {"opaque over all", plain(kWhole, rgb(0xbfe8ff)), 2},
      {"a little see-through", plain(kWhole, rgb(0xbfe8ff, 0.99F)), 7},
      {"half a pixel short: the ground shows, and all else lies under it", plain({{0.6F, 0}, kScreen}, rgb(0xbfe8ff)),
       3},
      {"turned", {.quad = {{{{-1, -1}, {300, 0}, {300, 200}, {-1, 200}}}}, .color = rgb(0xbfe8ff)}, 7},
      {"a picture with see-through parts", {.quad = {cornersOf(kWhole), art::app::icon}}, 7},
      {"an opaque picture", {.quad = {cornersOf(kWhole), art::app::wallpaper}}, 2},
      {"an opaque picture, a little see-through",
       {.quad = {cornersOf(kWhole), art::app::wallpaper}, .color = rgb(0xffffff, 0.9F)},
       7},
  };
  const DrawList before = list;
  CpuRasterizer pixels;
  const auto white = pixels.upload({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
  for (const auto& [name, veil, strokes] : veils) {
    SCOPED_TRACE(name);
    list = before;
    list.items.push_back(veil);
    list.items.push_back(plain({{90, 40}, {110, 60}}, rgb(kRed, 0.5F)));
    list.items[2].quad.sprite = {};
    list.items[3].masking = Masking::none;
    renderer.redrawAll();
    drawInPart();
    EXPECT_EQ(recording.strokes, strokes);
    if (veil.quad.sprite) continue;

    pixels.begin(kScreen.x, kScreen.y, rgb(0xffe6ef));
    for (const DrawItem& item : list.items) {
      pixels.draw({item.quad.corners, white.get(), item.quad.part, item.color}, item.clip < 0 ? kWhole : list.clips[0]);
    }
    EXPECT_EQ(recording.read().rgb, pixels.read().rgb);
  }
}

// What changes under an opaque veil cannot show, and is not drawn again; what changes over it is.
TEST_F(DrawingInPart, DrawsNothingAgainForWhatChangesUnderAnOpaqueVeil) {
  list.items.insert(list.items.begin() + 3, plain({{0, 0}, {100, 70}}, rgb(0xbfe8ff)));
  drawInPart();
  list.items[1].quad.corners[2].x += 3;
  list.items[2].color.a = 0.3F;
  drawInPart();
  EXPECT_TRUE(recording.cleared.empty());
  EXPECT_EQ(recording.strokes, 0);

  list.items[4].quad.corners[2].x += 3;
  drawInPart();
  EXPECT_TRUE(recording.redrew({100, 30}));
  EXPECT_EQ(recording.read().rgb, drawWhole().rgb);
}

// What stays still below what moves is drawn once, and a part drawn again starts from it, until something below
// changes; every frame comes out as if drawn whole.
TEST_F(DrawingInPart, StartsWhatIsDrawnAgainFromWhatStaysStillBelowIt) {
  list.items.push_back(plain({{20, 20}, {50, 50}}, rgb(0x00ffff, 0.7F)));
  int unlike = 0;
  const auto play = [&](float seconds, auto change) {
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      list.items.back().quad.corners[2].x = 50.F + static_cast<float>(frame % 5);
      change(frame);
      drawInPart();
      unlike += recording.read().rgb != drawWhole().rgb;
    }
  };
  const auto stillBelow = [](int) {};
  play(3, stillBelow);
  EXPECT_EQ(recording.underlays, 1);
  EXPECT_GT(recording.restored, 0);

  const int restored = recording.restored;
  play(1.F / kFramesPerSecond, [&](int) { list.items[1].quad.corners[2].y += 1; });
  EXPECT_EQ(recording.restored, restored);
  play(0.5F, [&](int frame) { list.items[2].color.a = frame % 2 ? 0.8F : 0.6F; });
  play(3, stillBelow);
  // Once the while since the last has passed, with only the ground still in it, and once more when all but the top
  // has been still for as long again.
  EXPECT_EQ(recording.underlays, 3);
  EXPECT_GT(recording.restored, restored);
  EXPECT_EQ(unlike, 0);
}

// Drawn in order, what a later patch paints over with an opaque colour is left out, pixel by pixel, and the frame comes
// out as if each were drawn in turn: pictures with soft edges and holes, opaque ones and plain colours, upright and
// turned, enlarged and shrunk, tinted, see-through, clipped, and over a part of the frame.
TEST(DrawingInOrder, LeavesOutWhatLaterPatchesHideAndComesOutAsIfEachWereDrawnInTurn) {
  CpuRasterizer inTurn;
  CpuRasterizer inOrder;
  Bitmap disc{.width = 23, .height = 19};
  disc.pixels.resize(static_cast<std::size_t>(disc.pitch()) * disc.height);
  for (int y = 0; y < disc.height; ++y) {
    for (int x = 0; x < disc.width; ++x) {
      const float distance = std::hypot(static_cast<float>(x) - 11.F, static_cast<float>(y) - 9.F);
      const bool hole = std::abs(x - 11) + std::abs(y - 9) < 2;
      const auto alpha = static_cast<std::uint8_t>(hole ? 0 : std::clamp((10.F - distance) * 128.F, 0.F, 255.F));
      const std::array<std::uint8_t, 4> texel{static_cast<std::uint8_t>(alpha * x / 23),
                                              static_cast<std::uint8_t>(alpha * y / 19), alpha, alpha};
      std::ranges::copy(texel, disc.pixels.begin() + y * disc.pitch() + x * Bitmap::kChannels);
    }
  }
  Bitmap tile{.width = 9, .height = 7};
  for (int i = 0; i < tile.width * tile.height; ++i) {
    tile.pixels.insert(tile.pixels.end(),
                       {static_cast<std::uint8_t>(i * 5), 90, static_cast<std::uint8_t>(i * 3), 255});
  }
  const std::array textures{inTurn.upload(disc), inTurn.upload(tile),
                            inTurn.upload({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}})};
  ASSERT_TRUE(textures[1]->opaque);

  Random random(7);
  std::vector<Patch> patches;
  std::vector<Step> steps;
  for (int i = 0; i < 300; ++i) {
    const Texture* texture = textures[random.below(3)].get();
    const Vec2 at{random.between(-10, 130), random.between(-10, 90)};
    const Vec2 size = Vec2{static_cast<float>(texture->width), static_cast<float>(texture->height)} *
                      (random.below(3) == 0 ? 1.F : random.between(0.4F, 3));
    const float turn = random.below(4) == 0 ? random.between(-1, 1) : 0;
    const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * size.x;
    const Vec2 down = Vec2{-std::sin(turn), std::cos(turn)} * size.y;
    const std::array<Color, 4> tints{rgb(0xffffff), rgb(0xffffff), rgb(0xffc080), rgb(0xffffff, 0.6F)};
    patches.push_back(
        {{at, at + across, at + across + down, at + down}, texture, {{0, 0}, {1, 1}}, tints[random.below(4)]});
  }
  for (const Patch& patch : patches) {
    steps.push_back({&patch, random.below(5) == 0 ? Rect{{20.5F, 10}, {90, 70.5F}} : kWhole});
  }
  // More strokes than the note of each pixel can number are drawn in runs of as many, over a small part to be quick:
  // the see-through ones that end the list must not pass for hidden by the opaque ones before them.
  std::vector<Step> many;
  while (many.size() < 65'000) many.insert(many.end(), steps.begin(), steps.end());
  while (many.size() < 66'000) {
    std::ranges::copy_if(steps, std::back_inserter(many), [](const Step& step) { return step.patch->color.a < 1; });
  }
  for (const auto& [area, all] :
       {std::pair{kWhole, &steps}, {Rect{{31, 17}, {77, 64}}, &steps}, {Rect{{40, 30}, {52, 41}}, &many}}) {
    SCOPED_TRACE(area.min.x);
    for (CpuRasterizer* pixels : {&inTurn, &inOrder}) {
      pixels->begin(kScreen.x, kScreen.y, rgb(0x204060));
      pixels->clear(area, rgb(0x204060));
    }
    for (const Step& step : *all) inTurn.draw(*step.patch, step.clip.cutTo(area));
    inOrder.drawInOrder(area, *all);
    EXPECT_EQ(inOrder.read().rgb, inTurn.read().rgb);
  }
}

// The window is sent only what was drawn since the last frame, and all of it once its pixels are replaced.
TEST_F(DrawingInPart, ShowsInTheWindowWhatWasDrawnAndAllOfANewSurface) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Without this the window surface may be backed by a graphics library that it loads and lets go of.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Subsystem video(SDL_INIT_VIDEO);
  const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
      SDL_CreateWindow("", 0, 0, kScreen.x, kScreen.y, 0), SDL_DestroyWindow);
  ASSERT_TRUE(window) << SDL_GetError();
  CpuRasterizer pixels(window.get());
  Renderer shown(pixels);
  shown.pictures().keepOnly({icon});
  const auto screen = [&] {
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    ScreenShot shot{surface->w, surface->h};
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    SDL_ConvertPixels(shot.width, shot.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGB24, shot.rgb.data(), shot.width * 3);
    return shot;
  };
  const auto blank = [&] {
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    SDL_FillRect(surface, nullptr, 0);
  };
  const auto pixelOf = [](const ScreenShot& shot, int x, int y) {
    const auto* rgb = &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3];
    return unsigned{rgb[0]} << 16 | unsigned{rgb[1]} << 8 | rgb[2];
  };

  shown.draw(list, kScreen);
  pixels.present();
  EXPECT_EQ(screen().rgb, pixels.read().rgb);

  // Only the square that moved is sent again; the rest of the window keeps what it had.
  blank();
  list.items[1].quad.corners[2].x += 3;
  shown.draw(list, kScreen);
  pixels.present();
  const ScreenShot partly = screen();
  const ScreenShot drawn = pixels.read();
  EXPECT_EQ(pixelOf(partly, 15, 15), pixelOf(drawn, 15, 15));
  EXPECT_EQ(pixelOf(partly, 180, 80), kBlack);

  // Nothing changed, nothing is sent.
  blank();
  shown.draw(list, kScreen);
  pixels.present();
  EXPECT_THAT(screen().rgb, Each(0));

  // A resized window has new pixels, which are given the whole frame.
  SDL_SetWindowSize(window.get(), kScreen.x + 20, kScreen.y);
  shown.draw(list, kScreen);
  pixels.present();
  EXPECT_EQ(pixelOf(screen(), 180, 80), pixelOf(drawn, 180, 80));
}

// Where a picture's rows begin and end is found by multiplying in place of dividing; it must round as dividing does,
// on both sides of nothing, at exact multiples and beyond 32 bits.
TEST(CeilDivider, RoundsUpAsDividingDoes) {
  constexpr std::int64_t kLarge = std::int64_t{1} << 40;
  for (const std::int64_t by : {1L, 2L, 3L, 255L, 256L, 257L, 65'536L, 91'234L, 2'147'483'647L, kLarge}) {
    const raster::CeilDivider divide(by);
    for (const std::int64_t a : {0L, 1L, -1L, by - 1, by, by + 1, -by, -by - 1, 7 * by, 7 * by + 1, -7 * by - 1,
                                 2'147'483'647L, -2'147'483'648L, 2'147'483'648L, -kLarge - 5, kLarge + 5}) {
      EXPECT_EQ(divide(a), raster::ceilDiv(a, by)) << a << " / " << by;
    }
  }
  Random random(7);
  for (int i = 0; i < 10'000; ++i) {
    const auto by = static_cast<std::int64_t>(random.between(1.F, 5e5F));
    const auto a = static_cast<std::int64_t>(random.between(-3e7F, 3e7F));
    EXPECT_EQ(raster::CeilDivider(by)(a), raster::ceilDiv(a, by)) << a << " / " << by;
  }
}

// Rows of noise, and rows that begin or end with runs of one colour, or are one colour whole, each of a length of its
// own: the file keeps only what lies between the runs, and the rows above and below differ in where that is.
TEST(Bitmap, SurvivesItsFileUnlessThatIsCutShort) {
  constexpr int kWidth = 9;
  constexpr int kHeight = 8;
  Bitmap bitmap{.width = kWidth, .height = kHeight};
  Random random(1);
  constexpr std::array<std::pair<int, int>, kHeight> kRuns{
      {{0, 0}, {3, 0}, {0, 4}, {2, 5}, {9, 0}, {0, 0}, {8, 0}, {1, 7}}};
  for (const auto& [left, right] : kRuns) {
    const std::array<std::uint8_t, 4> edge{0, 0, 0, 0};
    const std::array<std::uint8_t, 4> other{10, 20, 30, 200};
    for (int x = 0; x < kWidth; ++x) {
      for (int channel = 0; channel < Bitmap::kChannels; ++channel) {
        bitmap.pixels.push_back(x < left              ? edge[channel]
                                : x >= kWidth - right ? other[channel]
                                                      : static_cast<std::uint8_t>(random.below(256)));
      }
    }
  }
  const auto file = encodeBitmap(bitmap);
  EXPECT_EQ(decodeBitmap(file).value().pixels, bitmap.pixels);
  const TrimmedBitmap trimmed = decodeTrimmed(file).value();
  EXPECT_EQ(expand(trim(bitmap)).pixels, bitmap.pixels);
  EXPECT_EQ(trimmed.size, trim(bitmap).size);
  // A row of one colour keeps one texel and its two ends.
  EXPECT_EQ(trimmed.rows[4].first, trimmed.rows[4].last);
  for (std::size_t size = 0; size < file.size(); ++size) EXPECT_FALSE(decodeBitmap(std::span(file).first(size)));
}

}  // namespace
}  // namespace platform
