#include "run/RunAutopilot.h"

#include "platform/ads/AdService.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "run/ControlLogic.h"
#include "run/ControlManager.h"
#include "run/Environment.h"

namespace {
// How a person plays: a short pause before the first touch, the finger low on the screen,
// a hand that moves at most this many pixels a frame.
constexpr int kReactionFramesMin = 20;
constexpr int kReactionFramesMax = 50;
constexpr float kHomeX = 540.0f;
constexpr float kHomeY = 1500.0f;
constexpr float kHomeJitter = 60.0f;
constexpr float kMaxPixelsPerFrame = 36.0f;
constexpr float kScreenMargin = 80.0f;
// Sideways sensitivity of the player's band (world units per pixel).
constexpr float kUnitsPerPixel = 0.008f;
// What it looks at: the track ahead, in lanes half a unit apart.
constexpr float kLookAhead = 6.0f;
constexpr float kLaneHalfWidth = 0.3f;
constexpr int kLanes = 7;
constexpr float kLaneStart = -1.5f;
constexpr float kLaneStep = 0.5f;
constexpr float kAvoidWeight = 4.0f;
constexpr float kDistancePenalty = 0.02f;  // per unit sideways: of equal lanes, the nearest
// The weave it runs while the track ahead is empty.
constexpr float kWeaveRateMin = 0.8f, kWeaveRateMax = 1.6f;   // radians a second
constexpr float kWeaveWidthMin = 0.6f, kWeaveWidthMax = 1.4f;  // world units
constexpr float kSteerDeadZone = 0.02f;
constexpr float kBandMargin = 0.3f;  // the weave stays this far inside the band

using GameState = ControlLogic::GameState;
}  // namespace

RunAutopilot::RunAutopilot(uint64_t seed, RunAutopilotNavigator::Click click)
    : state_(seed * 6364136223846793005ull + 1442695040888963407ull),
      navigator_(std::move(click), [this] { return NextRandom(); }) {
  weaveRate_ = RandomRange(kWeaveRateMin, kWeaveRateMax);
  weaveWidth_ = RandomRange(kWeaveWidthMin, kWeaveWidthMax);
  weavePhase_ = RandomRange(0.0f, 2.0f * kPi);
  waitFrames_ = kReactionFramesMin + static_cast<int>(NextRandom() % (kReactionFramesMax - kReactionFramesMin));
}

uint32_t RunAutopilot::NextRandom() {
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  const auto xorshifted = static_cast<uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
  const auto rot = static_cast<uint32_t>(state_ >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RunAutopilot::RandomRange(float lo, float hi) {
  return lo + (hi - lo) * (static_cast<float>(NextRandom() >> 8) / static_cast<float>(1u << 24));
}

RunAutopilot::Interest RunAutopilot::Classify(const GameObject& object) {
  if (object.tag == "Obstacle" || object.tag == "SlowItem") return Interest::Avoid;
  if (object.tag == "Enemy" || object.tag == "Coin" || object.tag == "Item") return Interest::Seek;
  return Interest::None;
}

void RunAutopilot::Poll(std::vector<InputEvent>& out) {
  ControlLogic* logic = ControlLogic::instance;
  // A full-screen advertisement is closed the way a person does, whatever lies under it.
  if (logic == nullptr || logic->player == nullptr || AdService::CoversScreen() ||
      Environment::Instance().currentView != Environment::GameScreen::Ingame) {
    Lift(out);
    if (!down_) navigator_.Act(out);
    return;
  }
  weavePhase_ += weaveRate_ * Time::deltaTime();
  switch (logic->gamestate) {
    case GameState::Init: StartRun(out, *logic); break;
    case GameState::Play:
    case GameState::BONUS_STAGE: Steer(out, logic->player->transform().localPosition); break;
    default:
      Lift(out);
      navigator_.Act(out);
      break;
  }
}

void RunAutopilot::StartRun(std::vector<InputEvent>& out, const ControlLogic& logic) {
  if (down_) {
    Lift(out);
    return;
  }
  if (logic.isBlockSwipe || --waitFrames_ > 0) return;
  waitFrames_ = kReactionFramesMin + static_cast<int>(NextRandom() % (kReactionFramesMax - kReactionFramesMin));
  Press(out, kHomeX + RandomRange(-kHomeJitter, kHomeJitter), kHomeY + RandomRange(-kHomeJitter, kHomeJitter));
}

void RunAutopilot::Steer(std::vector<InputEvent>& out, Vector3 player) {
  if (!down_) {
    // Re-grip near the middle of the screen.
    Press(out, kHomeX + RandomRange(-kHomeJitter, kHomeJitter), kHomeY);
    return;
  }
  const float dx = ChooseTargetX(player) - player.x;
  if (std::fabs(dx) < kSteerDeadZone) return;
  const float pixels = Mathf::Clamp(dx / kUnitsPerPixel, -kMaxPixelsPerFrame, kMaxPixelsPerFrame);
  const float next = fingerX_ + pixels;
  if (next < kScreenMargin || next > kReferenceWidth - kScreenMargin) {
    Lift(out);  // the finger reached the screen's edge: lift and put it down again
    return;
  }
  fingerX_ = next;
  out.push_back({InputEvent::Type::Move, 0, fingerX_, fingerY_});
}

void RunAutopilot::GatherCandidates() {
  const Scene* scene = Engine::Current().activeScene();
  if (scene == candidatesScene_ && scene->revision() == candidatesRevision_) return;
  candidatesScene_ = scene;
  candidatesRevision_ = scene->revision();
  candidates_.clear();
  for (const auto& owned : scene->objects())
    if (const Interest interest = Classify(*owned); interest != Interest::None) candidates_.push_back({owned.get(), interest});
}

float RunAutopilot::ChooseTargetX(Vector3 player) {
  GatherCandidates();
  float score[kLanes] = {};
  bool anything = false;
  for (const Candidate& candidate : candidates_) {
    const GameObject& o = *candidate.object;
    // Cheapest test first: most candidates are pooled objects put away.
    if (!o.activeInHierarchy()) continue;
    const Interest interest = candidate.interest;
    if (o.GetComponent<Collider2D>() == nullptr) continue;
    const Vector3 p = o.transform().position();
    const float ahead = p.y - player.y;
    if (ahead <= 0 || ahead > kLookAhead) continue;
    anything = true;
    const float weight = (interest == Interest::Avoid ? -kAvoidWeight : 1.0f) / (1.0f + ahead);
    for (int i = 0; i < kLanes; ++i)
      if (std::fabs(p.x - (kLaneStart + kLaneStep * static_cast<float>(i))) < kLaneHalfWidth) score[i] += weight;
  }
  if (!anything) return WeaveX();
  int best = 0;
  for (int i = 0; i < kLanes; ++i) {
    const float lane = kLaneStart + kLaneStep * static_cast<float>(i);
    score[i] -= kDistancePenalty * std::fabs(lane - player.x);
    if (score[i] > score[best]) best = i;
  }
  return kLaneStart + kLaneStep * static_cast<float>(best);
}

float RunAutopilot::WeaveX() {
  const float limit = ControlManager::kBandHalfWidth - kBandMargin;
  return Mathf::Clamp(weaveWidth_ * std::sin(weavePhase_), -limit, limit);
}

void RunAutopilot::Press(std::vector<InputEvent>& out, float x, float y) {
  if (down_) return;
  down_ = true;
  fingerX_ = x;
  fingerY_ = y;
  out.push_back({InputEvent::Type::Down, 0, x, y});
}

void RunAutopilot::Lift(std::vector<InputEvent>& out) {
  if (!down_) return;
  down_ = false;
  out.push_back({InputEvent::Type::Up, 0, fingerX_, fingerY_});
}
