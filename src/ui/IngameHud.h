#pragma once
// The run's HUD: distance, kills and coins, the combo counter and bar, the fever and health
// bars, the bonus letters and bonus bar, record badges, the speech bubble, the start hint,
// the pause button, the pause-exit count-down, the milestone banner and the backgrounds.
// Each frame it also hands the revive, game-over and pause screens their turn.
#include <array>

#include "engine/Component.h"
#include "engine/Resources.h"

class Animator;
class DistanceOver;
class Image;
class Slider;
class Text;
class Button;
class RectTransform;

class IngameHud : public Component {
 public:
  // Widgets.
  GameObject* directionUI = nullptr;
  Text* directionLabel = nullptr;
  GameObject* scoreUI = nullptr;
  Text* scoreLabel = nullptr;
  GameObject* earnCoinUI = nullptr;
  Text* earnCoinLabel = nullptr;
  GameObject* comboObject = nullptr;
  Text* comboLabel = nullptr;
  Slider* comboBar = nullptr;
  Image* comboBarImage = nullptr;
  std::array<GameObject*, 4> comboEffect{};
  Slider* feverBar = nullptr;
  Image* feverBarImage = nullptr;
  GameObject* lifeSliderObject = nullptr;
  Animator* lifeSliderAnimator = nullptr;
  Slider* hpTimer = nullptr;
  Animator* lifeIcon = nullptr;
  GameObject* lowEffectObject = nullptr;
  GameObject* bonusParent = nullptr;
  std::array<Image*, 5> alphabetImage{};
  std::array<const Sprite*, 5> bonusImageRender{};
  std::array<const Sprite*, 5> bonusImageDim{};
  GameObject* bonusObject = nullptr;
  Slider* bonusSlider = nullptr;
  GameObject* bonusEffectPannel = nullptr;
  GameObject* rageFeverCutObject = nullptr;
  GameObject* distanceNewBadge = nullptr;
  GameObject* killingScoreNewBadge = nullptr;
  GameObject* playerspeechObject = nullptr;
  Text* speechLabel = nullptr;
  RectTransform* speechTail = nullptr;  // points at the runner wherever the bubble has to sit
  GameObject* startPannel = nullptr;
  GameObject* cursorImage = nullptr;
  GameObject* startDialogPannel = nullptr;
  Text* startDialogLabel = nullptr;
  Button* pauseButton = nullptr;
  GameObject* pauseInfoPannel = nullptr;
  DistanceOver* distanceEffect = nullptr;
  GameObject* boostBackground = nullptr;
  GameObject* hitBackground = nullptr;
  // The four bar fills, for scenes without the sprite loader.
  const Sprite* sliderRed = nullptr;
  const Sprite* sliderGreen = nullptr;
  const Sprite* sliderBlue = nullptr;
  const Sprite* sliderYellow = nullptr;

  // State.
  float bestDistance = 0;
  int bestKillingScore = 0;
  float speechT = 0;
  bool isLeftMove = true;
  bool isPauseToPlayChangeState = false;

  void Update() override;
  // The bubble follows the runner where it is drawn this frame, after everything has moved.
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // One-shot effects.
  void OnClickGameStartButton();
  void ShowPlayerSpeechBubble(const char* state);
  void ShowComboSet();
  void ShowRageFeverObject();
  void HideRageFeverObject();
  void ShowHitBackground();
  void BackgroundEffectBoostOn();
  void BackgroundEffectBoostOff();
  void ShowBonusEffectPannel();
  void HideBonusEffectPannel();
  void ReviveShowStartDialog();

  // Show and hide.
  void HideIngameUI();
  void ShowStartDialogUI();
  void HideStartDialogUI();
  void ShowStartDialog();
  void ShowPauseButton();
  void HidePauseButton();
  void HideIngamePauseButton();
  void ShowHpBar();
  void HideHPbar();
  void ShowBonusSlider();
  void HideBonusSlider();
  void HideComboSet();
  void HideBonusAlphabet();
  void HideLowHpEffect();
  void CursorHide();

 private:
  void EscapeInRun();
  // The bubble floats over the runner wherever it steers.
  void SpeechFollowPlayer();
  void UpdateCallBack();
  void OnInitUI();
  void InitStartDialog();
  void CursorMovement();
  void InitNewBade();
  void IngameNewBadgeControl();
  void ComboUIContorller();
  void ComboColoring();
  void FeverUIController();
  void IngamePlayerHpBarControl();
  void UpdateBonusAlphabet();
  void UpdateBonusSlider();
  void UpdatePlayerDistanceMoved();
  void UpdateEarnCoinUI();
  void UpdateKillingScoreUI();
  void DistanceEffect();
  void ShowStateChangeSpeechBuble();
  const Sprite* Red() const;
  const Sprite* Green() const;
  const Sprite* Blue() const;
  const Sprite* Yellow() const;
  Coroutine SpeechHideSequence();
  Coroutine HideLater(GameObject* go, float seconds);
  Coroutine HideBoostLater();

  bool speechRunning_ = false;
  bool boostHiding_ = false;
  int lastDistanceBanner_ = 0;
};
