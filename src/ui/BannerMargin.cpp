/*
 * Shifts the registered rows and areas by the change in the advertising inset since the last look.
 * Add and AddTopEdge bring a newcomer to the current inset at once; Follow, run on enable and late
 * in each frame, then applies only differences and remembers the new inset.
 */
#include "ui/BannerMargin.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdService.h"

void BannerMargin::Add(GameObject* row) {
  if (row == nullptr) return;
  auto* rect = row->GetComponent<RectTransform>();
  if (rect == nullptr || Has(rect)) return;
  rect->anchoredPosition.y -= applied_;
  rows_.push_back(rect);
}

void BannerMargin::AddTopEdge(GameObject* area) {
  if (area == nullptr) return;
  auto* rect = area->GetComponent<RectTransform>();
  if (rect == nullptr || Has(rect)) return;
  // With a centred pivot and an inset of 100, the centre drops 50 and the height loses 100: the
  // top falls 100, the bottom stays.
  rect->anchoredPosition.y -= applied_ * 0.5f;
  rect->sizeDelta.y -= applied_;
  areas_.push_back(rect);
}

bool BannerMargin::Has(const RectTransform* rect) const {
  return std::find(rows_.begin(), rows_.end(), rect) != rows_.end() ||
         std::find(areas_.begin(), areas_.end(), rect) != areas_.end();
}

void BannerMargin::OnEnable() { Follow(); }
void BannerMargin::LateUpdate() { Follow(); }

// Moves by the change only, so whatever else places a row sideways keeps its say.
void BannerMargin::Follow() {
  const float inset = AdService::CurrentTopInset();
  if (inset == applied_) return;
  const float by = inset - applied_;
  for (RectTransform* r : rows_) r->anchoredPosition.y -= by;
  for (RectTransform* a : areas_) {
    a->anchoredPosition.y -= by * 0.5f;
    a->sizeDelta.y -= by;
  }
  applied_ = inset;
}
