// The window's texture store on a software renderer drawing into a plain surface: what it
// keeps of a quad wider than the window, and that copies no draw uses are let go and made
// again when a draw comes back for them.
#if defined(UPRUSH_TEST_SDL)
#include "platform/sdl/SdlTextureStore.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;

constexpr int kPictureW = 1080, kPictureH = 1000;
// A floor tile in a 540 x 960 window: the world draws it at 1296 x 1200, centred, so the
// window shows its columns 378..918.
constexpr float kScale = 0.5f, kDrawnW = 1296, kDrawnH = 1200, kShownLeft = 378, kShownRight = 918;

class SdlTextureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("uprush-store-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Opaque, with a colour that changes along both axes so a shifted copy shows.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < kPictureH; ++y)
      for (int x = 0; x < kPictureW; ++x)
        px[y * (s->pitch / 4) + x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 3), static_cast<Uint8>(x ^ y), 255);
    ASSERT_EQ(IMG_SavePNG(s, file().c_str()), 0);
    SDL_FreeSurface(s);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    store_.Open(renderer_);
    store_.BeginFrame(kScale, kScale, now_);
  }
  void TearDown() override {
    store_.Close();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
    fs::remove_all(dir_);
  }
  std::string file() const { return (dir_ / "tile.png").string(); }

  // One frame: begin, one draw of the tile as the world draws it, present's bookkeeping.
  SdlTextureStore::Choice Frame(int id) {
    store_.BeginFrame(kScale, kScale, now_);
    SdlTextureStore::Choice pick;
    EXPECT_TRUE(store_.Choose(id, 0, 0, kPictureW, kPictureH, kDrawnW, kDrawnH, pick, kShownLeft, kShownRight));
    store_.Refresh(now_);
    now_ += 1.0 / 60;
    return pick;
  }
  void AwaitDecoder() {
    for (int i = 0; i < 2000 && store_.usage().decoding > 0; ++i) SDL_Delay(5);
    ASSERT_EQ(store_.usage().decoding, 0u);
  }

  fs::path dir_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlTextureStore store_;
  double now_ = 0;
};

TEST_F(SdlTextureStoreTest, AQuadWiderThanTheWindowKeepsOnlyTheColumnsShown) {
  const TextureInfo info = store_.Load(file());
  ASSERT_GE(info.id, 0);
  for (int i = 0; i < 8; ++i) Frame(info.id);
  AwaitDecoder();
  const SdlTextureStore::Choice pick = Frame(info.id);
  int w = 0, h = 0;
  ASSERT_NE(pick.texture, nullptr);
  ASSERT_EQ(SDL_QueryTexture(pick.texture, nullptr, nullptr, &w, &h), 0);
  // The copy: the drawn height, the shown columns and a margin, far less than the whole quad.
  EXPECT_EQ(h, static_cast<int>(kDrawnH));
  EXPECT_LT(w, 700);
  EXPECT_EQ(pick.width, static_cast<float>(w));
  EXPECT_EQ(store_.usage().sizedPixels, static_cast<long>(w) * h);
  // Drawn where those columns of the whole quad would be.
  const float left = kDrawnW * 0.5f + pick.shiftX - pick.width * 0.5f;
  EXPECT_LE(left, kShownLeft);
  EXPECT_GE(left + pick.width, kShownRight);
  EXPECT_EQ(left, std::floor(left));

  // Its pixels are those of the whole stretched picture at the same columns.
  SdlImageDecoder::Job whole;
  whole.file = file();
  whole.fit = false;
  whole.sizedWidth = static_cast<int>(kDrawnW);
  whole.sizedHeight = static_cast<int>(kDrawnH);
  SdlImageDecoder::Result expected = SdlImageDecoder::Run(whole);
  ASSERT_NE(expected.sized, nullptr);
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  ASSERT_NE(target, nullptr);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(pick.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, pick.texture, nullptr, nullptr);
  std::vector<Uint32> got(static_cast<size_t>(w) * h);
  ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, got.data(), w * 4), 0);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyTexture(target);
  // Compared over the columns the window shows (the filter may differ at the copy's own edges),
  // allowing for the filter's rounding in fixed point.
  int differing = 0;
  const auto* want = static_cast<const Uint32*>(expected.sized->pixels);
  const int x0 = static_cast<int>(left);
  for (int y = 0; y < h; y += 7)
    for (int x = static_cast<int>(kShownLeft) - x0; x < static_cast<int>(kShownRight) - x0; ++x) {
      const Uint32 a = got[static_cast<size_t>(y) * w + x], b = want[y * (expected.sized->pitch / 4) + x0 + x];
      for (int k = 0; k < 32; k += 8) {
        const int d = std::abs(static_cast<int>((a >> k) & 255) - static_cast<int>((b >> k) & 255));
        differing += d > 2;
      }
    }
  EXPECT_EQ(differing, 0);
  expected.Free();
}

TEST_F(SdlTextureStoreTest, CopiesNoDrawUsesAreFreedAndMadeAgainWhenDrawn) {
  const TextureInfo info = store_.Load(file());
  ASSERT_GE(info.id, 0);
  // Drawn once at the window's scale: the shrunk copy serves.
  store_.BeginFrame(kScale, kScale, now_);
  SdlTextureStore::Choice pick;
  ASSERT_TRUE(store_.Choose(info.id, 0, 0, kPictureW, kPictureH, kPictureW * kScale, kPictureH * kScale, pick));
  ASSERT_NE(pick.texture, nullptr);
  store_.Refresh(now_);
  EXPECT_EQ(store_.usage().fittedPixels, static_cast<long>(kPictureW * kScale) * static_cast<long>(kPictureH * kScale));
  // A long stretch of frames that do not draw it lets every copy go.
  for (int i = 0; i < 1200; ++i) {
    store_.BeginFrame(kScale, kScale, now_);
    store_.Refresh(now_);
  }
  const SdlTextureStore::Usage idle = store_.usage();
  EXPECT_EQ(idle.fittedPixels + idle.fullPixels + idle.sizedPixels, 0);
  // The next draw finds the picture again.
  store_.BeginFrame(kScale, kScale, now_);
  ASSERT_TRUE(store_.Choose(info.id, 0, 0, kPictureW, kPictureH, kPictureW * kScale, kPictureH * kScale, pick));
  EXPECT_NE(pick.texture, nullptr);
  EXPECT_GT(store_.usage().fittedPixels, 0);
}
}  // namespace
#endif
