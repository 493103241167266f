/*
 * Forwards the static time and application calls to Engine::Current(), which holds the clocks,
 * counters, time scale and target frame rate, so nothing is stored here. Only the fixed step and
 * the version do not depend on the current engine.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

#ifndef UPRUSH_VERSION
// A build that defines UPRUSH_VERSION itself keeps its own value; this is the fallback.
#define UPRUSH_VERSION "1.0.0"
#endif

float Time::deltaTime() { return Engine::Current().deltaTime(); }
float Time::fixedDeltaTime() { return Engine::kFixedDeltaTime; }
float Time::time() { return Engine::Current().time(); }
float Time::fixedTime() { return Engine::Current().fixedTime(); }
float Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
uint64_t Time::frameCount() { return Engine::Current().frameCount(); }
uint64_t Time::fixedStepCount() { return Engine::Current().fixedStepCount(); }
float Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }

int Application::targetFrameRate() { return Engine::Current().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().targetFrameRate = fps; }
const char* Application::version() { return UPRUSH_VERSION; }
void Application::Quit() { Engine::Current().RequestQuit(); }
