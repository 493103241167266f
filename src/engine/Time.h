#pragma once
// Game time as the game reads it. Frame time runs with the backend clock; fixed steps
// of 0.02 s catch up with it. Inside FixedUpdate, deltaTime is the fixed step.
#include <cstdint>

class Time {
 public:
  static float deltaTime();
  static float fixedDeltaTime();
  static float time();
  static float fixedTime();
  static float unscaledDeltaTime();
  static uint64_t frameCount();
  static uint64_t fixedStepCount();
  static float timeScale();
  static void SetTimeScale(float scale);
};

class Application {
 public:
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static const char* version();
  static void Quit();
  static bool isMobilePlatform() { return false; }
};
