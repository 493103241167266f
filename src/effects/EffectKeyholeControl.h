#pragma once
// Runs the four keyhole transitions between the menus and a run: start or restart a run,
// restart after game over, go home from pause and go home after game over.
#include "effects/ScreenEffects.h"
#include "engine/Component.h"
#include "engine/anim/AnimationCurve.h"

class GameObject;

class EffectKeyholeControl : public Component {
 public:
  ScreenEffects::KeyholeFactory keyhole = nullptr;
  AnimationCurve curve;
  // The point the hole closes on and opens from.
  GameObject* target = nullptr;

  EffectKeyholeControl();

  void KeyHoleEnter();
  void KeyholeGameOverScreen();
  void KeyholeGoHomeScreen();
  void KeyholeGameOverGoHomeScreen();

  Coroutine KeyHoleEnterCorutine();
  Coroutine KeyholeGameOverCorutine();
  Coroutine KeyHoleGoHomeCorutine();
  Coroutine KeyHoleGameOverGoHomeCorutine();

 private:
  void Close();
  void Open();
  static void CloseStartMenu();
  static void GoHome();
};
