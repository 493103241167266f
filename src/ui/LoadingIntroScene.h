#pragma once
// The intro screen: title with the build number, a start button that appears after a short
// delay, and a scripted loading bar with messages while the main scene loads behind it.
#include <array>
#include <string>

#include "engine/Component.h"

class Button;
class GameObject;
class Slider;
class Text;
struct AsyncOperation;

class LoadingIntroScene : public Component {
 public:
  Slider* progressBar = nullptr;
  Button* startButton = nullptr;
  Text* loadingLabel = nullptr;
  Text* buildNumber = nullptr;
  Text* loadingDialogLabel = nullptr;
  GameObject* UIentry = nullptr;
  std::array<std::string, 6> LoadingString{"Google play Login Check", "Initialize Assets", "Data Loading..",
                                           "인싸 정보 확인중..",   "인싸가 있는곳 찾는중..",  "화면 전환중.."};
  int flag = 0;
  AsyncOperation* operation = nullptr;

  void Start() override;
  void OnClickLoadStart();
  void SetProgress(float f);
  void IncraseProgress();
  void HideLoadingUI();
  void ActiveLoadingUI();
  float Progress() const;

 private:
  Coroutine StartButtonDelay();
  Coroutine FakeLoading();
  void ShowPercent(float f);
  bool started_ = false;
};
