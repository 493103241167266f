#include "engine/Engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {
Engine* current = nullptr;
// A frame longer than this (a stall, a debugger) is treated as this long.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
// Fixed steps that fall due within this of the frame time still run this frame.
constexpr double kStepSlack = 1e-7;
// How long a background scene load pretends to take before it waits for activation.
constexpr float kAsyncLoadSeconds = 0.5f;
constexpr size_t kReserve = 4096;
}  // namespace

Engine::Engine(Backend& backend) : backend_(backend) {
  assert(current == nullptr && "only one Engine at a time: destroy the old one first");
  current = this;
  registry_.reserve(kReserve);
  for (HookBits& b : hookBits_) b.words.reserve(kReserve / 64);
  pendingStart_.reserve(kReserve);
  awakeQueue_.reserve(kReserve);
  destroyQueue_.reserve(256);
  destroyWalk_.reserve(256);
  sprites_.reserve(kReserve);
  events_.reserve(64);
  appEvents_.reserve(16);
  persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
  active_ = std::make_unique<Scene>(-1, "empty");
  uiHook_ = &EventSystem::Process;  // touches reach the widgets first, then the game
}

Engine::~Engine() {
  // Shutting down destroys every object the usual way, so OnDisable/OnDestroy run.
  for (Scene* s : {active_.get(), persistent_.get()})
    for (const auto& o : s->objects()) DestroyLater(o.get());
  EndOfFrame();
  coroutines_.StopEverything();
  active_.reset();
  persistent_.reset();
  Resources::UnloadAll();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current != nullptr && "no engine: create an Engine with a backend first");
  return *current;
}

bool Engine::exists() { return current != nullptr; }

namespace {
// The engine's passes, in the order of the hook bits.
constexpr uint8_t kHookOf[] = {Component::kFixedUpdateHook, Component::kUpdateHook, Component::kLateUpdateHook};
}  // namespace

size_t Engine::HookBits::Next(size_t from, size_t end) const {
  size_t w = from >> 6;
  if (from >= end || w >= words.size()) return end;
  uint64_t word = words[w] & (~uint64_t{0} << (from & 63));
  while (word == 0) {
    if (++w >= words.size() || (w << 6) >= end) return end;
    word = words[w];
  }
  return std::min(end, (w << 6) + static_cast<size_t>(std::countr_zero(word)));
}

void Engine::Register(Component* c) {
  const size_t i = registry_.size();
  c->registryIndex_ = static_cast<uint32_t>(i);
  registry_.push_back(c);
  for (HookBits& b : hookBits_)
    if (b.words.size() <= (i >> 6)) b.words.push_back(0);
  MarkMayRun(c);
}

// A scene change frees a whole scene's components; their slots are closed up (in the same
// order) between frames, so the passes do not walk every scene ever loaded.
void Engine::CompactRegistry() {
  size_t kept = 0;
  for (size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c == nullptr) continue;
    c->registryIndex_ = static_cast<uint32_t>(kept);
    registry_[kept] = c;
    for (HookBits& b : hookBits_) {
      const bool on = b.Test(i);  // read before writing: kept <= i
      b.Reset(kept);
      if (on) b.Set(kept);
    }
    ++kept;
  }
  registry_.resize(kept);
  for (HookBits& b : hookBits_) {
    b.words.resize((kept + 63) >> 6);
    if ((kept & 63) != 0) b.words.back() &= ~(~uint64_t{0} << (kept & 63));
  }
}

void Engine::MarkMayRun(const Component* c) {
  const size_t i = c->registryIndex_;
  if (i >= registry_.size() || registry_[i] != c) return;
  for (int h = 0; h < kFrameHooks; ++h)
    if (c->frameHooks_ & kHookOf[h]) hookBits_[h].Set(i);
}

void Engine::Unregister(Component* c) {
  if (c->registryIndex_ < registry_.size() && registry_[c->registryIndex_] == c) registry_[c->registryIndex_] = nullptr;
  // Its places in the start queue, searched from the back: a scene frees its objects newest
  // first, and the Awake queue only fills while a scene is built.
  for (size_t i = pendingStart_.size(); i-- > 0 && c->startsQueued_ > 0;) {
    if (pendingStart_[i] != c) continue;
    pendingStart_[i] = nullptr;
    --c->startsQueued_;
  }
  // Freed places at the back go at once, so the next search from the back starts on a live one.
  while (!pendingStart_.empty() && pendingStart_.back() == nullptr) pendingStart_.pop_back();
  if (!awakeQueue_.empty()) std::replace(awakeQueue_.begin(), awakeQueue_.end(), c, static_cast<Component*>(nullptr));
}

void Engine::AddObjectFreedHook(ObjectHook hook) {
  if (std::find(objectFreedHooks_.begin(), objectFreedHooks_.end(), hook) == objectFreedHooks_.end())
    objectFreedHooks_.push_back(hook);
}

void Engine::NotifyObjectFreed(GameObject* object) {
  for (ObjectHook hook : objectFreedHooks_) hook(object);
}

void Engine::QueueAwake(Component* c) { awakeQueue_.push_back(c); }

void Engine::QueueStart(Component* c) {
  ++c->startsQueued_;
  pendingStart_.push_back(c);
  startsDue_ = true;
}

void Engine::EndDeferAwake() {
  if (--deferDepth_ > 0) return;
  // Awake and OnEnable for everything that was built, in creation order.
  for (size_t i = 0; i < awakeQueue_.size(); ++i) {
    Component* c = awakeQueue_[i];
    if (c == nullptr || c->awoken_ || !c->gameObject()->activeInHierarchy()) continue;
    c->awoken_ = true;
    MarkMayRun(c);
    c->Awake();
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject()->activeInHierarchy()) {
      c->enabledCalled_ = true;
      c->OnEnable();
      QueueStart(c);
    }
  }
  awakeQueue_.clear();
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  Scene* target = active_.get();
  if (parent != nullptr && parent->gameObject()->scene() != nullptr) target = parent->gameObject()->scene();
  GameObject* go = target->Add(std::make_unique<GameObject>(std::move(name)));
  if (parent != nullptr) go->transform().SetParent(parent, false);
  return go;
}

void Engine::DestroyLater(GameObject* object) {
  if (object->destroyed()) return;
  object->MarkDestroy();
  destroyQueue_.push_back(object);
}

GameObject* Engine::Find(std::string_view name) const {
  for (const Scene* s : {active_.get(), persistent_.get()})
    for (const auto& o : s->objects())
      if (o->activeInHierarchy() && !o->destroyed() && o->name == name) return o.get();
  return nullptr;
}

void Engine::KeepAcrossLoads(GameObject* object) {
  Transform* root = &object->transform();
  while (root->parent() != nullptr) root = root->parent();
  // The whole tree moves to the kept scene.
  std::vector<GameObject*> tree;
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    tree.push_back(t->gameObject());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  for (GameObject* go : tree) {
    Scene* from = go->scene();
    if (from == nullptr || from == persistent_.get()) continue;
    if (auto owned = from->Take(go)) persistent_->Add(std::move(owned));
  }
}

void Engine::RemoveSprite(SpriteRenderer* s) { sprites_.erase(std::remove(sprites_.begin(), sprites_.end(), s), sprites_.end()); }
void Engine::RemoveCanvas(Canvas* c) { canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end()); }

void Engine::RegisterScene(int index, const char* name, SceneBuilder build) {
  for (Builder& b : builders_) {
    if (b.index == index) {
      b = {index, name, build};
      return;
    }
  }
  builders_.push_back({index, name, build});
}

void Engine::LoadScene(int index) { pendingLoad_ = index; }

void Engine::LoadSceneNow(int index) { SwapScene(index); }

AsyncOperation* Engine::LoadSceneAsync(int index) {
  async_ = std::make_unique<AsyncOperation>();
  asyncIndex_ = index;
  asyncElapsed_ = 0;
  return async_.get();
}

void Engine::SwapScene(int index) {
  const Builder* builder = nullptr;
  for (const Builder& b : builders_)
    if (b.index == index) builder = &b;
  if (builder == nullptr) {
    Log::Error("scene " + std::to_string(index) + " is not registered: call SceneManager::Register first");
    return;
  }
  // The old scene goes away with its hooks called, as if each object were destroyed.
  for (const auto& o : active_->objects()) DestroyLater(o.get());
  EndOfFrame();
  active_ = std::make_unique<Scene>(index, builder->name);
  physics_.Clear();
  BeginDeferAwake();
  builder->build(*active_);
  EndDeferAwake();
}

void Engine::AdvanceAsyncLoad() {
  if (!async_ || async_->isDone) return;
  asyncElapsed_ += unscaledDeltaTime_;
  async_->progress = std::min(0.9f, 0.9f * asyncElapsed_ / kAsyncLoadSeconds);
  if (async_->progress >= 0.9f && async_->allowSceneActivation) {
    SwapScene(asyncIndex_);
    async_->progress = 1.0f;
    async_->isDone = true;
  }
}

void Engine::ReadInput() {
  backend_.PollEvents(events_);
  for (InputSource* s : sources_) s->Poll(events_);
  appEvents_.clear();
  input_.BeginFrame(events_, appEvents_);
  for (const InputEvent& e : appEvents_) {
    if (e.type == InputEvent::Type::PauseApp) SendApplicationPause(true);
    if (e.type == InputEvent::Type::ResumeApp) SendApplicationPause(false);
    if (e.type == InputEvent::Type::Quit) quitRequested_ = true;
  }
}

void Engine::SendApplicationPause(bool paused) {
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Component* c = registry_[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::Quit() {
  if (quitSent_) return;
  quitSent_ = true;
  quitRequested_ = true;
  for (size_t i = 0; i < registry_.size(); ++i)
    if (Component* c = registry_[i]; c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

void Engine::RunPendingStarts() {
  if (!startsDue_) return;
  startsDue_ = false;  // a Start below that queues more sets it again
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c == nullptr || c->started_ || !c->isActiveAndEnabled()) continue;
    if (c->gameObject()->destroyed()) continue;  // removed before it ever ran
    c->started_ = true;
    MarkMayRun(c);
    c->Start();
  }
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](Component* c) {
                                       if (c == nullptr) return true;
                                       if (!c->started_ && !c->destroyed_) return false;
                                       --c->startsQueued_;
                                       return true;
                                     }),
                      pendingStart_.end());
}

void Engine::EachComponent(void (Component::*hook)(), HookBits& bits) {
  // Components registered during the pass wait for the next one.
  const size_t n = registry_.size();
  for (size_t i = bits.Next(0, n); i < n; i = bits.Next(i + 1, n)) {
    Component* c = registry_[i];
    if (c != nullptr && c->started_ && c->isActiveAndEnabled()) (c->*hook)();
    else bits.Reset(i);
  }
}

void Engine::FixedStep() {
  inFixed_ = true;
  EachComponent(&Component::FixedUpdate, hookBits_[0]);
  physics_.Step();
  coroutines_.ResumeFixed(stepCount_);
  inFixed_ = false;
  // Positions after this step, for smooth drawing between steps.
  EachInterpolated(&Transform::RecordFixedStep);
  if (fixedHook_) fixedHook_();
}

// The camera and whatever else is drawn between steps; nothing else is sampled.
void Engine::EachInterpolated(void (Transform::*sample)()) {
  if (mainCamera != nullptr) (mainCamera->transform().*sample)();
  for (SpriteRenderer* s : sprites_)
    if (s->transform().interpolate && s->gameObject()->activeInHierarchy()) (s->transform().*sample)();
}

float Engine::interpolationAlpha() const {
  const double a = (frameTime_ - fixedTime_) / kFixedDeltaTime;
  return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

void Engine::EndOfFrame() {
  // Destroyed objects: switched off, told, then freed.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    // The walk down the destroyed object's children reuses one list (reserved at start-up).
    std::vector<GameObject*>& stack = destroyWalk_;
    stack.clear();
    stack.push_back(destroyQueue_[i]);
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->DisableComponents();
      for (const auto& c : o->components()) {
        if (c->awoken_ && !c->destroyed_) c->OnDestroy();
        c->destroyed_ = true;
      }
      for (Transform* t : o->transform().children()) stack.push_back(t->gameObject());
    }
  }
  if (!destroyQueue_.empty()) {
    destroyQueue_.clear();
    active_->RemoveDestroyed();
    persistent_->RemoveDestroyed();
  }
}

namespace {
// Microseconds since the previous mark, moving the mark forward.
double Lap(std::chrono::steady_clock::time_point& mark) {
  const auto now = std::chrono::steady_clock::now();
  const double us = std::chrono::duration<double, std::micro>(now - mark).count();
  mark = now;
  return us;
}
}  // namespace

void Engine::Frame() {
  const double now = backend_.Now();
  double dt = lastNow_ < 0 ? 0.0 : now - lastNow_;
  lastNow_ = now;
  dt = std::clamp(dt, 0.0, kMaxFrameSeconds);
  unscaledDeltaTime_ = static_cast<float>(dt);
  deltaTime_ = static_cast<float>(dt * timeScale_);
  frameTime_ += dt * timeScale_;
  ++frameCount_;
  coroutines_.BeginFrame(frameCount_);

  auto mark = std::chrono::steady_clock::now();
  ReadInput();
  if (uiHook_) uiHook_();
  RunPendingStarts();
  profile_.input = Lap(mark);
  profile_.fixedSteps = 0;
  // Where things stand before the steps: what moved since the last step moved outside them.
  if (fixedTime_ + kFixedDeltaTime <= frameTime_ + kStepSlack) EachInterpolated(&Transform::MarkStepStart);
  while (fixedTime_ + kFixedDeltaTime <= frameTime_ + kStepSlack) {
    fixedTime_ += kFixedDeltaTime;
    ++stepCount_;
    ++profile_.fixedSteps;
    FixedStep();
  }
  RunPendingStarts();
  profile_.fixed = Lap(mark);
  EachComponent(&Component::Update, hookBits_[1]);
  profile_.update = Lap(mark);
  coroutines_.ResumeFrame(frameCount_, deltaTime_);
  profile_.coroutines = Lap(mark);
  if (tweenHook_) tweenHook_();
  profile_.tweens = Lap(mark);
  EachComponent(&Component::LateUpdate, hookBits_[2]);
  profile_.late = Lap(mark);
  EndOfFrame();
  const Scene* before = active_.get();
  if (pendingLoad_ >= 0) {
    const int index = pendingLoad_;
    pendingLoad_ = -1;
    SwapScene(index);
  }
  AdvanceAsyncLoad();
  if (active_.get() != before) CompactRegistry();
  profile_.scene = Lap(mark);
  if (drawListWanted_) Render();
  else drawList_.Clear();
  profile_.render = Lap(mark);
  backend_.Present(drawList_);
  profile_.present = Lap(mark);
}
