/*
 * Runs full-screen transitions as coroutines on a caller's component, drawing on one shared
 * canvas. Each transition passes Begin, which clears old pieces and raises effectActive, then
 * works out its geometry and starts a sequence that animates the pieces and lowers the flag at its
 * end. Apart from an opened keyhole, which is destroyed, the pieces stay on the canvas until
 * Clear, so a closing transition keeps the screen covered. Tiles, banners and bars are copies of a
 * template image, placed in canvas pixels counted from the bottom-left corner.
 */
#include "effects/ScreenEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/Keyhole.h"
#include "effects/TargetCanvasGuard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr int kOverlaySortingOrder = 1000;
constexpr float kTileGrowSeconds = 0.3f;
const Vector2 kReferenceSize{1080, 1920};

Transform* CanvasTransform() {
  return ScreenEffects::targetCanvas != nullptr ? &ScreenEffects::targetCanvas->transform() : nullptr;
}

void PlaceAt(RawImage* img, Vector2 p) { img->rectTransform()->anchoredPosition = p; }

// The canvas draws from the bottom-left corner, so anchored positions are canvas pixels.
Vector2 AnchorOffset(const RawImage* img) {
  // Anchored positions count from a piece's anchor, so callers subtract this offset from a canvas
  // position. On a 1080 x 1920 canvas a top-right anchor gives (1080, 1920) and a bottom-left one
  // (0, 0).
  const RectTransform* rt = img->rectTransform();
  const Vector2 size = ScreenEffects::CanvasSize();
  return {rt->anchorMin.x * size.x, rt->anchorMin.y * size.y};
}
}  // namespace

Vector2 ScreenEffects::CanvasSize() {
  if (targetCanvas == nullptr) return kReferenceSize;
  const Vector2 s = targetCanvas->GetComponent<RectTransform>()->size();
  // A canvas without a positive extent counts as the reference size, which keeps Grid from
  // dividing by a zero side.
  return (s.x > 0 && s.y > 0) ? s : kReferenceSize;
}

void ScreenEffects::Initialise() {
  // Begin calls this for each transition, so an existing canvas is kept and reused.
  if (targetCanvas != nullptr) return;
  GameObject* go = UiFactory::CanvasRoot("Target Canvas", kOverlaySortingOrder);
  go->AddComponent<TargetCanvasGuard>();
  targetCanvas = go->GetComponent<Canvas>();
}

void ScreenEffects::Clear() {
  if (targetCanvas == nullptr || effectActive) return;
  // Walks a copy of the child list, so destroying children cannot disturb the loop.
  const std::vector<Transform*> children = targetCanvas->transform().children();
  for (Transform* c : children) GameObject::Destroy(c->gameObject());
}

bool ScreenEffects::Begin(Component* runOnInstance) {
  // A sequence cannot run on an inactive component, and a transition that never ends would
  // refuse every later one.
  if (effectActive || runOnInstance == nullptr || !runOnInstance->isActiveAndEnabled()) return false;
  currentlyRunningEffectOnInstance = runOnInstance;
  Initialise();
  Clear();
  // Raised only after Clear, which does nothing while the flag is set and would leave the last
  // transition's pieces behind.
  effectActive = true;
  return true;
}

// Turns progress u into a share of the way, rescaled so the curve's first key value gives 0 and
// its last gives 1: on a curve running from 2 to 6, a value of 5 gives 0.75. Values between the
// keys may overshoot that range. A missing, empty or level curve (b == a, which would divide by
// zero) falls back to clamped linear progress.
float ScreenEffects::Fraction(const AnimationCurve* curve, float u) {
  if (curve == nullptr || curve->length() == 0) return std::clamp(u, 0.0f, 1.0f);
  const float t = (*curve)[curve->length() - 1].time;
  const float a = (*curve)[0].value, b = (*curve)[curve->length() - 1].value;
  if (b == a) return std::clamp(u, 0.0f, 1.0f);
  return (curve->Evaluate(u * t) - a) / (b - a);
}

// ---------------------------------------------------------------- image helpers

RawImage* ScreenEffects::CreateImagePrefab() {
  // The canvas has to exist by now to become the parent, so transitions call this after Begin. The
  // image starts inactive because it serves as a template; Copy switches its duplicates on.
  GameObject* go = GameObject::Create("Image", CanvasTransform());
  go->AddComponent<RectTransform>();
  auto* img = go->AddComponent<RawImage>();
  go->SetActive(false);
  return img;
}

void ScreenEffects::SetImageColor(Graphic* image, Color color) { image->color = color; }

void ScreenEffects::SetImageSize(Graphic* image, float width, float height) {
  image->rectTransform()->sizeDelta = {width, height};
}

void ScreenEffects::SetImageAnchor(Graphic* image, bool left, bool bottom) {
  image->rectTransform()->SetAnchor({left ? 0.0f : 1.0f, bottom ? 0.0f : 1.0f});
}

void ScreenEffects::SetImagePivot(Graphic* image, float pivotX, float pivotY) {
  image->rectTransform()->pivot = {pivotX, pivotY};
}

// Duplicates the look, anchors, pivot and size but not the position, which the caller sets
// afterwards.
RawImage* ScreenEffects::Copy(const RawImage* prefab) {
  RawImage* img = CreateImagePrefab();
  img->texture = prefab->texture;
  img->uvRect = prefab->uvRect;
  img->color = prefab->color;
  img->raycastTarget = prefab->raycastTarget;
  const RectTransform* from = prefab->rectTransform();
  RectTransform* to = img->rectTransform();
  to->anchorMin = from->anchorMin;
  to->anchorMax = from->anchorMax;
  to->pivot = from->pivot;
  to->sizeDelta = from->sizeDelta;
  img->gameObject()->SetActive(true);
  return img;
}

// ---------------------------------------------------------------- keyhole

void ScreenEffects::Keyhole(KeyholeFactory keyholePrefab, Transform* targetTransform, Color colorTint, float time,
                            const AnimationCurve* animCurve, Component* runOnInstance, bool isEntering) {
  // Comes before the measuring below, since it creates the canvas whose size is read.
  if (!Begin(runOnInstance)) return;
  Vector2 target = CanvasSize() * 0.5f;
  if (targetTransform != nullptr)
    if (auto* rt = targetTransform->gameObject()->GetComponent<RectTransform>()) target = rt->CanvasCenter();
  runOnInstance->StartCoroutine(KeyholeSequence(keyholePrefab, target, colorTint, time, animCurve, isEntering));
}

Coroutine ScreenEffects::KeyholeSequence(KeyholeFactory prefab, Vector2 target, Color tint, float time,
                                         const AnimationCurve* curve, bool entering) {
  ::Keyhole* k = prefab(CanvasTransform());
  k->Tint(tint);
  const Vector2 size = CanvasSize();
  const float x = target.x, y = target.y;
  // Twice the distance to the farthest edge is the smallest side at which the hole contains the
  // whole canvas. A target at (540, 600) on 1080 x 1920 gives 2 * 1320 = 2640.
  const float d = 2 * std::max({size.x - x, x, size.y - y, y});
  const float from = entering ? d : 0, to = entering ? 0 : d;
  // The travel is longer than d while s is clamped at its end value, so with linear progress the
  // hole arrives after about 71% of the time and then holds.
  const float m = d * std::sqrt(2.0f);
  // Stretches the curve's key times over the duration: with a last key at 2 and a time of 0.5, t =
  // 0.25 samples the curve at 1.
  const float lastKey = (curve != nullptr && curve->length() > 0) ? (*curve)[curve->length() - 1].time : 1.0f;
  k->Layout(x, y, from, size.x, size.y);
  // A time of zero or less skips the loop, and with it the division by time, and goes straight to
  // the end state.
  for (float t = 0; t < time; t += Time::deltaTime()) {
    const float along = m * (curve != nullptr ? curve->Evaluate(t * lastKey / time) : t / time);
    const float s = entering ? std::max(from - along, to) : std::min(from + along, to);
    k->Layout(x, y, s, size.x, size.y);
    co_await NextFrame();
  }
  // Closing swaps the keyhole for a full-canvas panel in the same tint, which stays until Clear;
  // opening leaves nothing behind.
  if (entering) {
    k->Layout(x, y, to, size.x, size.y);
    k->gameObject()->SetActive(false);
    UiFactory::Panel(CanvasTransform(), "Cover", {0, 0}, {1, 1}, tint);
  } else {
    GameObject::Destroy(k->gameObject());
  }
  // Begin refuses other transitions until this point, so each sequence has to lower the flag as
  // its last step.
  effectActive = false;
}

// ---------------------------------------------------------------- tiling

std::vector<std::pair<int, int>> ScreenEffects::DiagonallyTileRectangle(int xMax, int yMax) {
  std::vector<std::pair<int, int>> cells;
  if (xMax <= 0 || yMax <= 0) return cells;
  cells.reserve(static_cast<size_t>(xMax * yMax));
  int x = 1, y = 1;
  bool right = true;  // moving down-right along the diagonal (x + 1, y - 1), else up-left
  // Each turn adds one cell and steps to the next, reversing direction at an edge. A 3 x 2 grid
  // gives (1,1), (2,1), (1,2), (2,2), (3,1), (3,2).
  while (static_cast<int>(cells.size()) < xMax * yMax) {
    cells.emplace_back(x, y);
    if (right) {
      // The right edge is tested before the bottom one: at the corner (xMax, 1) both hold, and
      // only a step up stays inside the grid.
      if (x == xMax) {
        ++y;
        right = false;
      } else if (y == 1) {
        ++x;
        right = false;
      } else {
        ++x;
        --y;
      }
    } else {
      // For the same reason the top edge goes before the left one: from (1, yMax) only a step
      // right stays inside.
      if (y == yMax) {
        ++x;
        right = true;
      } else if (x == 1) {
        ++y;
        right = true;
      } else {
        --x;
        ++y;
      }
    }
  }
  return cells;
}

Coroutine ScreenEffects::EnterEffect(RawImage* rawImage) {
  Transform& t = rawImage->transform();
  for (float e = 0; e < kTileGrowSeconds; e += Time::deltaTime()) {
    const float s = std::clamp(e / kTileGrowSeconds, 0.0f, 1.0f);
    t.localScale = {s, s, 1};
    co_await NextFrame();
  }
  // The loop ends before a scale of exactly 1 is guaranteed, so the full size is set here.
  t.localScale = {1, 1, 1};
}

namespace {
struct TileGrid {
  float side;
  int columns;
};

TileGrid Grid(int rows) {
  const Vector2 size = ScreenEffects::CanvasSize();
  const float side = size.y / static_cast<float>(rows);
  // Square tiles rarely fit the width evenly, so one column is added to cover the remainder: 10
  // rows on 1080 x 1920 give a side of 192 and 5 + 1 = 6 columns. An exact fit still gets the
  // extra column, wholly off the right edge.
  return {side, static_cast<int>(std::floor(size.x / side)) + 1};
}

// Cells are counted from the bottom-left corner whichever corner the tiles grow from, so
// the grid is the same one both ways (its last column partly off the right edge); the
// anchored position is the cell's centre from the tile's anchor.
void PlaceTile(RawImage* tile, const TileGrid& g, int column, int row) {
  // With a side of 192, cell (0, 0) has its centre at (96, 96); for a tile anchored top-right on
  // 1080 x 1920 that becomes (-984, -1824).
  const Vector2 centre{g.side * (static_cast<float>(column) + 0.5f), g.side * (static_cast<float>(row) + 0.5f)};
  PlaceAt(tile, centre - AnchorOffset(tile));
}

RawImage* TileTemplate(const RawImage* prefab, Color tint, float side, bool startLeft, bool startBottom) {
  RawImage* tpl = prefab != nullptr ? const_cast<RawImage*>(prefab) : ScreenEffects::CreateImagePrefab();
  ScreenEffects::SetImageColor(tpl, tint);
  ScreenEffects::SetImageSize(tpl, side, side);
  ScreenEffects::SetImageAnchor(tpl, startLeft, startBottom);
  // A middle pivot matches the cell centres used by PlaceTile and makes EnterEffect grow a tile
  // from its centre.
  ScreenEffects::SetImagePivot(tpl, 0.5f, 0.5f);
  return tpl;
}
}  // namespace

Coroutine ScreenEffects::TilingSequence(std::vector<RawImage*> tiles, float delay, Component* runOn) {
  for (RawImage* tile : tiles) {
    tile->gameObject()->SetActive(true);
    // Growth runs as a coroutine of its own, so with a delay shorter than the growth time several
    // tiles grow at once. Without a delay all tiles start in the same pass.
    runOn->StartCoroutine(EnterEffect(tile));
    if (delay > 0) co_await WaitSeconds{delay};
  }
  effectActive = false;
}

void ScreenEffects::AxialTiling(Color colorTint, int numberOfRows, float betweenTileDelay, Component* runOnInstance,
                                bool fillColumnsFirst, bool startLeft, bool startBottom, const RawImage* tilePrefab) {
  // The row count is checked before Begin, because a return after Begin would leave effectActive
  // raised with no sequence to lower it.
  if (numberOfRows <= 0 || !Begin(runOnInstance)) return;
  const TileGrid g = Grid(numberOfRows);
  const RawImage* tpl = TileTemplate(tilePrefab, colorTint, g.side, startLeft, startBottom);
  // The outer loop is the line being completed, so the vector's order is the order in which tiles
  // appear.
  const int outer = fillColumnsFirst ? g.columns : numberOfRows;
  const int inner = fillColumnsFirst ? numberOfRows : g.columns;
  std::vector<RawImage*> tiles;
  for (int i = 0; i < outer; ++i)
    for (int j = 0; j < inner; ++j) {
      const int col = fillColumnsFirst ? i : j, row = fillColumnsFirst ? j : i;
      RawImage* tile = Copy(tpl);
      // Copy returns an active image; it is hidden again until TilingSequence reaches it.
      tile->gameObject()->SetActive(false);
      // Starting from the right or top mirrors the index: with 6 columns, col 0 becomes column 5.
      PlaceTile(tile, g, startLeft ? col : g.columns - 1 - col, startBottom ? row : numberOfRows - 1 - row);
      tiles.push_back(tile);
    }
  runOnInstance->StartCoroutine(TilingSequence(std::move(tiles), betweenTileDelay, runOnInstance));
}

void ScreenEffects::DiagonalTiling(Color colorTint, int numberOfRows, float betweenTileDelay, Component* runOnInstance,
                                   bool startLeft, bool startBottom, const RawImage* tilePrefab) {
  if (numberOfRows <= 0 || !Begin(runOnInstance)) return;
  const TileGrid g = Grid(numberOfRows);
  const RawImage* tpl = TileTemplate(tilePrefab, colorTint, g.side, startLeft, startBottom);
  std::vector<RawImage*> tiles;
  for (const auto& [x, y] : DiagonallyTileRectangle(g.columns, numberOfRows)) {
    RawImage* tile = Copy(tpl);
    tile->gameObject()->SetActive(false);
    // The cells are 1-based and the grid 0-based: with 6 columns, x = 1 becomes column 0 from the
    // left or column 5 from the right.
    PlaceTile(tile, g, startLeft ? x - 1 : g.columns - x, startBottom ? y - 1 : numberOfRows - y);
    tiles.push_back(tile);
  }
  runOnInstance->StartCoroutine(TilingSequence(std::move(tiles), betweenTileDelay, runOnInstance));
}

// ---------------------------------------------------------------- banners and bars

Coroutine ScreenEffects::BannerSequence(std::vector<Mover> banners, float delay, float across,
                                        const AnimationCurve* curve) {
  // The last banner starts after size - 1 delays and then needs its full crossing: 4 banners, a
  // delay of 0.25 and a crossing of 1 give 1.75. The list must not be empty, as the unsigned size
  // - 1 would wrap; callers make sure of that.
  const float total = across + delay * static_cast<float>(banners.size() - 1);
  size_t moving = 1;
  for (float e = 0; e < total; e += Time::deltaTime()) {
    // The first banner moves from the outset and at most one more joins per frame. With a zero
    // delay, the two pieces of Bars therefore both move from the first frame.
    if (moving < banners.size() && e >= static_cast<float>(moving) * delay) ++moving;
    for (size_t k = 0; k < moving; ++k) {
      // Each banner runs on its own clock, k delays behind the first. Banners that have arrived
      // are still updated, with u above 1, which is why Fraction clamps its linear result. A
      // crossing time of zero puts a banner at its end at once.
      const float u = across > 0 ? (e - static_cast<float>(k) * delay) / across : 1.0f;
      const float f = Fraction(curve, u);
      const Mover& b = banners[k];
      PlaceAt(b.piece, b.from + (b.to - b.from) * f);
    }
    co_await NextFrame();
  }
  // The last frame usually falls short of the total, so the end positions are set exactly.
  for (size_t k = 0; k < moving; ++k) PlaceAt(banners[k].piece, banners[k].to);
  effectActive = false;
}

void ScreenEffects::HorizontalBanners(Color colorTint, int numberOfBanners, float delayBetweenBanners,
                                      float acrossTimeForOneBanner, Component* runOnInstance, bool startLeft,
                                      bool entering, bool startTop, const RawImage* bannerPrefab,
                                      const AnimationCurve* animCurve) {
  if (numberOfBanners <= 0 || !Begin(runOnInstance)) return;
  const Vector2 size = CanvasSize();
  const float h = size.y / static_cast<float>(numberOfBanners);
  RawImage* tpl = bannerPrefab != nullptr ? const_cast<RawImage*>(bannerPrefab) : CreateImagePrefab();
  SetImageColor(tpl, colorTint);
  SetImageSize(tpl, size.x, h);
  SetImageAnchor(tpl, false, true);
  // The pivot is the banner's leading edge on entry: its right edge when it comes from the left,
  // its left edge when it comes from the right. Vertically it is the edge from which the stack is
  // counted.
  SetImagePivot(tpl, startLeft ? 1.0f : 0.0f, startTop ? 1.0f : 0.0f);
  std::vector<Mover> banners;
  for (int i = 0; i < numberOfBanners; ++i) {
    const float a = h * static_cast<float>(i);
    const float y = startTop ? size.y - a : a;
    // Coming from the left, the right edge travels from 0, with the banner wholly off screen, to
    // the canvas width, where it covers its strip. Leaving swaps the ends, so the banner goes out
    // on the side named by startLeft.
    float x0 = startLeft ? 0 : size.x, x1 = startLeft ? size.x : 0;
    if (!entering) std::swap(x0, x1);
    RawImage* b = Copy(tpl);
    const Vector2 off = AnchorOffset(b);
    banners.push_back({b, Vector2{x0, y} - off, Vector2{x1, y} - off});
    PlaceAt(b, banners.back().from);
  }
  runOnInstance->StartCoroutine(
      BannerSequence(std::move(banners), delayBetweenBanners, acrossTimeForOneBanner, animCurve));
}

void ScreenEffects::VerticalBanners(Color colorTint, int numberOfBanners, float delayBetweenBanners,
                                    float acrossTimeForOneBanner, Component* runOnInstance, bool startTop,
                                    bool isEntering, bool startLeft, const RawImage* bannerPrefab,
                                    const AnimationCurve* animCurve) {
  if (numberOfBanners <= 0 || !Begin(runOnInstance)) return;
  const Vector2 size = CanvasSize();
  const float w = size.x / static_cast<float>(numberOfBanners);
  RawImage* tpl = bannerPrefab != nullptr ? const_cast<RawImage*>(bannerPrefab) : CreateImagePrefab();
  SetImageColor(tpl, colorTint);
  SetImageSize(tpl, w, size.y);
  SetImageAnchor(tpl, true, false);
  // A banner from the top is held by its bottom edge and one from below by its top edge; across,
  // the pivot is the side from which the strips are counted.
  SetImagePivot(tpl, startLeft ? 0.0f : 1.0f, startTop ? 0.0f : 1.0f);
  std::vector<Mover> banners;
  for (int i = 0; i < numberOfBanners; ++i) {
    const float a = w * static_cast<float>(i);
    const float x = startLeft ? a : size.x - a;
    // From the top, the bottom edge at the canvas height is just out of sight and at 0 covers the
    // full height; from below, the top edge uses the same two values the other way round.
    const float covering = startTop ? 0 : size.y, off = startTop ? size.y : 0;
    const float y0 = isEntering ? off : covering, y1 = isEntering ? covering : off;
    RawImage* b = Copy(tpl);
    const Vector2 o = AnchorOffset(b);
    banners.push_back({b, Vector2{x, y0} - o, Vector2{x, y1} - o});
    PlaceAt(b, banners.back().from);
  }
  runOnInstance->StartCoroutine(
      BannerSequence(std::move(banners), delayBetweenBanners, acrossTimeForOneBanner, animCurve));
}

void ScreenEffects::Bars(Color colorTint, float time, float canvasProportionCovered, Component* runOnInstance,
                         bool isHorizontal, bool isEntering, const RawImage* barPrefab,
                         const AnimationCurve* animCurve) {
  // Begin would refuse silently, so the clash is caught here first to log both objects' names.
  if (effectActive) {
    const std::string caller = runOnInstance != nullptr ? runOnInstance->gameObject()->name : "nothing";
    const std::string running = currentlyRunningEffectOnInstance != nullptr
                                    ? currentlyRunningEffectOnInstance->gameObject()->name
                                    : "nothing";
    Log::Warn("Bars() called by " + caller + " but an effect is already running on " + running + ".");
    return;
  }
  if (!Begin(runOnInstance)) return;
  const Vector2 size = CanvasSize();
  const float p = canvasProportionCovered;
  RawImage* tpl = barPrefab != nullptr ? const_cast<RawImage*>(barPrefab) : CreateImagePrefab();
  SetImageColor(tpl, colorTint);
  // Each bar is as large as the canvas and slides in only as far as needed. The bottom-left anchor
  // set next makes its positions plain canvas pixels, with no AnchorOffset to subtract.
  SetImageSize(tpl, size.x, size.y);
  SetImageAnchor(tpl, true, true);
  if (isHorizontal)
    SetImagePivot(tpl, 0.5f, 0);
  else
    SetImagePivot(tpl, 0, 0.5f);
  std::vector<Mover> bars;
  auto add = [&](Vector2 off, Vector2 covering) {
    RawImage* b = Copy(tpl);
    bars.push_back({b, isEntering ? off : covering, isEntering ? covering : off});
    PlaceAt(b, bars.back().from);
  };
  if (isHorizontal) {
    // The pivot is the bottom edge, so with p = 0.25 on a height of 1920 the upper bar stops at
    // 1440 and the lower one at -1440, its top edge at 480. At p = 0.5 the two meet in the middle.
    add({size.x / 2, size.y}, {size.x / 2, size.y - size.y * p});
    add({size.x / 2, -size.y}, {size.x / 2, -(size.y - size.y * p)});
  } else {
    // The same sideways, with the pivot on the left edge: at a width of 1080 and p = 0.25 the
    // right bar stops at 810 and the left one at -810, its right edge at 270.
    add({size.x, size.y / 2}, {size.x - size.x * p, size.y / 2});
    add({-size.x, size.y / 2}, {-(size.x - size.x * p), size.y / 2});
  }
  // Both bars move together: no delay between them.
  runOnInstance->StartCoroutine(BannerSequence(std::move(bars), 0, time, animCurve));
}
