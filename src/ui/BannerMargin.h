#pragma once
// Keeps the top rows of a screen clear of the advertising banner: while a banner shows, the
// rows sit lower by the height the advertising layer reports for it, and they go back to
// their own places when it is gone. One per canvas; the rows are laid out without a banner.
#include <vector>

#include "engine/Component.h"

class RectTransform;

class BannerMargin : public Component {
 public:
  // Moves this row with the banner (once, however often it is added; a row without a
  // rectangle is ignored).
  void Add(GameObject* row);
  // Keeps this stretched area's top edge below the banner; its bottom edge stays, so what is
  // hung from its top moves with the banner and what is centred in it half as far.
  void AddTopEdge(GameObject* area);
  // The inset the rows are placed for now.
  float appliedInset() const { return applied_; }

  void OnEnable() override;
  // After the frame's work, so a banner that came or went this frame is followed before drawing.
  void LateUpdate() override;

 private:
  void Follow();

  bool Has(const RectTransform* rect) const;

  std::vector<RectTransform*> rows_;
  std::vector<RectTransform*> areas_;
  float applied_ = 0;
};
