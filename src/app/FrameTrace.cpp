/*
 * Writes one line of JSON for each frame to a file that stays open between Open and Close. Write
 * asks the engine for its interpolation share and reads the runner's and the camera's positions at
 * that share, so the numbers match what was drawn and not the last fixed step.
 */
#include "app/FrameTrace.h"

#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "scenes/GameSetup.h"

namespace {
// Enough digits that a sub-pixel step far up the track still shows.
constexpr const char* kPositionFormat = "{\"x\":%.9g,\"y\":%.9g}";
// At nine digits a float takes at most 15 characters, so a position needs at most 41, and two of
// them fit here with the three numbers.
constexpr size_t kLineSize = 256;

// Writes {"x":..,"y":..} or null into buf; returns the characters written.
int WritePosition(char* buf, size_t size, const Transform* t, float alpha, bool isCamera) {
  // A missing runner or camera becomes null, so the line stays valid JSON.
  if (t == nullptr) return std::snprintf(buf, size, "null");
  const Vector3 p = isCamera ? t->InterpolatedPosition(alpha) : t->DrawnPosition(alpha);
  return std::snprintf(buf, size, kPositionFormat, static_cast<double>(p.x), static_cast<double>(p.y));
}
}  // namespace

FrameTrace::~FrameTrace() { Close(); }

bool FrameTrace::Open(const std::string& path) {
  // Opening again first closes the earlier file, so its handle is not lost.
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) std::fprintf(stderr, "uprush: cannot write %s\n", path.c_str());
  return file_ != nullptr;
}

void FrameTrace::Close() {
  if (file_ != nullptr) std::fclose(file_);
  // Cleared so that the destructor does not close the same file twice.
  file_ = nullptr;
}

void FrameTrace::Write(const Engine& engine) {
  if (file_ == nullptr) return;
  const float alpha = engine.interpolationAlpha();
  const Transform* camera = engine.mainCamera != nullptr ? &engine.mainCamera->transform() : nullptr;
  // A fixed buffer: tracing a long session allocates nothing per frame.
  char player[96], cam[96], line[kLineSize];
  WritePosition(player, sizeof player, GameSetup::PlayerTransform(), alpha, false);
  WritePosition(cam, sizeof cam, camera, alpha, true);
  const int n = std::snprintf(line, sizeof line, "{\"frame\":%llu,\"time\":%.9g,\"alpha\":%.6g,\"player\":%s,\"camera\":%s}\n",
                              static_cast<unsigned long long>(engine.frameCount()), static_cast<double>(engine.time()),
                              static_cast<double>(alpha), player, cam);
  // snprintf returns the length it wanted, which can exceed the buffer, so the count is held to
  // what was really stored.
  if (n > 0) std::fwrite(line, 1, static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1, file_);
}
