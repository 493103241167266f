// The yardstick for the window's start-up and memory figures: the least an SDL2 program
// does to show one of our pictures. It opens a window of the game's default size with the
// same hints and renderer flags as the game's backend, decodes one PNG, draws it and
// presents, then (with --seconds) keeps presenting it at the display's pace.
//
//   uprush_bare_window [--image FILE] [--seconds S] [--window WxH]
//
// It prints one JSON line: the CLOCK_MONOTONIC time of the first present (milliseconds, to
// compare with the moment the measuring script started it), the frames shown, the longest
// wait between two presents (what the machine's load alone does to a frame loop) and the
// peak resident memory.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {
double MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Args {
  std::string image = UPRUSH_ASSET_DIR "/UISprite/Title/intro_bg.png";
  double seconds = 0;
  int width = 540, height = 960;
};

bool Parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (k == "--image") {
      a.image = v;
    } else if (k == "--seconds") {
      a.seconds = std::atof(v);
    } else if (k == "--window") {
      if (std::sscanf(v, "%dx%d", &a.width, &a.height) != 2) return false;
    } else {
      return false;
    }
  }
  return true;
}

void Draw(SDL_Renderer* r, SDL_Texture* t) {
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, t, nullptr, nullptr);
  SDL_RenderPresent(r);
}
}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!Parse(argc, argv, a)) {
    std::fprintf(stderr, "usage: %s [--image FILE] [--seconds S] [--window WxH]\n", argv[0]);
    return 2;
  }
  // The same choices as the game's window (SdlBackend::Open).
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a.width, a.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (w != nullptr && r == nullptr) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* t = r ? IMG_LoadTexture(r, a.image.c_str()) : nullptr;
  if (t == nullptr) {
    std::fprintf(stderr, "cannot show %s: %s\n", a.image.c_str(), SDL_GetError());
    return 1;
  }
  Draw(r, t);
  const double firstFrame = MonotonicMs();
  long frames = 1;
  double last = firstFrame, longestGap = 0;
  for (bool quit = false; !quit && last - firstFrame < a.seconds * 1000.0; ++frames) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) quit = quit || e.type == SDL_QUIT;
    SDL_Delay(16);
    Draw(r, t);
    const double now = MonotonicMs();
    if (now - last > longestGap) longestGap = now - last;
    last = now;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("{\"firstFrameClockMs\":%.3f,\"frames\":%ld,\"longestFrameGapMs\":%.3f,\"peakRssKiB\":%ld}\n",
              firstFrame, frames, longestGap, usage.ru_maxrss);
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
