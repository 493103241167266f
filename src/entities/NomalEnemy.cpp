/*
 * Puts the enemy away once the runner has left it behind; otherwise, during play, it initialises
 * or walks it.
 */
#include "entities/NomalEnemy.h"

#include "engine/GameObject.h"
#include "run/ControlLogic.h"

namespace {
constexpr float kBehindPlayer = 4;
}  // namespace

void NomalEnemy::FixedUpdateCallback() {
  ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr || logic->player == nullptr) return;
  if (transform().position().y < logic->player->transform().position().y - kBehindPlayer) {
    gameObject()->SetActive(false);
    return;
  }
  // Checked after the distance, so passed enemies are put away in other game states too.
  if (logic->gamestate != ControlLogic::GameState::Play) return;
  switch (state) {
    case State::None:
      Init();
      break;
    case State::Walk:
      ModeDown();
      break;
    default:
      break;
  }
}
