#pragma once
// The frame loop and everything it drives: components and their lifecycle, fixed steps,
// contacts, coroutines, tweens, scenes and drawing. One Engine runs at a time; game code
// reaches it through the static facades (Time, Input, SceneManager, ...).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/CoroutineScheduler.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/SceneManager.h"

class Component;
class GameObject;
class Scene;
class SpriteRenderer;
class Canvas;
class Camera;
class Transform;

// Extra sources of input besides the device (the script player, the autopilot).
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll(std::vector<InputEvent>& out) = 0;
};

// Hooks for engine parts that live in their own files (UI events, tweens).
using FrameHook = void (*)();
// Called for every object just before it is freed (tweens let go of it).
using ObjectHook = void (*)(GameObject*);

// Where the last frame's time went, in microseconds (benchmarks and the debug overlay).
struct FrameProfile {
  double input = 0, fixed = 0, update = 0, coroutines = 0, tweens = 0, late = 0, scene = 0, render = 0, present = 0;
  int fixedSteps = 0;
};

class Engine {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  explicit Engine(Backend& backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& Current();
  static bool exists();

  // One whole frame: input, fixed steps, Update, coroutines, tweens, LateUpdate, draw.
  void Frame();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }
  // Tells every component the application quits (closing the window, --seconds, quit).
  void Quit();
  void SendApplicationPause(bool paused);

  Backend& backend() { return backend_; }
  Input& input() { return input_; }
  CoroutineScheduler& coroutines() { return coroutines_; }
  Physics2D& physics() { return physics_; }
  const DrawList& lastFrame() const { return drawList_; }
  // Whether each frame builds its draw list. On by default; a headless run that nobody
  // watches (no window, no screenshot, no test reading lastFrame) turns it off, and its
  // backend is then shown an empty list. Drawing changes nothing in the game.
  void SetDrawListWanted(bool wanted) { drawListWanted_ = wanted; }
  bool drawListWanted() const { return drawListWanted_; }
  const FrameProfile& profile() const { return profile_; }
  void AddInputSource(InputSource* source) { sources_.push_back(source); }
  void SetUiInputHook(FrameHook hook) { uiHook_ = hook; }
  void SetTweenHook(FrameHook hook) { tweenHook_ = hook; }
  FrameHook tweenHook() const { return tweenHook_; }
  void SetTweenResetHook(FrameHook hook) { tweenResetHook_ = hook; }
  // Called after every fixed step (the trace writer).
  void SetFixedStepHook(FrameHook hook) { fixedHook_ = hook; }
  FrameHook tweenResetHook() const { return tweenResetHook_; }
  void AddObjectFreedHook(ObjectHook hook);
  void NotifyObjectFreed(GameObject* object);

  // Time.
  float deltaTime() const { return inFixed_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float time() const { return static_cast<float>(frameTime_); }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  uint64_t frameCount() const { return frameCount_; }
  uint64_t fixedStepCount() const { return stepCount_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  int targetFrameRate = 60;

  // Objects and scenes.
  GameObject* CreateObject(std::string name, Transform* parent);
  void DestroyLater(GameObject* object);
  GameObject* Find(std::string_view name) const;
  Scene* activeScene() const { return active_.get(); }
  Scene* persistentScene() const { return persistent_.get(); }
  void RegisterScene(int index, const char* name, SceneBuilder build);
  void ClearScenes() { builders_.clear(); }
  void LoadScene(int index);           // at the end of this frame
  void LoadSceneNow(int index);        // at once (start-up and tests)
  AsyncOperation* LoadSceneAsync(int index);
  void KeepAcrossLoads(GameObject* object);

  // While building a scene or a template, Awake waits until the whole thing exists.
  void BeginDeferAwake() { ++deferDepth_; }
  void EndDeferAwake();

  // Component bookkeeping (called by GameObject and Component).
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueAwake(Component* c);
  // Called whenever a component may have become able to run (awoken, enabled, started, or its
  // object switched on), so that the passes over the registry look at it again.
  void MarkMayRun(const Component* c);
  void QueueStart(Component* c);
  bool deferringAwake() const { return deferDepth_ > 0; }

  // Renderers register themselves so drawing does not search the scene.
  void AddSprite(SpriteRenderer* s) { sprites_.push_back(s); }
  void RemoveSprite(SpriteRenderer* s);
  void AddCanvas(Canvas* c) { canvases_.push_back(c); }
  void RemoveCanvas(Canvas* c);
  // Every canvas, in no set order (the UI event system sorts them as drawing does).
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  Camera* mainCamera = nullptr;
  // Share of the way from the last fixed step to the next, for drawing.
  float interpolationAlpha() const;

 private:
  // One bit per registry slot and per-frame hook, set while the slot's class has that hook
  // and it may run: cleared once a pass found it unable to run and nothing has changed since.
  // The passes go from set bit to set bit, so components without the hook, switched-off
  // pooled objects and freed slots cost nothing, and the order stays the registry's.
  struct HookBits {
    std::vector<uint64_t> words;
    void Set(size_t i) { words[i >> 6] |= uint64_t{1} << (i & 63); }
    void Reset(size_t i) { words[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
    bool Test(size_t i) const { return (words[i >> 6] >> (i & 63)) & 1u; }
    // The first set bit at or after `from`, or `end` if there is none below it.
    size_t Next(size_t from, size_t end) const;
  };
  static constexpr int kFrameHooks = 3;

  void ReadInput();
  void FixedStep();
  void EachInterpolated(void (Transform::*sample)());
  void RunPendingStarts();
  void EachComponent(void (Component::*hook)(), HookBits& bits);
  void EndOfFrame();
  void SwapScene(int index);
  void CompactRegistry();
  void AdvanceAsyncLoad();
  void Render();

  Backend& backend_;
  Input input_;
  CoroutineScheduler coroutines_;
  Physics2D physics_;
  DrawList drawList_;
  FrameProfile profile_;
  std::vector<InputSource*> sources_;
  std::vector<InputEvent> events_, appEvents_;
  FrameHook uiHook_ = nullptr;
  FrameHook tweenHook_ = nullptr;
  FrameHook tweenResetHook_ = nullptr;
  FrameHook fixedHook_ = nullptr;
  std::vector<ObjectHook> objectFreedHooks_;

  std::vector<Component*> registry_;
  HookBits hookBits_[kFrameHooks];
  std::vector<Component*> pendingStart_;
  // Set by QueueStart. A waiting component can only become ready to start through a path that
  // queues it again (OnEnable from activation, enabling or Awake), so until then the waiting
  // list (pooled objects that were never switched on) need not be scanned.
  bool startsDue_ = false;
  std::vector<Component*> awakeQueue_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<GameObject*> destroyWalk_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<Canvas*> canvases_;
  int deferDepth_ = 0;

  struct Builder {
    int index;
    const char* name;
    SceneBuilder build;
  };
  std::vector<Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int pendingLoad_ = -1;
  std::unique_ptr<AsyncOperation> async_;
  int asyncIndex_ = -1;
  float asyncElapsed_ = 0;

  double lastNow_ = -1;
  double frameTime_ = 0;
  double fixedTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  uint64_t frameCount_ = 0;
  uint64_t stepCount_ = 0;
  bool inFixed_ = false;
  bool quitRequested_ = false;
  bool quitSent_ = false;
  bool drawListWanted_ = true;
};
