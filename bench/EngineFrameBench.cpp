// What one engine frame costs with a run-sized scene: 1,500 pooled objects of which 300
// are active and moving, 60 UI widgets, 30 running coroutines and 30 tweens; headless. A counting
// allocator shows how many heap allocations a steady-state frame makes (the goal is 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessBackend.h"

namespace {
// Walks down the track like an enemy does, in fixed steps.
class Walker : public Component {
 public:
  // With a step of 0.02 s the object drops 0.03 units per call. No floor stops it, so y keeps
  // falling while the benchmark runs.
  void FixedUpdate() override { transform().localPosition.y -= 1.5f * Time::deltaTime(); }
};

// Holds one endless coroutine that passes through three kinds of wait in turn, so every blinker
// keeps giving the coroutine phase work.
class Blinker : public Component {
 public:
  void Start() override { StartCoroutine(Blink()); }
  Coroutine Blink() {
    for (;;) {
      co_await WaitFixed();
      co_await NextFrame();
      co_await WaitSeconds(0.1f);
    }
  }
};

// Shared by all 1,500 pooled renderers through a plain pointer, so it sits at namespace scope and
// outlives each World.
Sprite fakeSprite{"bench", -1, 100, 100};

// The backend is declared before the engine that takes it by reference: members are destroyed in
// reverse, so the engine goes first.
struct World {
  HeadlessBackend backend;
  std::unique_ptr<Engine> engine;
  World() {
    engine = std::make_unique<Engine>(backend);
    GameObject* cam = GameObject::Create("cam");
    cam->AddComponent<Camera>();
    GameObject* player = GameObject::Create("player");
    player->AddComponent<BoxCollider2D>();
    player->AddComponent<Rigidbody2D>();
    player->AddComponent<SpriteRenderer>();
    for (int i = 0; i < 1500; ++i) {
      GameObject* go = GameObject::Create("pooled");
      // Nine columns with x from -4 to 4, rows 0.5 apart by integer division: i = 299 gives column
      // 2 and row 33, so (-2, 16.5).
      go->transform().localPosition = {static_cast<float>(i % 9) - 4.0f, static_cast<float>(i / 9) * 0.5f};
      go->AddComponent<SpriteRenderer>()->sprite = &fakeSprite;
      // Columns are 1 apart, so 0.8 wide boxes leave a gap sideways, while rows only 0.5 apart
      // make vertical neighbours overlap.
      go->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
      go->AddComponent<Walker>();
      go->SetActive(i < 300);
    }
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<RectTransform>()->StretchToParent();
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 60; ++i) {
      GameObject* w = GameObject::Create("widget", canvas);
      auto* rt = w->AddComponent<RectTransform>();
      rt->anchoredPosition = {static_cast<float>(i * 10 - 300), static_cast<float>(i * 20 - 600)};
      // A HUD mixes pictures and labels.
      if (i % 3 == 0) {
        w->AddComponent<Text>()->text = "거리 123.4 m";
      } else {
        w->AddComponent<Image>();
      }
      // The tweened half of the widgets holds both kinds: 10 labels (0, 3, ... 27) and 20 images.
      if (i < 30) Tweens::AnchorMove(rt, {0, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 30; ++i) GameObject::Create("blinker")->AddComponent<Blinker>();
    for (int i = 0; i < 120; ++i) engine->Frame();  // warm up: pools, caches, vectors
  }
};

// The scene is built and warmed up before the timed loop, so neither its time nor its allocations
// enter the results.
void BM_EngineFrame(benchmark::State& state) {
  World world;
  long allocsInLoop = 0;
  long frames = 0;
  FrameProfile sum;
  for (auto _ : state) {
    // The counter runs on from program start, so only the difference across Frame() belongs to
    // this frame.
    const long before = BenchAllocationCount();
    world.engine->Frame();
    allocsInLoop += BenchAllocationCount() - before;
    ++frames;
    const FrameProfile& p = world.engine->profile();
    sum.input += p.input;
    sum.fixed += p.fixed;
    sum.update += p.update;
    sum.coroutines += p.coroutines;
    sum.tweens += p.tweens;
    sum.late += p.late;
    sum.render += p.render;
    sum.present += p.present;
  }
  const double n = static_cast<double>(frames);
  // Microseconds per frame in each phase.
  state.counters["us_fixed"] = sum.fixed / n;
  state.counters["us_update"] = sum.update / n;
  state.counters["us_coroutines"] = sum.coroutines / n;
  state.counters["us_tweens"] = sum.tweens / n;
  state.counters["us_render"] = sum.render / n;
  state.counters["us_present"] = sum.present / n;
  // Two phases share this figure, so the us_ counters still add up to all eight summed phases.
  state.counters["us_other"] = (sum.input + sum.late) / n;
  state.counters["allocs/frame"] = static_cast<double>(allocsInLoop) / static_cast<double>(frames);
  // Unlike the averages above, this is the count the backend holds after the last frame.
  state.counters["draws"] = static_cast<double>(world.backend.lastDrawCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
