// The window's picture decoder: what one job hands back, and that every job asked for comes
// back exactly once whether a worker or the waiting main thread does it.
#if defined(UPRUSH_TEST_SDL)
#include "platform/sdl/SdlImageDecoder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

class SdlImageDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("uprush-decoder-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // 4 x 2: an opaque red pixel beside a clear black one on the top row, the rest opaque.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < 8; ++i) px[i] = SDL_MapRGBA(s->format, 0, 0, 255, 255);
    px[0] = SDL_MapRGBA(s->format, 255, 0, 0, 255);
    px[1] = SDL_MapRGBA(s->format, 0, 0, 0, 0);
    ASSERT_EQ(IMG_SavePNG(s, Path("clear.png").c_str()), 0);
    px[1] = SDL_MapRGBA(s->format, 0, 255, 0, 255);
    ASSERT_EQ(IMG_SavePNG(s, Path("opaque.png").c_str()), 0);
    SDL_FreeSurface(s);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  SdlImageDecoder::Job JobOf(const char* name, float scale) const {
    SdlImageDecoder::Job job;
    job.file = Path(name);
    job.scaleX = job.scaleY = scale;
    return job;
  }

  fs::path dir_;
};

Uint8 AlphaAt(SDL_Surface* s, int x, int y, Uint8* rgb) {
  Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 a = 0;
  SDL_GetRGBA(p, s->format, &rgb[0], &rgb[1], &rgb[2], &a);
  return a;
}

TEST_F(SdlImageDecoderTest, OneJobHandsBackTheCopiesItAskedFor) {
  struct Case {
    const char* name;
    float scale;
    bool keepFull;
    int sizedW, sizedH;
    bool wantFull, wantFitted, wantSized, opaque;
  } cases[] = {
      {"clear.png", 0.5f, false, 0, 0, false, true, false, false},  // shrunk copy only
      {"clear.png", 1.0f, false, 0, 0, true, false, false, false},  // not smaller: the whole picture
      {"opaque.png", 0.5f, true, 0, 0, true, true, false, true},    // both when asked
      {"opaque.png", 0.5f, false, 8, 4, false, true, true, true},   // and a stretched copy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.scale));
    SdlImageDecoder::Job job = JobOf(c.name, c.scale);
    job.keepFull = c.keepFull;
    job.sizedWidth = c.sizedW;
    job.sizedHeight = c.sizedH;
    SdlImageDecoder::Result r = SdlImageDecoder::Run(job);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.width, 4);
    EXPECT_EQ(r.height, 2);
    EXPECT_EQ(r.opaque, c.opaque);
    EXPECT_EQ(r.full != nullptr, c.wantFull);
    EXPECT_EQ(r.fitted != nullptr, c.wantFitted);
    EXPECT_EQ(r.sized != nullptr, c.wantSized);
    if (r.fitted != nullptr) {
      EXPECT_EQ(r.fitted->w, 2);
      EXPECT_EQ(r.fitted->h, 1);
    }
    if (r.sized != nullptr) {
      EXPECT_EQ(r.sized->w, 8);
      EXPECT_EQ(r.sized->h, 4);
    }
    r.Free();
  }
}

TEST_F(SdlImageDecoderTest, ClearPixelsTakeTheColourOfAVisibleNeighbour) {
  SdlImageDecoder::Result r = SdlImageDecoder::Run(JobOf("clear.png", 1.0f));
  ASSERT_TRUE(r.ok);
  ASSERT_NE(r.full, nullptr);
  ASSERT_EQ(SDL_LockSurface(r.full), 0);
  Uint8 rgb[3];
  EXPECT_EQ(AlphaAt(r.full, 1, 0, rgb), 0);  // still clear, but coloured like a neighbour (red
  const bool red = rgb[0] == 255 && rgb[1] == 0 && rgb[2] == 0;  // left, blue right and below),
  const bool blue = rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 255;  // not left black
  EXPECT_TRUE(red || blue) << int(rgb[0]) << "," << int(rgb[1]) << "," << int(rgb[2]);
  SDL_UnlockSurface(r.full);
  r.Free();
}

TEST_F(SdlImageDecoderTest, AnUnreadableFileIsReportedNotHandedBack) {
  for (const char* name : {"missing.png", "broken.png"}) {
    if (std::string(name) == "broken.png") {
      FILE* f = std::fopen(Path(name).c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fputs("\x89PNG\r\n\x1a\n not really", f);
      std::fclose(f);
    }
    SdlImageDecoder::Result r = SdlImageDecoder::Run(JobOf(name, 0.5f));
    EXPECT_FALSE(r.ok) << name;
    EXPECT_EQ(r.full, nullptr);
    EXPECT_EQ(r.fitted, nullptr);
  }
}

// Every job comes back once: through TakeReady for some, through Wait (finished, running or
// still queued, in which case the waiting thread does it) for the others.
TEST_F(SdlImageDecoderTest, EveryJobComesBackExactlyOnceWhoeverDecodesIt) {
  for (int threads : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(threads) + " worker threads");
    SdlImageDecoder decoder;
    decoder.Start(threads);
    constexpr int kJobs = 60;
    for (int id = 0; id < kJobs; ++id) {
      SdlImageDecoder::Job job = JobOf(id % 2 ? "clear.png" : "opaque.png", 0.5f);
      job.id = id;
      decoder.Submit(job);
    }
    std::multiset<int> seen;
    SdlImageDecoder::Result r;
    // The last jobs are waited for first, most likely before any worker reached them.
    for (int id = kJobs - 1; id >= kJobs / 2; --id) {
      ASSERT_TRUE(decoder.Wait(id, r));
      EXPECT_EQ(r.id, id);
      EXPECT_TRUE(r.ok);
      seen.insert(r.id);
      r.Free();
    }
    while (seen.size() < static_cast<size_t>(kJobs)) {
      if (decoder.TakeReady(r)) {
        seen.insert(r.id);
        r.Free();
      } else if (threads == 0) {
        // Nobody works in the background: the rest must be waited for.
        for (int id = 0; id < kJobs / 2; ++id)
          if (decoder.Wait(id, r)) {
            seen.insert(r.id);
            r.Free();
          }
      } else {
        SDL_Delay(1);
      }
    }
    for (int id = 0; id < kJobs; ++id) EXPECT_EQ(seen.count(id), 1u) << "job " << id;
    EXPECT_FALSE(decoder.Wait(kJobs + 5, r)) << "a job never asked for";
    EXPECT_EQ(decoder.pending(), 0u);
    EXPECT_FALSE(decoder.TakeReady(r));
  }
}

TEST_F(SdlImageDecoderTest, StoppingDropsWhatIsQueuedAndReady) {
  SdlImageDecoder decoder;
  decoder.Start(1);
  for (int id = 0; id < 20; ++id) {
    SdlImageDecoder::Job job = JobOf("opaque.png", 0.5f);
    job.id = id;
    decoder.Submit(job);
  }
  decoder.Stop();  // the sanitizer build checks nothing leaks
  SdlImageDecoder::Result r;
  EXPECT_FALSE(decoder.TakeReady(r));
  EXPECT_EQ(decoder.pending(), 0u);
}
}  // namespace
#endif
