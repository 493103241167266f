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

  // One sequence at a time: a second request while one runs (a double tap on start) is
  // refused, or its menu switch would land in the middle of the run it started.
  bool running() const { return running_ > 0; }
  // From the press of a home button until the home screen has fully opened (about 2 s): the
  // menu already reads Home, but the player is still watching the run go.
  bool goingHome() const { return goingHome_ > 0; }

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
  // Counts a sequence as running for as long as its coroutine lives.
  struct Running {
    explicit Running(int& n) : count(n) { ++count; }
    ~Running() { --count; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    int& count;
  };
  int running_ = 0;
  int goingHome_ = 0;
};
