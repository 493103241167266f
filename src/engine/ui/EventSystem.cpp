/*
 * Each frame Process matches every touch to the graphic under it, then starts, moves or ends that
 * finger's entry in `pointers`. The hit test walks the canvases from the topmost down, and
 * FindHandler climbs from the graphic to the widget that takes the press or the drag. Listeners
 * called on the way may remove widgets, and Forget then clears them from `pointers`. For that
 * reason the code looks at a pointer's press and drag again after calling out.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace {
// A touch has to travel this far (reference pixels) before it counts as a drag.
constexpr float kDragThreshold = 20.0f;
// Finger ids 0 to 3 are followed; touches with other ids are skipped.
constexpr int kMaxFingers = 4;
constexpr size_t kCanvasReserve = 64;
const Rect kScreen{0, 0, kReferenceWidth, kReferenceHeight};

// One finger's state from touch to lift. Press and drag may name different widgets, such as a
// button inside a scrolling list, and either may be null.
struct Pointer {
  bool down = false;
  bool seen = false;  // reported this frame
  bool over = false;  // over a touch-catching graphic this frame
  bool dragging = false;
  PointerHandler* press = nullptr;
  PointerHandler* drag = nullptr;
  Vector2 pressPosition, position;
  float held = 0;
};

std::array<Pointer, kMaxFingers> pointers{};
// Rebuilt before each raycast and kept between them only to reuse its memory.
std::vector<const Canvas*> sorted;

PointerEvent MakeEvent(int finger, const Pointer& p, Vector2 delta) {
  return {finger, p.position, delta, p.pressPosition, p.held};
}

// Keeps a widget to one finger at a time: a second finger landing on it gets no handler.
bool HeldByAnother(const PointerHandler* h, const Pointer& self) {
  if (h == nullptr) return false;
  for (const Pointer& p : pointers)
    if (&p != &self && p.down && (p.press == h || p.drag == h)) return true;
  return false;
}

// HitTree checks groups only from the canvas down, so those above a canvas are checked here.
bool BlockedAbove(const Transform* t) {
  for (; t != nullptr; t = t->parent())
    if (const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return true;
  return false;
}

// Returns the topmost touchable graphic in this subtree. The parent's matrix and rectangle are
// passed down, and an object without a RectTransform hands them on unchanged.
Graphic* HitTree(const GameObject& go, const Affine2D& parentM, const Rect& parentR, Vector2 point, bool root) {
  if (!go.activeInHierarchy()) return nullptr;
  // Such a canvas takes its own turn in the sorted list; the root is exempt because this is that
  // turn.
  if (!root)
    if (const Canvas* nested = go.GetComponent<Canvas>(); nested && nested->overrideSorting) return nullptr;
  if (const CanvasGroup* g = go.GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return nullptr;
  Affine2D m = parentM;
  Rect r = parentR;
  if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
    m = parentM.Then(rt->LocalMatrix(parentR));
    r = rt->RectIn(parentR);
  }
  Vector2 local;
  const bool inside = m.Invert(point, local) && r.Contains(local);
  // Only a mask cuts off the children here. Without one, a child reaching outside its parent's
  // rectangle can still be hit.
  if (const RectMask* mask = go.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled() && !inside) return nullptr;
  // Later children draw over earlier ones and over their parent.
  const auto& children = go.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Graphic* hit = HitTree(*(*it)->gameObject(), m, r, point, false)) return hit;
  if (!inside) return nullptr;
  const auto& comps = go.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* gr = dynamic_cast<Graphic*>(it->get());
    if (gr != nullptr && gr->raycastTarget && gr->isActiveAndEnabled()) return gr;
  }
  return nullptr;
}

Graphic* HitCanvas(const Canvas& c, Vector2 point) {
  const Transform* parent = c.transform().parent();
  Affine2D m;
  Rect r = kScreen;
  if (parent != nullptr) {
    const auto* prt = parent->gameObject()->GetComponent<RectTransform>();
    if (prt != nullptr && !c.overrideSorting) return nullptr;  // part of its parent canvas
    if (BlockedAbove(parent)) return nullptr;
    if (prt != nullptr) {
      m = prt->CanvasMatrix();
      r = prt->rect();
    }
  }
  return HitTree(*c.gameObject(), m, r, point, true);
}

void SortCanvases() {
  sorted.clear();
  for (const Canvas* c : Engine::Current().canvases()) sorted.push_back(c);
  std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationOrder() < b->creationOrder();
  });
}

// The list runs from bottom to top, so it is searched backwards and the first hit is the one drawn
// last.
Graphic* RaycastSorted(Vector2 point) {
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    if ((*it)->isActiveAndEnabled())
      if (Graphic* hit = HitCanvas(**it, point)) return hit;
  return nullptr;
}

PointerHandler* Usable(PointerHandler* h, const Pointer& p) {
  if (h == nullptr || !h->IsInteractable() || HeldByAnother(h, p)) return nullptr;
  return h;
}

void Begin(int finger, Pointer& p, Vector2 position, const Graphic* hit) {
  p = Pointer{};
  p.down = true;
  p.position = p.pressPosition = position;
  p.press = Usable(EventSystem::FindHandler(hit, true), p);
  p.drag = Usable(EventSystem::FindHandler(hit, false), p);
  const PointerEvent e = MakeEvent(finger, p, {0, 0});
  if (p.press != nullptr) p.press->OnPointerDown(e);
  // A widget that both presses and drags (a slider) follows the finger at once.
  if (p.drag != nullptr && p.drag == p.press) {
    p.dragging = true;
    p.drag->OnBeginDrag(e);
  }
}

void Move(int finger, Pointer& p, Vector2 position) {
  const Vector2 delta = position - p.position;
  p.position = position;
  // Unscaled time keeps the hold growing while the game's time is slowed or stopped.
  p.held += Engine::Current().unscaledDeltaTime();
  if (p.drag == nullptr) return;
  if (!p.dragging) {
    if (Vector2::Distance(position, p.pressPosition) < kDragThreshold) return;
    if (p.press != nullptr) {
      PointerHandler* taken = p.press;
      // Cleared before the call, so the widget is no longer held when its listeners run. With the
      // press gone, lifting the finger cannot click it.
      p.press = nullptr;
      taken->OnPointerCancel();
    }
    if (p.drag == nullptr) return;
    p.dragging = true;
    p.drag->OnBeginDrag(MakeEvent(finger, p, {0, 0}));
    // The first drag step carries the whole way since the press. A finger going 12 and then 25
    // pixels from its start sends nothing at 12, then a delta of 25, not 13.
    if (p.drag != nullptr) p.drag->OnDrag(MakeEvent(finger, p, position - p.pressPosition));
    return;
  }
  if (delta.x != 0 || delta.y != 0) p.drag->OnDrag(MakeEvent(finger, p, delta));
}

void End(int finger, Pointer& p, Vector2 position, bool canceled, const Graphic* hit) {
  // The last stretch of movement still reaches the drag, and may even turn the press into one.
  Move(finger, p, position);
  const PointerEvent e = MakeEvent(finger, p, {0, 0});
  // Settled before any listener runs, as these may change the scene that `hit` points into.
  const bool onPressed = p.press != nullptr && EventSystem::FindHandler(hit, true) == p.press;
  PointerHandler* drag = p.dragging ? p.drag : nullptr;
  // The pointer is reset before OnEndDrag, so listeners already find the finger lifted; the local
  // copy keeps the widget for the call.
  p.drag = nullptr;
  p.dragging = false;
  p.down = false;
  if (drag != nullptr) drag->OnEndDrag(e);
  PointerHandler* press = p.press;  // still set unless the drag's listeners removed it
  p.press = nullptr;
  if (press == nullptr) return;
  if (canceled)
    press->OnPointerCancel();
  else
    press->OnPointerUp(e, onPressed && press->IsInteractable());
}
}  // namespace

void EventSystem::Install() {
  // Old touches are dropped without cancel calls to their widgets.
  pointers = {};
  sorted.reserve(kCanvasReserve);
  Engine::Current().SetUiInputHook(&EventSystem::Process);
}

void EventSystem::Process() {
  for (Pointer& p : pointers) {
    p.seen = false;
    p.over = false;
  }
  const int n = Input::touchCount();
  for (int i = 0; i < n; ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId < 0 || t.fingerId >= kMaxFingers) continue;
    Pointer& p = pointers[static_cast<size_t>(t.fingerId)];
    // Sorted again for each touch: an earlier touch's listeners may have swapped the scene.
    SortCanvases();
    const Graphic* hit = RaycastSorted(t.position);
    if (t.phase == TouchPhase::Began) {
      // A new touch on a finger still held means its lift was missed, so the old press is
      // cancelled first.
      if (p.down) End(t.fingerId, p, p.position, true, nullptr);
      Begin(t.fingerId, p, t.position, hit);
    } else if (p.down && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)) {
      End(t.fingerId, p, t.position, t.phase == TouchPhase::Canceled, hit);
    } else if (p.down) {
      Move(t.fingerId, p, t.position);
      // A held button shows pressed only while the finger is still on it.
      if (p.press != nullptr) p.press->OnPressHover(EventSystem::FindHandler(hit, true) == p.press);
    }
    // Set for a lifting touch too, so IsPointerOverUI still answers for it in the frame it ends.
    p.seen = true;
    p.over = hit != nullptr;
  }
  // A finger the input no longer reports is lifted without a click.
  for (size_t f = 0; f < pointers.size(); ++f)
    if (pointers[f].down && !pointers[f].seen) End(static_cast<int>(f), pointers[f], pointers[f].position, true, nullptr);
}

bool EventSystem::IsPointerOverUI() {
  for (const Pointer& p : pointers)
    if (p.seen && p.over) return true;
  return false;
}

bool EventSystem::IsPointerOverUI(int fingerId) {
  if (fingerId < 0 || fingerId >= kMaxFingers) return false;
  const Pointer& p = pointers[static_cast<size_t>(fingerId)];
  return p.seen && p.over;
}

Graphic* EventSystem::Raycast(Vector2 canvasPoint) {
  SortCanvases();
  return RaycastSorted(canvasPoint);
}

// Disabled handlers are passed over, but one that is merely not interactable is returned. Usable
// then refuses it, so a greyed-out button swallows the press instead of passing it to a widget
// above it.
PointerHandler* EventSystem::FindHandler(const Graphic* hit, bool press) {
  if (hit == nullptr) return nullptr;
  for (const Transform* t = &hit->transform(); t != nullptr; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h != nullptr && h->isActiveAndEnabled() && (press ? h->handlesPress() : h->handlesDrag())) return h;
    }
  }
  return nullptr;
}

// Calls no listener. The finger stays down but holds nothing, and does nothing more for that
// widget until it lifts.
void EventSystem::Forget(const PointerHandler* handler) {
  for (Pointer& p : pointers) {
    if (p.press == handler) p.press = nullptr;
    if (p.drag == handler) {
      p.drag = nullptr;
      p.dragging = false;
    }
  }
}
