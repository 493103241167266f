#include "ui/ScrollRectEnsure.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollRectEnsure::Awake() { scrollRect = GetComponent<ScrollRect>(); }

void ScrollRectEnsure::ChangeScroll(int pivot) {
  if (pivot < 0 || pivot >= static_cast<int>(contents.size()) || contents[static_cast<size_t>(pivot)] == nullptr)
    return;
  SnapTo(contents[static_cast<size_t>(pivot)]->GetComponent<RectTransform>());
}

void ScrollRectEnsure::SnapTo(RectTransform* target) {
  if (target == nullptr || contentPanel == nullptr) return;
  // Only the vertical place matters: the target's pivot is brought to the content's pivot
  // line, measured in canvas space (the content is not rotated or scaled). The gap is the
  // target's place inside the content, the same wherever the list stands, so it is set as
  // the list's position rather than added to it.
  const Vector2 content = contentPanel->CanvasMatrix().Apply({0, 0});
  const Vector2 entry = target->CanvasMatrix().Apply({0, 0});
  contentPanel->anchoredPosition.y = content.y - entry.y;
  if (scrollRect != nullptr) {
    scrollRect->StopMovement();
    scrollRect->Clamp();
  }
}
