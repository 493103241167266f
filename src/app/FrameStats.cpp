/*
 * Collects timing samples while the game runs and writes them as one JSON report. Record is meant
 * to run once after each engine frame: it notes the wait since the previous call, catches the
 * first frame and the first arrival at the home screen, and stores the frame's update and drawing
 * costs. Write then reduces the samples to means and 99th percentiles. Times in milliseconds count
 * from the start of the process, and a negative value marks a moment that has not happened.
 */
#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "engine/Scene.h"
#include "run/Environment.h"

namespace {
// Room for an hour of frames at 60 a second, so recording never allocates.
constexpr size_t kReservedFrames = 60 * 60 * 60;
// A wait between presented frames longer than this shows as a hitch; the report lists at
// most this many of them.
constexpr double kHitchMs = 50.0;
constexpr size_t kMaxGaps = 256;

// Milliseconds since the process began (static start-up runs before main).
const auto processStart = std::chrono::steady_clock::now();
double SinceStartMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}
}  // namespace

// The start time is taken even when the report is off. Each reserved sample list holds 216,000
// floats, about 0.86 MB.
FrameStats::FrameStats(bool enabled) : enabled_(enabled), startMs_(SinceStartMs()) {
  if (!enabled_) return;
  update_.reserve(kReservedFrames);
  draw_.reserve(kReservedFrames);
  gaps_.reserve(kMaxGaps);
}

void FrameStats::NoteGap(double ms, const Engine& engine) {
  // Updated before the threshold and the full-list test, so the longest wait is right even when it
  // is not listed.
  longestGapMs_ = std::max(longestGapMs_, ms);
  if (ms <= kHitchMs || gaps_.size() >= kMaxGaps) return;
  const Scene* scene = engine.activeScene();
  const FrameProfile& p = engine.profile();
  const double update = p.input + p.fixed + p.update + p.coroutines + p.tweens + p.late + p.scene;
  // The profile counts microseconds, so dividing by 1000 gives the milliseconds a Gap holds.
  gaps_.push_back({static_cast<float>(ms), engine.time(), scene != nullptr ? scene->buildIndex() : -1,
                   static_cast<float>(update / 1000.0), static_cast<float>(p.render / 1000.0),
                   static_cast<float>(p.present / 1000.0)});
}

void FrameStats::Record(const Engine& engine) {
  if (!enabled_) return;
  const FrameProfile& p = engine.profile();
  const double now = SinceStartMs();
  // Runs on the first call, which comes after the first frame, so the wall time in the report
  // leaves that frame out.
  if (firstFrameMs_ < 0) {
    firstFrameMs_ = loopStart_ = now;
    // The same clock as CLOCK_MONOTONIC, so a script can time from the moment it started us.
    firstFrameClockMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  // The first frame has no earlier one to measure from.
  if (lastFrameMs_ >= 0) NoteGap(now - lastFrameMs_, engine);
  lastFrameMs_ = now;
  const Scene* scene = engine.activeScene();
  // The negative test makes this the first visit; later returns to the home screen leave the
  // figures alone.
  if (homeMs_ < 0 && scene != nullptr && scene->buildIndex() == Environment::MAIN_SCENE_NUMBER) {
    homeMs_ = SinceStartMs();
    homeGameSeconds_ = engine.time();
  }
  update_.push_back(static_cast<float>(p.input + p.fixed + p.update + p.coroutines + p.tweens + p.late + p.scene));
  draw_.push_back(static_cast<float>(p.render + p.present));
}

double FrameStats::Mean(const std::vector<float>& v) {
  double sum = 0;
  for (float x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

// Nearest-rank percentile: for 150 samples and p = 0.99, 148.5 rounds up to 149, so index 148 is
// returned, the second largest. The vector is taken by value because nth_element reorders it, and
// Write needs the member lists unchanged.
double FrameStats::Percentile(std::vector<float> v, double p) {
  if (v.empty()) return 0.0;
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1);
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

bool FrameStats::Write(const std::string& path, const Engine& engine) const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double wallSeconds = (SinceStartMs() - loopStart_) / 1000.0;
  JsonWriter json;
  json.BeginObject();
  json.Key("frames").Int(static_cast<int64_t>(update_.size()));
  json.Key("gameSeconds").Float(engine.time());
  json.Key("wallSeconds").Float(static_cast<float>(wallSeconds));
  // The guard avoids dividing by zero when no wall time has passed.
  json.Key("gameSecondsPerWallSecond").Float(wallSeconds > 0 ? static_cast<float>(engine.time() / wallSeconds) : 0.0f);
  json.Key("updateMeanUs").Float(static_cast<float>(Mean(update_)));
  json.Key("updateP99Us").Float(static_cast<float>(Percentile(update_, 0.99)));
  json.Key("drawMeanUs").Float(static_cast<float>(Mean(draw_)));
  json.Key("drawP99Us").Float(static_cast<float>(Percentile(draw_, 0.99)));
  json.Key("peakRssKiB").Int(static_cast<int64_t>(usage.ru_maxrss));
  json.Key("runGameStartMs").Float(static_cast<float>(startMs_));
  json.Key("firstFrameMs").Float(static_cast<float>(firstFrameMs_));
  json.Key("homeScreenMs").Float(static_cast<float>(homeMs_));
  json.Key("homeScreenGameSeconds").Float(static_cast<float>(homeGameSeconds_));
  // Written as a double because this clock does not start with the process and can be large: near
  // 100,000,000 ms a float can only step by 8 ms.
  json.Key("firstFrameClockMs").Double(firstFrameClockMs_);
  json.Key("longestFrameGapMs").Float(static_cast<float>(longestGapMs_));
  json.Key("frameGapsOver50Ms").BeginArray();
  for (const Gap& g : gaps_) {
    json.BeginObject();
    json.Key("ms").Float(g.ms);
    json.Key("gameSeconds").Float(g.gameSeconds);
    json.Key("scene").Int(g.scene);
    json.Key("updateMs").Float(g.updateMs);
    json.Key("renderMs").Float(g.renderMs);
    json.Key("presentMs").Float(g.presentMs);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  std::ofstream out(path, std::ios::binary);
  out << json.Take() << '\n';
  return static_cast<bool>(out);
}
