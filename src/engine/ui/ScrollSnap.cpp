#include "engine/ui/ScrollSnap.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
// Share of the remaining way covered per second of gliding (as 1 - e^(-rate t)).
constexpr float kGlideRate = 12.0f;
// Closer than this (view pixels) the glide ends on the panel.
constexpr float kSettleDistance = 0.5f;
// A release this soon after the touch began, this far from where it began, is a swipe.
constexpr float kSwipeSeconds = 0.3f;
constexpr float kSwipeDistance = 60.0f;
}  // namespace

int ScrollSnap::panelCount() const { return content ? content->transform().childCount() : 0; }

float ScrollSnap::Width() const {
  if (panelWidth > 0) return panelWidth;
  const RectTransform* rt = GetComponent<RectTransform>();
  return rt ? rt->rect().width : kReferenceWidth;
}

void ScrollSnap::Start() {
  Layout();
  // A change asked for before the first frame (an arrow pressed as the view opens) goes on.
  if (!moving_ && !dragging_) SetScreenImmediate(startingScreen);
}

void ScrollSnap::Layout() {
  if (content == nullptr) return;
  const float w = Width();
  const int n = panelCount();
  content->anchorMin = {0, 0};
  content->anchorMax = {0, 1};
  content->pivot = {0, 0.5f};
  content->sizeDelta = {w * static_cast<float>(n), 0};
  for (int i = 0; i < n; ++i) {
    auto* panel = content->transform().GetChild(i)->gameObject()->GetComponent<RectTransform>();
    if (panel == nullptr) continue;
    panel->anchorMin = {0, 0};
    panel->anchorMax = {0, 1};
    panel->pivot = {0.5f, 0.5f};
    panel->sizeDelta = {w, 0};
    panel->anchoredPosition = {w * (static_cast<float>(i) + 0.5f), 0};
  }
  Apply();
}

void ScrollSnap::SetScreenImmediate(int panel) {
  const int n = panelCount();
  current_ = n > 0 ? Mathf::Clamp(panel, 0, n - 1) : 0;
  offset_ = PanelOffset(current_);
  moving_ = dragging_ = false;
  Apply();
}

void ScrollSnap::NextScreen() { GoToScreen(current_ + 1); }
void ScrollSnap::PreviousScreen() { GoToScreen(current_ - 1); }

void ScrollSnap::GoToScreen(int panel) {
  if (panel < 0 || panel >= panelCount() || dragging_) return;
  if (panel == current_ && !moving_) return;
  MoveTo(panel);
}

void ScrollSnap::BeginChange() {
  if (!moving_ && !dragging_) onChangeBegin.Invoke(current_);
}

void ScrollSnap::MoveTo(int panel) {
  BeginChange();
  current_ = panel;
  moving_ = true;
}

int ScrollSnap::Nearest() const {
  const int n = panelCount();
  const float w = Width();
  if (n == 0 || w <= 0) return 0;
  return Mathf::Clamp(Mathf::RoundToInt(-offset_ / w), 0, n - 1);
}

void ScrollSnap::OnBeginDrag(const PointerEvent& /*e*/) {
  if (panelCount() == 0) return;
  BeginChange();
  dragging_ = true;
  moving_ = false;
  dragFrom_ = current_;
}

void ScrollSnap::OnDrag(const PointerEvent& e) {
  if (!dragging_) return;
  // The finger's move in the view's own units (the view may be scaled).
  const Affine2D m = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->CanvasMatrix() : Affine2D{};
  Vector2 a, b;
  if (!m.Invert({0, 0}, a) || !m.Invert(e.delta, b)) return;
  const float lowest = PanelOffset(panelCount() - 1);
  offset_ = Mathf::Clamp(offset_ + (b.x - a.x), lowest, 0.0f);
  current_ = Nearest();
  Apply();
}

void ScrollSnap::OnEndDrag(const PointerEvent& e) {
  if (!dragging_) return;
  dragging_ = false;
  int target = Nearest();
  const float travelled = e.position.x - e.pressPosition.x;
  if (e.heldSeconds <= kSwipeSeconds && std::fabs(travelled) >= kSwipeDistance) {
    // The panels follow the finger: a swipe to the left brings the next panel.
    target = Mathf::Clamp(dragFrom_ + (travelled < 0 ? 1 : -1), 0, panelCount() - 1);
  }
  current_ = target;
  moving_ = true;  // glides there, or settles at once if already there
}

void ScrollSnap::Update() {
  if (!moving_ || dragging_) return;
  const float target = PanelOffset(current_);
  const float dt = Engine::Current().unscaledDeltaTime();
  offset_ += (target - offset_) * (1.0f - std::exp(-kGlideRate * dt));
  if (std::fabs(target - offset_) < kSettleDistance) {
    Settle();
    return;
  }
  Apply();
}

void ScrollSnap::Settle() {
  offset_ = PanelOffset(current_);
  moving_ = false;
  Apply();
  onSettled.Invoke(current_);
}

void ScrollSnap::OnWidgetDisable() {
  // Hidden halfway through a change: it lands where it was going.
  const bool changing = moving_ || dragging_;
  dragging_ = false;
  if (changing) Settle();
}

void ScrollSnap::Apply() {
  if (content != nullptr) content->anchoredPosition = {offset_, 0};
}
