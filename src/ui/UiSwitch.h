#pragma once
// Small guarded helpers the menus use everywhere: show or hide an object only when its state
// differs, and set an object's animator "state" without caring whether it has one.
#include <string_view>

class GameObject;

class UiSwitch {
 public:
  static void Show(GameObject* go, bool on);
  static bool Shown(const GameObject* go);
  static void SetInt(GameObject* go, std::string_view name, int value);
  static void SetBool(GameObject* go, std::string_view name, bool value);
  static int GetInt(const GameObject* go, std::string_view name);
  static bool GetBool(const GameObject* go, std::string_view name);
};
