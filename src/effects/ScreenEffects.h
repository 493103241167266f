#pragma once
// Screen transitions drawn on an overlay canvas of their own, one at a time: the keyhole,
// axial and diagonal tiling, horizontal and vertical banners, and bars.
#include <utility>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Math.h"

class AnimationCurve;
class Canvas;
class Component;
class Graphic;
class Keyhole;
class RawImage;
class Transform;

class ScreenEffects {
 public:
  using KeyholeFactory = ::Keyhole* (*)(Transform* parent);

  static inline Canvas* targetCanvas = nullptr;
  static inline bool effectActive = false;
  static inline Component* currentlyRunningEffectOnInstance = nullptr;

  static void Initialise();
  // Removes what the last transition left on the canvas, unless one is running.
  static void Clear();

  // Closes (isEntering) or opens the screen around the target over `time` seconds.
  static void Keyhole(KeyholeFactory keyholePrefab, Transform* targetTransform, Color colorTint, float time,
                      const AnimationCurve* animCurve, Component* runOnInstance, bool isEntering);
  static void AxialTiling(Color colorTint, int numberOfRows, float betweenTileDelay, Component* runOnInstance,
                          bool fillColumnsFirst, bool startLeft, bool startBottom, const RawImage* tilePrefab = nullptr);
  static void DiagonalTiling(Color colorTint, int numberOfRows, float betweenTileDelay, Component* runOnInstance,
                             bool startLeft, bool startBottom, const RawImage* tilePrefab = nullptr);
  static void HorizontalBanners(Color colorTint, int numberOfBanners, float delayBetweenBanners,
                                float acrossTimeForOneBanner, Component* runOnInstance, bool startLeft, bool entering,
                                bool startTop, const RawImage* bannerPrefab = nullptr,
                                const AnimationCurve* animCurve = nullptr);
  static void VerticalBanners(Color colorTint, int numberOfBanners, float delayBetweenBanners,
                              float acrossTimeForOneBanner, Component* runOnInstance, bool startTop, bool isEntering,
                              bool startLeft, const RawImage* bannerPrefab = nullptr,
                              const AnimationCurve* animCurve = nullptr);
  static void Bars(Color colorTint, float time, float canvasProportionCovered, Component* runOnInstance,
                   bool isHorizontal, bool isEntering, const RawImage* barPrefab = nullptr,
                   const AnimationCurve* animCurve = nullptr);

  // Every cell (x, y), 1-based, of an xMax x yMax grid in zig-zag order along the anti-diagonals.
  static std::vector<std::pair<int, int>> DiagonallyTileRectangle(int xMax, int yMax);
  // Grows one tile from nothing to full size over 0.3 s.
  static Coroutine EnterEffect(RawImage* rawImage);

  // Image helpers.
  static RawImage* CreateImagePrefab();
  static void SetImageColor(Graphic* image, Color color);
  static void SetImageSize(Graphic* image, float width, float height);
  static void SetImageAnchor(Graphic* image, bool left, bool bottom);
  static void SetImagePivot(Graphic* image, float pivotX, float pivotY);
  // The canvas's size in pixels.
  static Vector2 CanvasSize();

 private:
  // The start rule: false (and nothing changes) while another transition runs.
  static bool Begin(Component* runOnInstance);
  static RawImage* Copy(const RawImage* prefab);
  static float Fraction(const AnimationCurve* curve, float u);
  static Coroutine KeyholeSequence(KeyholeFactory prefab, Vector2 target, Color tint, float time,
                                   const AnimationCurve* curve, bool entering);
  static Coroutine TilingSequence(std::vector<RawImage*> tiles, float delay, Component* runOn);
  struct Mover {
    RawImage* piece;
    Vector2 from, to;
  };
  static Coroutine BannerSequence(std::vector<Mover> banners, float delay, float across, const AnimationCurve* curve);
};
