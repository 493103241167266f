/*
 * Gathers numbered sprites into clips, and keeps one count of freed objects, shared by all
 * engines, that callers compare with their own stamp to learn when their clips are out of date.
 */
#include "entities/ClipLoader.h"

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace {
constexpr int kMaxFrames = 32;
// Counts freed objects over every engine: sprites only go away with objects around them.
uint64_t generation = 0;
void CountFreed(GameObject* /*object*/) {
  ++generation;
}
}  // namespace

AnimationClip ClipLoader::Load(const std::string& path, float fps, bool loop) {
  AnimationClip c;
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the name.
  c.name = path.substr(path.rfind('/') + 1);
  c.frameRate = fps;
  c.loop = loop;
  for (int i = 0; i < kMaxFrames; ++i) {
    const std::string frame = path + "_" + std::to_string(i);
    if (!Resources::Exists(frame)) break;
    c.frames.push_back(Resources::LoadSprite(frame));
  }
  return c;
}

AnimationClip ClipLoader::LoadWithEndEvent(const std::string& path, float fps, const char* event) {
  AnimationClip c = Load(path, fps, false);
  c.frames.push_back(nullptr);
  // After six loaded frames the empty one has index 6, and the event sits there.
  c.events.push_back({c.frameCount() - 1, event});
  return c;
}

bool ClipLoader::ArtChanged(uint64_t& builtAt) {
  Engine::Current().AddObjectFreedHook(&CountFreed);
  const uint64_t now = generation + 1;  // 0 means never built
  if (builtAt == now) return false;
  builtAt = now;
  return true;
}
