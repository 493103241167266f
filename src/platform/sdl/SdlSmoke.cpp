// A throwaway driver for trying the SDL backend by hand: draws a few hundred sprites and
// a few dozen labels, times Present, saves screenshots and checks input mapping and
// sound ids. Only built with -DUPRUSH_SDL_SMOKE (the game has its own main), by hand, from
// the top folder after a normal build (one command line):
//   g++ -std=c++20 -O2 -DUPRUSH_SDL_SMOKE -Isrc $(pkg-config --cflags sdl2 SDL2_image SDL2_ttf SDL2_mixer)
//       src/platform/sdl/*.cpp build/libuprush_core.a $(pkg-config --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer)
//       -o /tmp/uprush_smoke
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" /tmp/uprush_smoke [width height]
// SDL_RENDER_VSYNC=0 measures drawing alone; SMOKE_SPRITES / SMOKE_LABELS change the load,
// SMOKE_ENGINE=1 runs the real frame loop, SMOKE_CLIPS="a.ogg b.wav" prints clip lengths.
#ifdef UPRUSH_SDL_SMOKE
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "platform/sdl/SdlBackend.h"

// Allocation counters: C++ new anywhere, and SDL's own allocations.
std::atomic<long> gNews{0}, gSdlAllocs{0};
// Replaces the program-wide allocator, so the default array and nothrow forms, which forward here,
// are counted as well. A zero-byte request asks malloc for 1 byte, because malloc(0) may return
// null and that would be taken for a failure.
void* operator new(size_t n) {
  ++gNews;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
// Both forms must pair with the malloc above; the sized one is replaced too, since the compiler
// may pick either.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {
// These four are installed together in main, so a block SDL takes from one can be resized or
// released by another. Frees are not counted: the figures are requests made, not memory held.
void* CountMalloc(size_t n) { ++gSdlAllocs; return std::malloc(n); }
void* CountCalloc(size_t n, size_t m) { ++gSdlAllocs; return std::calloc(n, m); }
void* CountRealloc(void* p, size_t n) { ++gSdlAllocs; return std::realloc(p, n); }
void CountFree(void* p) { std::free(p); }

int kSprites = 300;  // SMOKE_SPRITES overrides
constexpr int kLabels = 40;
// May not exceed kLabels, the length of the label vector BuildFrame indexes; main clamps the
// override.
int kShownLabels = 40;  // SMOKE_LABELS overrides
constexpr int kFrames = 600;

// A round badge with a darker ring, so rotation, flips and tint are visible.
std::string MakeBall(const char* file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Everything is decided on the squared distance from (32, 32). At x = 32, y = 2 gives 900,
      // which is not below 30 * 30, so the pixel is clear; y = 3 gives 841, opaque and in the dark
      // ring; y = 11 gives 441, below 22 * 22, and is white.
      const int dx = x - 32, dy = y - 32, d2 = dx * dx + dy * dy;
      Uint8 a = d2 < 30 * 30 ? 255 : 0;
      Uint8 v = d2 < 22 * 22 ? 255 : 120;
      if (x > 40 && y < 24 && a) v = 40;  // a notch in the upper right
      // Indexing by y * 64 relies on rows without padding: 64 pixels of 4 bytes make a pitch of
      // 256.
      px[y * 64 + x] = SDL_MapRGBA(s->format, v, v, v, a);
    }
  IMG_SavePNG(s, file);
  SDL_FreeSurface(s);
  return file;
}

// Writes a mono 16-bit square wave of half a second and returns the path, so the call can stand
// directly inside LoadClip.
std::string MakeWav(const char* file) {
  SDL_AudioSpec audioFormat{};
  const int rate = 22050, n = rate / 2;
  std::vector<Sint16> pcm(static_cast<size_t>(n));
  // The sign flips every 50 samples, so one period is 100 samples: 22050 / 100 is a tone of about
  // 220 Hz.
  for (int i = 0; i < n; ++i) pcm[static_cast<size_t>(i)] = static_cast<Sint16>((i / 50 % 2) ? 3000 : -3000);
  FILE* f = std::fopen(file, "wb");
  // The RIFF size counts what follows its own field: 4 bytes of WAVE, 24 of the format chunk and 8
  // of the data header make 36, plus the samples. Here n is 11025, so data is 22050 and riff
  // 22086.
  const Uint32 data = static_cast<Uint32>(n * 2), riff = 36 + data, fmt = 16, byteRate = rate * 2;
  const Uint16 pcmTag = 1, ch = 1, align = 2, bits = 16;
  const Uint32 urate = rate;
  // The order and width of these writes are the header layout itself. Numbers go out in the
  // machine's byte order, which is what WAV expects on a little-endian host.
  std::fwrite("RIFF", 1, 4, f); std::fwrite(&riff, 4, 1, f); std::fwrite("WAVEfmt ", 1, 8, f);
  std::fwrite(&fmt, 4, 1, f); std::fwrite(&pcmTag, 2, 1, f); std::fwrite(&ch, 2, 1, f);
  std::fwrite(&urate, 4, 1, f); std::fwrite(&byteRate, 4, 1, f); std::fwrite(&align, 2, 1, f);
  std::fwrite(&bits, 2, 1, f); std::fwrite("data", 1, 4, f); std::fwrite(&data, 4, 1, f);
  std::fwrite(pcm.data(), 2, pcm.size(), f);
  // Closing flushes the samples to disk before the caller opens the file.
  std::fclose(f);
  (void)audioFormat;
  return file;
}

// Refills the list with the same load each time, moved on by the frame number, so runs are
// comparable. It rewrites labels[0] and reads labels[1] even when fewer labels are shown, so the
// vector needs at least two entries and no fewer than kShownLabels.
void BuildFrame(DrawList& list, int texture, int frame, std::vector<std::string>& labels) {
  list.Clear();
  DrawCommand bg;
  bg.x = 540; bg.y = 960; bg.w = 1080; bg.h = 1920;
  bg.color = Color::Hex(0x203048);
  list.Add(bg);
  for (int i = 0; i < kSprites; ++i) {
    DrawCommand c;
    c.texture = texture;
    c.srcW = c.srcH = 64;
    // x runs from -50 to 1129 and then wraps, so sprites move 3 units a frame and cross both side
    // edges of the 1080-wide picture.
    c.x = static_cast<float>((i * 37 + frame * 3) % 1180) - 50;
    c.y = static_cast<float>((i * 61) % 1920);
    // Five sizes in turn: 48, 64, 80, 96 and 112.
    c.w = c.h = 48.0f + static_cast<float>(i % 5) * 16.0f;
    c.angle = i % 2 == 0 ? static_cast<float>(frame * 2 + i * 7) : 0.0f;  // half of them turn
    c.color = Color(0.5f + 0.5f * static_cast<float>(i % 3) / 2, 0.8f, 1.0f - 0.3f * static_cast<float>(i % 4) / 3, 0.9f);
    c.flipX = i % 7 == 0;
    list.Add(c);
  }
  DrawCommand bar;  // a rotated flat rectangle
  bar.x = 540; bar.y = 300; bar.w = 600; bar.h = 40; bar.angle = 15;
  bar.color = Color(1, 0.4f, 0.2f, 0.8f);
  list.Add(bar);
  // The integer division comes first, so the number moves in steps: frames 30 to 59 give 10, frame
  // 60 gives 20.
  labels[0] = std::to_string(frame / 30 * 10) + "m 돌파!";  // changes every half second
  for (int i = 0; i < kShownLabels; ++i) {
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = labels[static_cast<size_t>(i)];
    t.x = 540;
    t.y = 120.0f + static_cast<float>(i) * 44.0f;
    t.w = 1000;
    t.h = 44;
    t.fontSize = i == 0 ? 64.0f : 36.0f;
    t.bold = i % 2 == 0;
    // Cycles through the enum values 3, 4 and 5, so it depends on the order in which TextAlign is
    // declared.
    t.align = static_cast<TextAlign>(3 + i % 3);
    t.color = i % 4 == 0 ? Color::Hex(0xffe040) : Color::white();
    list.Add(t);
  }
  DrawCommand box;  // a wrapped block in the lower part
  box.kind = DrawCommand::Kind::Text;
  box.text = labels[1];
  box.x = 540; box.y = 1900 - 110; box.w = 700; box.h = 220;
  box.fontSize = 40; box.align = TextAlign::LowerCenter;
  box.color = Color(0.7f, 1, 0.7f, 1);
  box.lineSpacing = 1.4f;
  list.Add(box);
}

// Sorts the caller's vector in place, so the time order is lost. It must hold at least one value,
// because the mean divides by the count and back() needs an element. With 590 samples the p50 is
// element 295 and the p95 element 560.
void Report(const char* what, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  std::printf("%s: frames %zu  mean %.3f ms  p50 %.3f  p95 %.3f  max %.3f\n", what, ms.size(), sum / static_cast<double>(ms.size()),
              ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());
}

// Sends a click through SDL's own queue and prints where the backend maps it. The point is taken
// inside the letterboxed picture, halfway across and a quarter down, so the bars of the current
// window size shift it.
void CheckMouse(SdlBackend& b) {
  int w = 0, h = 0;
  SDL_GetWindowSize(b.window(), &w, &h);
  const Letterbox box = Letterbox::Fit(w, h);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = box.x + box.width / 2;
  e.button.y = box.y + box.height / 4;
  SDL_PushEvent(&e);
  // SDL_PushEvent copies the event, so changing only the type releases the button at the same
  // point.
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  std::vector<InputEvent> out;
  b.PollEvents(out);
  for (const InputEvent& ev : out)
    if (ev.type == InputEvent::Type::Down || ev.type == InputEvent::Type::Up)
      std::printf("mouse %s at window (%d,%d) -> reference (%.1f, %.1f)\n", ev.type == InputEvent::Type::Down ? "down" : "up",
                  e.button.x, e.button.y, ev.x, ev.y);
}

// Indexed by the enum's value: the names must stay in the order of InputEvent::Type, with one for
// each value.
const char* NameOf(InputEvent::Type t) {
  static const char* const names[] = {"Down", "Move", "Up", "Back", "PauseApp", "ResumeApp", "Quit"};
  return names[static_cast<int>(t)];
}

// Fingers, keys and window events as a person would produce them, printed as the game sees them.
void CheckEvents(SdlBackend& b) {
  SDL_Event e{};
  // One event is reused, so fields not set again carry over: finger 78 goes down at the x of 0.5
  // given to finger 77, and finger 77 lifts where its motion ended.
  auto push = [&e](Uint32 type) { e.type = type; SDL_PushEvent(&e); };
  e.motion.x = 10;  // motion without a press is not a drag
  push(SDL_MOUSEMOTION);
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  push(SDL_FINGERDOWN);
  e.tfinger.fingerId = 78;
  e.tfinger.y = 0.25f;
  push(SDL_FINGERDOWN);
  e.tfinger.fingerId = 77;
  e.tfinger.y = 0.75f;
  push(SDL_FINGERMOTION);
  push(SDL_FINGERUP);
  // SDL_Event is a union, so it is cleared before another kind of event is built; otherwise bytes
  // of the finger event would be read as key fields.
  e = {};
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  push(SDL_KEYDOWN);
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  push(SDL_KEYDOWN);
  e.key.repeat = 1;  // held keys do not repeat Back
  push(SDL_KEYDOWN);
  e = {};
  // Losing focus and minimising both come before the return, and focus is gained twice, so the
  // printout shows how overlapping window events turn into PauseApp and ResumeApp.
  for (Uint8 w : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                  SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    e.window.event = w;
    push(SDL_WINDOWEVENT);
  }
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  push(SDL_WINDOWEVENT);
  push(SDL_QUIT);
  std::vector<InputEvent> out;
  b.PollEvents(out);
  for (const InputEvent& ev : out) std::printf("  %s finger %d (%.1f, %.1f)\n", NameOf(ev.type), ev.finger, ev.x, ev.y);
}

void CheckAudio(SdlBackend& b) {
  // The generated file holds 11025 samples at 22050 Hz, so the length printed next should be about
  // 0.5 s.
  const int clip = b.LoadClip(MakeWav("/tmp/uprush_smoke.wav"));
  std::printf("clip %d length %.3f s\n", clip, static_cast<double>(b.ClipLength(clip)));
  std::vector<int> voices;
  // Asks for many voices at once to see what the backend does under that load. Only the first one
  // loops; it is the one paused below and has to be stopped at the end.
  for (int i = 0; i < 40; ++i) voices.push_back(b.PlayClip(clip, i == 0, 0.5f));
  int playing = 0;
  for (int v : voices) playing += b.VoicePlaying(v) ? 1 : 0;
  std::printf("40 voices started, first ids %d %d, playing %d\n", voices[0], voices[1], playing);
  b.StopVoice(voices[1]);
  b.PauseVoice(voices[0], true);
  std::printf("after stop: voice1 playing %d, paused loop playing %d\n", b.VoicePlaying(voices[1]), b.VoicePlaying(voices[0]));
  // The old id of voice 1 is queried again after a new voice has started, which shows whether a
  // stale id is mistaken for the sound now playing.
  const int again = b.PlayClip(clip, false, 1);
  std::printf("reused channel: new voice %d playing %d, old voice1 playing %d\n", again, b.VoicePlaying(again),
              b.VoicePlaying(voices[1]));
  b.StopVoice(voices[0]);
}
// The real frame loop on this backend: a camera and two badges, the right one turned
// +45 degrees (counter-clockwise in the world, as the game means it).
int RunEngine(SdlBackend& b) {
  // The sprite renderers keep its address, so it is static and outlives the engine and its
  // objects.
  static Sprite ball;
  const TextureInfo tex = b.LoadTexture(MakeBall("/tmp/uprush_ball.png"));
  ball.texture = tex.id;
  ball.width = tex.width;
  ball.height = tex.height;
  Engine engine(b);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  for (int i = 0; i < 2; ++i) {
    GameObject* go = GameObject::Create(i == 0 ? "still" : "turned");
    go->transform().localPosition = Vector3(i == 0 ? -2.0f : 2.0f, 0);
    go->transform().localRotation = i == 0 ? 0.0f : 45.0f;
    go->transform().localScale = Vector3(4, 4, 1);
    go->AddComponent<SpriteRenderer>()->sprite = &ball;
  }
  std::vector<double> ms;
  for (int f = 0; f < 120 && !engine.quitRequested(); ++f) {
    const Uint64 t0 = SDL_GetPerformanceCounter();
    engine.Frame();
    ms.push_back(static_cast<double>(SDL_GetPerformanceCounter() - t0) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  Report("Engine frame", ms);
  std::printf("engine time %.3f s after %llu frames, screenshot %d\n", static_cast<double>(engine.time()),
              static_cast<unsigned long long>(engine.frameCount()), b.SaveScreenshot("/tmp/uprush_smoke_engine.png"));
  engine.Quit();
  return 0;
}
// More distinct labels than the cache holds, then none: the cache stays capped and empties.
int RunStress(SdlBackend& b) {
  std::vector<std::string> texts;
  // The 600 strings are distinct but share 13 characters (two syllables, the space and ten
  // digits), so an entry count by glyph comes out far lower than one by string.
  for (int i = 0; i < 600; ++i) texts.push_back("라벨 " + std::to_string(i));
  DrawList list;
  for (int f = 0; f < 20; ++f) {
    b.Now();
    list.Clear();
    for (int i = 0; i < 600; ++i) {
      DrawCommand t;
      t.kind = DrawCommand::Kind::Text;
      // The shift moves each text to another slot: in frame 1 slot 0 shows label 37. All 600
      // strings are still drawn in every frame.
      t.text = texts[static_cast<size_t>((i + f * 37) % 600)];
      t.x = static_cast<float>(100 + i % 8 * 120);
      t.y = static_cast<float>(40 + i / 8 * 24);
      t.w = 120;
      t.h = 24;
      t.fontSize = 20;
      list.Add(t);
    }
    b.Present(list);
  }
  std::printf("stress: %zu entries, %llu misses after 20 frames of 600 labels\n", b.textCache().size(),
              static_cast<unsigned long long>(b.textCache().misses()));
  list.Clear();
  const Uint64 until = SDL_GetTicks64() + 5000;
  // Keeps presenting the empty list instead of sleeping, so the backend's per-frame work goes on
  // during the 5 seconds.
  while (SDL_GetTicks64() < until) {
    b.Now();
    b.Present(list);
  }
  std::printf("stress: %zu entries after 5 s without text\n", b.textCache().size());
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const int w = argc > 1 ? std::atoi(argv[1]) : 0, h = argc > 2 ? std::atoi(argv[2]) : 0;
  if (const char* v = std::getenv("SMOKE_SPRITES")) kSprites = std::atoi(v);
  if (const char* v = std::getenv("SMOKE_LABELS")) kShownLabels = std::min(kLabels, std::atoi(v));
  // Must come before SDL allocates anything, or a block from its former allocator could be handed
  // to CountFree.
  SDL_SetMemoryFunctions(CountMalloc, CountCalloc, CountRealloc, CountFree);
  if (const char* root = std::getenv("SMOKE_ROOT")) Resources::SetRoot(root);
  SdlBackend b;
  std::string error;
  if (!b.Open(w, h, error)) {
    std::printf("open failed: %s\n", error.c_str());
    return 1;
  }
  std::printf("renderer %s, vsync %d\n", b.rendererName(), b.vsync());
  if (std::getenv("SMOKE_PACED") == nullptr) b.SetFrameLimit(0);  // measure drawing, not waiting
  // These modes exclude each other and end the program; when several are set the engine run wins,
  // then the stress run, then the clips.
  if (std::getenv("SMOKE_ENGINE") != nullptr) return RunEngine(b);
  if (std::getenv("SMOKE_STRESS") != nullptr) return RunStress(b);
  if (const char* clips = std::getenv("SMOKE_CLIPS")) {  // space-separated files: print their lengths
    std::string all = clips;
    // find gives npos after the last name, and min turns that into the end of the string. For
    // "a.ogg b.wav" (11 characters) the names end at 5 and 11, and the loop stops when at reaches
    // 12.
    for (size_t at = 0; at < all.size();) {
      const size_t end = std::min(all.find(' ', at), all.size());
      const std::string file = all.substr(at, end - at);
      const int clip = b.LoadClip(file);
      std::printf("%s: clip %d length %.3f s, voice %d\n", file.c_str(), clip, static_cast<double>(b.ClipLength(clip)),
                  b.PlayClip(clip, false, 1));
      at = end + 1;
    }
    return 0;
  }
  const TextureInfo tex = b.LoadTexture(MakeBall("/tmp/uprush_ball.png"));
  const TextureInfo missing = b.LoadTexture("/tmp/does-not-exist.png");
  std::printf("texture %d %dx%d, missing %d\n", tex.id, tex.width, tex.height, missing.id);
  // Sized by kLabels, not by the number shown, since BuildFrame uses the first two whatever
  // SMOKE_LABELS says.
  std::vector<std::string> labels(kLabels);
  labels[1] = "안녕하세요 아싸! 이 문장은 상자 너비에서 줄이 바뀌어야 합니다.\n새 줄도 지켜집니다.";
  const char* words[] = {"안녕하세요 아싸", "{0}m 돌파!", "최고 기록 812.4m", "골드 +120", "게임 시작", "스테이지 선택",
                         "일시 정지", "다시 하기", "피버 타임!", "보너스 알파벳"};
  // Starts at 2 because entry 0 is written by BuildFrame and entry 1 is the wrapped text. The
  // number keeps repeated words distinct: entries 2 and 12 share a phrase but not a label.
  for (int i = 2; i < kLabels; ++i) labels[static_cast<size_t>(i)] = std::string(words[i % 10]) + " " + std::to_string(i);
  DrawList list;
  std::vector<double> ms;
  ms.reserve(kFrames);
  std::vector<double> missMs;
  missMs.reserve(kFrames);
  std::vector<InputEvent> events;
  events.reserve(64);
  long quietFrames = 0, quietNews = 0, quietSdl = 0;
  for (int f = 0; f < kFrames; ++f) {
    events.clear();
    b.PollEvents(events);
    const double now = b.Now();
    BuildFrame(list, tex.id, f, labels);
    // Read after BuildFrame, so the allocations made for its strings and list are not charged to
    // Present.
    const long news0 = gNews, sdl0 = gSdlAllocs;
    const uint64_t misses0 = b.textCache().misses();
    const Uint64 t0 = SDL_GetPerformanceCounter();
    b.Present(list);
    const Uint64 t1 = SDL_GetPerformanceCounter();
    // The first 60 frames are left out as warm-up, and frames that rasterised text are left out so
    // the totals describe steady drawing only.
    if (f >= 60 && b.textCache().misses() == misses0) {
      ++quietFrames;
      quietNews += gNews - news0;
      quietSdl += gSdlAllocs - sdl0;
    }
    if (f >= 60 && b.textCache().misses() != misses0)
      missMs.push_back(static_cast<double>(t1 - t0) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
    if (f == 0)
      std::printf("first frame (all %llu labels rasterised): %.3f ms\n", static_cast<unsigned long long>(b.textCache().misses()),
                  static_cast<double>(t1 - t0) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
    // The first 10 frames are dropped from the timings, leaving 590 samples.
    if (f >= 10) ms.push_back(static_cast<double>(t1 - t0) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
    // Taken after both clock readings, so saving the picture does not enter any sample.
    if (f == kFrames - 1) std::printf("screenshot %d\n", b.SaveScreenshot("/tmp/uprush_smoke.png"));
    (void)now;
  }
  Report("Present", ms);
  // Stays empty when no frame from 60 on had to rasterise text, and Report cannot take an empty
  // vector.
  if (!missMs.empty()) Report("Present with a text miss", missMs);
  std::printf("screenshot into a missing folder: %d\n", b.SaveScreenshot("/nonexistent/dir/shot.png"));
  std::printf("frames without a text miss: %ld, C++ allocations in Present %ld, SDL allocations %ld\n", quietFrames,
              quietNews, quietSdl);
  std::printf("text cache: %zu entries, %llu misses\n", b.textCache().size(),
              static_cast<unsigned long long>(b.textCache().misses()));
  CheckMouse(b);
  // A wide window: bars left and right.
  SDL_SetWindowSize(b.window(), 900, 700);
  // Polling lets the resize reach the backend, and a few frames are drawn at the new size before
  // the window is read back.
  for (int f = 0; f < 5; ++f) {
    events.clear();
    b.PollEvents(events);
    b.Now();
    BuildFrame(list, tex.id, f, labels);
    b.Present(list);
  }
  {  // the whole window as presented, bars included (reads the buffer just shown)
    // Asks for the output size in pixels, which can differ from the window size on high-density
    // displays; the surface must match it and the pixel format passed to the read.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(b.renderer(), &ow, &oh);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGB888);
    SDL_RenderReadPixels(b.renderer(), nullptr, SDL_PIXELFORMAT_RGB888, s->pixels, s->pitch);
    IMG_SavePNG(s, "/tmp/uprush_smoke_window.png");
    SDL_FreeSurface(s);
  }
  int ww = 0, wh = 0;
  SDL_GetWindowSize(b.window(), &ww, &wh);
  std::printf("window now %dx%d, screenshot %d\n", ww, wh, b.SaveScreenshot("/tmp/uprush_smoke_wide.png"));
  CheckMouse(b);
  std::printf("events in the wide window:\n");
  CheckEvents(b);
  CheckAudio(b);
  return 0;
}
#endif
