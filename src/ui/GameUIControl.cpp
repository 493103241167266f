#include "ui/GameUIControl.h"

void GameUIControl::Awake() { instance = this; }

GameUIControl::~GameUIControl() {
  if (instance == this) instance = nullptr;
}

void GameUIControl::OnDestroy() {
  if (instance == this) instance = nullptr;
}
