// uprush in a browser: mounts the saved data, builds the engine on the web backend and lets
// requestAnimationFrame drive one engine frame per screen refresh.
#include <emscripten/emscripten.h>

#include <chrono>
#include <memory>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebGlue.h"
#include "scenes/GameSetup.h"
#include "storage/Inventory.h"

namespace {
constexpr const char* kDataDir = "/data";     // on IndexedDB, see web/glue.js
constexpr const char* kAssetDir = "/assets";  // the preloaded asset package

std::unique_ptr<WebBackend> backend;
std::unique_ptr<Engine> engine;

// Time spent in engine frames since the last read, for the browser test's report.
double frameMsSum = 0, frameMsMax = 0;
int framesTimed = 0;

void RunFrame() {
  const double begin = emscripten_get_now();
  engine->Frame();
  const double ms = emscripten_get_now() - begin;
  frameMsSum += ms;
  frameMsMax = ms > frameMsMax ? ms : frameMsMax;
  ++framesTimed;
  if (!engine->quitRequested()) return;
  // A page cannot close itself: the game stops and its data is written out.
  engine->Quit();
  emscripten_cancel_main_loop();
  uprush_web_sync_data();
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void uprush_web_start() {
  FileSystem::SetPersistentDataPath(kDataDir);
  Resources::SetRoot(kAssetDir);
  Random::InitState(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  backend = std::make_unique<WebBackend>();
  engine = std::make_unique<Engine>(*backend);
  engine->LoadSceneNow(GameSetup::RegisterScenes());
  // 0 frames per second: paced by requestAnimationFrame.
  emscripten_set_main_loop(&RunFrame, 0, 0);
}

// Runs one frame at once. A hidden page gets no animation frames, so the page calls this
// when it is hidden: the game hears of the pause (and can save) now, not on return.
EMSCRIPTEN_KEEPALIVE void uprush_web_run_frame_now() {
  if (engine && !engine->quitRequested()) RunFrame();
}

// Hooks for the browser test: the saved gold and a preference, written and read back
// through the game's own save files.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_set_gold(int gold) {
  Inventory& inv = Inventory::Instance();
  inv.SetCoin(gold);
  return inv.SaveInventory() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int uprush_web_test_gold() {
  return Inventory::Instance().GetCoin();
}
EMSCRIPTEN_KEEPALIVE int uprush_web_test_set_pref(const char* key, int value) {
  PlayerPrefs::SetInt(key, value);
  return PlayerPrefs::Save() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int uprush_web_test_pref(const char* key) {
  return PlayerPrefs::GetInt(key);
}
// Where finger 0 last was, in reference pixels with y up (axis 0 = x, 1 = y).
EMSCRIPTEN_KEEPALIVE float uprush_web_test_touch(int axis) {
  const Vector2 p = Input::mousePosition();
  return axis == 0 ? p.x : p.y;
}
EMSCRIPTEN_KEEPALIVE int uprush_web_test_events(int type) {
  return backend ? backend->eventCount(static_cast<InputEvent::Type>(type)) : 0;
}
// Stops the game loop and draws a fixed picture that uses every kind of drawing (texture,
// tint, alpha, rotation, flips, flat rectangles, Korean text in both weights and alignments);
// `resume` starts the loop again.
EMSCRIPTEN_KEEPALIVE void uprush_web_test_draw_sample(int resume) {
  if (resume != 0) {
    emscripten_resume_main_loop();
    return;
  }
  emscripten_pause_main_loop();
  static DrawList sample;
  sample.Clear();
  const auto quad = [](int texture, float x, float y, float w, float h, float angle, Color c, bool fx, bool fy) {
    DrawCommand q;
    q.texture = texture;
    q.x = x, q.y = y, q.w = w, q.h = h, q.angle = angle, q.color = c, q.flipX = fx, q.flipY = fy;
    sample.Add(q);
  };
  const auto text = [](std::string_view s, float y, float size, TextAlign align, bool bold, Color c) {
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = s, t.x = 540, t.y = y, t.w = 900, t.h = 200, t.fontSize = size, t.align = align, t.bold = bold,
    t.color = c;
    sample.Add(t);
  };
  quad(-1, 540, 960, 1080, 1920, 0, Color(0.15f, 0.2f, 0.3f), false, false);
  quad(-1, 540, 300, 900, 200, 0, Color(1, 1, 1, 0.15f), false, false);
  quad(-1, 300, 1500, 200, 200, 45, Color(0.9f, 0.3f, 0.2f), false, false);
  const Sprite* sprite = Resources::LoadSprite("Sprites/Player/run_0");
  if (sprite != nullptr) {
    const float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
    quad(sprite->texture, 200, 1000, w, h, 0, Color(), false, false);
    quad(sprite->texture, 440, 1000, w, h, 0, Color(1, 0.3f, 0.3f), true, false);
    quad(sprite->texture, 680, 1000, w, h, 30, Color(0.3f, 1, 0.3f, 0.5f), false, true);
    quad(sprite->texture, 900, 1000, w * 1.5f, h * 1.5f, -90, Color(0.4f, 0.6f, 1), false, false);
  }
  text("한글 글꼴 확인 123", 300, 72, TextAlign::MiddleCenter, false, Color(1, 1, 1));
  text("굵은 글씨, 왼쪽 위", 520, 56, TextAlign::UpperLeft, true, Color(1, 0.85f, 0.2f));
  text("오른쪽 아래 정렬, 긴 문장은 상자 너비에 맞춰 여러 줄로 나뉩니다", 700, 48, TextAlign::LowerRight, false,
       Color(0.6f, 1, 0.8f));
  backend->Present(sample);
}
// Whether the last frame drew a text containing `part`.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_shows_text(const char* part) {
  for (const DrawCommand& c : engine->lastFrame().commands())
    if (c.kind == DrawCommand::Kind::Text && c.text.find(part) != std::string_view::npos) return 1;
  return 0;
}
// Plays a sound of the assets through the backend; the voice id, or -1 when it is missing.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_play(const char* path, int loop) {
  const AudioClip* clip = Resources::LoadAudio(path);
  return clip != nullptr ? backend->PlayClip(clip->clip, loop != 0, 1.0f) : -1;
}
EMSCRIPTEN_KEEPALIVE float uprush_web_test_clip_length(const char* path) {
  const AudioClip* clip = Resources::LoadAudio(path);
  return clip != nullptr ? clip->length : -1.0f;
}
// 0 asks whether the voice plays, 1 stops it, 2 pauses it, 3 lets it go on.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_voice(int voice, int op) {
  if (op == 1) backend->StopVoice(voice);
  if (op == 2 || op == 3) backend->PauseVoice(voice, op == 2);
  return backend->VoicePlaying(voice) ? 1 : 0;
}
// Draws one heavy frame (many turned, tinted sprites and texts) and returns how many
// milliseconds the backend took; the game loop should be paused around it.
EMSCRIPTEN_KEEPALIVE double uprush_web_test_draw_heavy(int sprites) {
  static DrawList heavy;
  heavy.Clear();
  const Sprite* sprite = Resources::LoadSprite("Sprites/Player/run_0");
  for (int i = 0; i < sprites; ++i) {
    DrawCommand q;
    q.texture = sprite != nullptr ? sprite->texture : -1;
    q.x = static_cast<float>((i * 97) % 1080);
    q.y = static_cast<float>((i * 193) % 1920);
    q.w = q.h = 120;
    q.angle = static_cast<float>(i % 4 == 0 ? i % 360 : 0);
    q.color = i % 3 == 0 ? Color(1, 0.5f, 0.5f, 0.8f) : Color();
    q.flipX = i % 2 == 0;
    heavy.Add(q);
  }
  for (int i = 0; i < 20; ++i) {
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = "점수 12345";
    t.x = 540, t.y = 90.0f * static_cast<float>(i) + 60, t.w = 800, t.h = 80, t.fontSize = 48;
    heavy.Add(t);
  }
  const double begin = emscripten_get_now();
  backend->Present(heavy);
  return emscripten_get_now() - begin;
}
// Mean (which = 0) or longest (1) engine frame in milliseconds since the last reset (2).
EMSCRIPTEN_KEEPALIVE double uprush_web_test_frame_ms(int which) {
  if (which == 0) return framesTimed > 0 ? frameMsSum / framesTimed : 0.0;
  if (which == 1) return frameMsMax;
  frameMsSum = frameMsMax = 0;
  framesTimed = 0;
  return 0.0;
}
}

int main() {
  uprush_web_mount_data(kDataDir);
  return 0;
}
