#include "platform/web/WebTestHooks.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/web/WebBackend.h"
#include "scenes/GameSetup.h"

namespace {

DrawList sample;
std::string dump;

void AddQuad(int texture, float x, float y, float w, float h, float angle, Color c, bool flipX, bool flipY) {
  DrawCommand q;
  q.texture = texture;
  q.x = x;
  q.y = y;
  q.w = w;
  q.h = h;
  q.angle = angle;
  q.color = c;
  q.flipX = flipX;
  q.flipY = flipY;
  sample.Add(q);
}

void AddText(std::string_view s, float y, float size, TextAlign align, bool bold, Color c, bool flipX = false) {
  DrawCommand t;
  t.kind = DrawCommand::Kind::Text;
  t.text = s;
  t.x = 540;
  t.y = y;
  t.w = 900;
  t.h = 200;
  t.fontSize = size;
  t.align = align;
  t.bold = bold;
  t.color = c;
  t.flipX = flipX;
  sample.Add(t);
}

// One picture with every kind of drawing: texture, tint, alpha, rotation, flips, flat
// rectangles, Korean text in both weights and in three alignments.
void BuildSample() {
  sample.Clear();
  AddQuad(-1, 540, 960, 1080, 1920, 0, Color(0.15f, 0.2f, 0.3f), false, false);
  AddQuad(-1, 540, 300, 900, 200, 0, Color(1, 1, 1, 0.15f), false, false);
  AddQuad(-1, 300, 1500, 200, 200, 45, Color(0.9f, 0.3f, 0.2f), false, false);
  if (const Sprite* sprite = Resources::LoadSprite("Sprites/Player/run_0")) {
    const float w = static_cast<float>(sprite->width), h = static_cast<float>(sprite->height);
    AddQuad(sprite->texture, 200, 1000, w, h, 0, Color(), false, false);
    AddQuad(sprite->texture, 440, 1000, w, h, 0, Color(1, 0.3f, 0.3f), true, false);
    AddQuad(sprite->texture, 680, 1000, w, h, 30, Color(0.3f, 1, 0.3f, 0.5f), false, true);
    AddQuad(sprite->texture, 900, 1000, w * 1.5f, h * 1.5f, -90, Color(0.4f, 0.6f, 1), false, false);
  }
  AddText("한글 글꼴 확인 123", 300, 72, TextAlign::MiddleCenter, false, Color(1, 1, 1));
  AddText("굵은 글씨, 왼쪽 위", 520, 56, TextAlign::UpperLeft, true, Color(1, 0.85f, 0.2f));
  AddText("오른쪽 아래 정렬, 긴 문장은 상자 너비에 맞춰 여러 줄로 나뉩니다", 700, 48, TextAlign::LowerRight, false,
          Color(0.6f, 1, 0.8f));
  // Left-aligned and mirrored: the writing ends up on the right of its box.
  AddText("거울", 1750, 64, TextAlign::MiddleLeft, false, Color(1, 1, 1), true);
}

// Many turned, tinted and mirrored sprites and a column of texts.
void BuildHeavy(int sprites) {
  sample.Clear();
  const Sprite* sprite = Resources::LoadSprite("Sprites/Player/run_0");
  for (int i = 0; i < sprites; ++i) {
    const float angle = static_cast<float>(i % 4 == 0 ? i % 360 : 0);
    const Color tint = i % 3 == 0 ? Color(1, 0.5f, 0.5f, 0.8f) : Color();
    AddQuad(sprite != nullptr ? sprite->texture : -1, static_cast<float>((i * 97) % 1080),
            static_cast<float>((i * 193) % 1920), 120, 120, angle, tint, i % 2 == 0, false);
  }
  for (int i = 0; i < 20; ++i)
    AddText("점수 12345", 90.0f * static_cast<float>(i) + 60, 48, TextAlign::MiddleCenter, false, Color());
}

// The running game's backend; null before the game starts.
WebBackend* TheBackend() {
  return Engine::exists() ? WebBackend::current() : nullptr;
}
}  // namespace

extern "C" {
// Where the active, pressable button of this name is, in reference pixels with y down (axis
// 0 = x, 1 = y); -1 when no such button can be pressed now. The test taps it there.
EMSCRIPTEN_KEEPALIVE float uprush_web_test_button(const char* name, int axis) {
  const Button* b = Button::FindActiveByName(name);
  const RectTransform* rt = b != nullptr ? b->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (rt == nullptr) return -1;
  const Vector2 c = rt->CanvasCenter();
  return axis == 0 ? c.x : kReferenceHeight - c.y;  // canvas space has y up, the page y down
}

// Where the last finger went down, in reference pixels with y down (axis 0 = x, 1 = y), as
// the backend handed it to the engine (the game's own input sources may move finger 0 too).
EMSCRIPTEN_KEEPALIVE float uprush_web_test_touch(int axis) {
  const WebBackend* backend = TheBackend();
  if (backend == nullptr) return 0;
  return axis == 0 ? backend->lastDown().x : backend->lastDown().y;
}
// How many events of this InputEvent::Type the backend has read.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_events(int type) {
  const WebBackend* backend = TheBackend();
  return backend != nullptr ? backend->eventCount(static_cast<InputEvent::Type>(type)) : 0;
}
// The game's sections of the state dump ("run", "inventory", ...) as one JSON object.
EMSCRIPTEN_KEEPALIVE const char* uprush_web_test_dump() {
  JsonWriter json;
  json.BeginObject();
  GameSetup::WriteDumpSections(json);
  json.EndObject();
  dump = json.Take();
  return dump.c_str();
}

// Stops the game loop and draws the sample picture; `resume` starts the loop again.
EMSCRIPTEN_KEEPALIVE void uprush_web_test_draw_sample(int resume) {
  if (resume != 0) {
    emscripten_resume_main_loop();
    return;
  }
  emscripten_pause_main_loop();
  BuildSample();
  TheBackend()->Present(sample);
}
// Draws one heavy frame and returns the milliseconds the backend took; the game loop
// should be paused around it (uprush_web_test_draw_sample).
EMSCRIPTEN_KEEPALIVE double uprush_web_test_draw_heavy(int sprites) {
  BuildHeavy(sprites);
  const double begin = emscripten_get_now();
  TheBackend()->Present(sample);
  return emscripten_get_now() - begin;
}

// Plays a sound of the assets through the backend; the voice id, or -1 when it is missing.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_play(const char* path, int loop) {
  const AudioClip* clip = Resources::LoadAudio(path);
  return clip != nullptr ? TheBackend()->PlayClip(clip->clip, loop != 0, 1.0f) : -1;
}
EMSCRIPTEN_KEEPALIVE float uprush_web_test_clip_length(const char* path) {
  const AudioClip* clip = Resources::LoadAudio(path);
  return clip != nullptr ? clip->length : -1.0f;
}
// 0 asks whether the voice plays, 1 stops it, 2 pauses it, 3 lets it go on.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_voice(int voice, int op) {
  WebBackend* backend = TheBackend();
  if (op == 1) backend->StopVoice(voice);
  if (op == 2 || op == 3) backend->PauseVoice(voice, op == 2);
  return backend->VoicePlaying(voice) ? 1 : 0;
}
}
