#include "scenes/IntroScene.h"

#include "audio/AudioMasterManager.h"
#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/MenuSkin.h"
#include "services/GameAdManager.h"
#include "services/GameFirebaseManager.h"
#include "services/GameGpgsManager.h"
#include "storage/SpriteLoader.h"
#include "ui/HandOverCurtain.h"
#include "ui/LoadingIntroScene.h"

namespace {
using Box = UiFactory::Box;
using S = MenuSkin;
// Over every screen and the store's and games' panels; the advertising network's views stay on top.
constexpr int kCurtainSortingOrder = 1500;
// The bar is 900 wide and the pill 220: its right edge lines up with the bar's.
constexpr float kPercentX = 340;
// What the main scene asks for as it is built, in the order it is first drawn: the home
// screen's background and menus, the runner, pets and items, the first stage's floor, then
// the rest of the track art and effects.
constexpr const char* kHomePictures[] = {"Map/home/home_0", "UISprite", "Sprites/Pet",  "Prefabs/Item", "Map/stage1",
                                         "Sprites",         "Prefabs",  "EffectPrefabs", "Map/bonus",   "Map/stage2",
                                         "Map/stage3"};

template <class T>
void Keep(const char* name) {
  if (T::instance != nullptr) return;
  GameObject* go = GameObject::Create(name);
  go->AddComponent<T>();
  SceneManager::DontDestroyOnLoad(go);
}

void BuildLoading(LoadingIntroScene& intro, Transform* root) {
  intro.progressBar = UiFactory::Bar(root, "progressBar", Box::At({0, 330}, {900, 70}, {0.5f, 0}), Color::white(),
                                     Color::Hex(0xff9a2e));
  Transform* bar = &intro.progressBar->transform();
  if (auto* back = intro.progressBar->gameObject()->GetComponent<Image>()) {
    back->sprite = S::Sliced("UISprite/Bar/bar_bg", 22);
    back->type = Image::Type::Sliced;
  }
  S::Frame(bar, "Frame", Box::Stretch(), S::Sliced("UISprite/Bar/bar_frame", 22))->raycastTarget = false;
  // A dark strip under the bar keeps the loading texts readable over the picture.
  S::Frame(bar, "TextStrip", Box::At({0, -80}, {900, 80}), S::DarkPanel(), Color{1, 1, 1, 0.8f})->raycastTarget = false;
  // The percentage sits over the bar's right end, beside the runner in the picture, not on him.
  S::Frame(bar, "PercentStrip", Box::At({kPercentX, 110}, {220, 76}), S::DarkPanel(), Color{1, 1, 1, 0.8f})
      ->raycastTarget = false;
  intro.loadingLabel = S::Label(root, "loadingLabel", Box::At({kPercentX, 440}, {220, 70}, {0.5f, 0}), "0%", 48,
                                S::kWhite, TextAlign::MiddleCenter, true);
  intro.loadingDialogLabel = S::Label(root, "loadingDialogLabel", Box::At({0, 250}, {900, 70}, {0.5f, 0}), "", 42,
                                      S::kWhite, TextAlign::MiddleCenter, true);
}
// Darkens the intro at its end and lifts over the main scene's first moments.
void BuildCurtain(LoadingIntroScene& intro) {
  GameObject* root = UiFactory::CanvasRoot("handOverCurtain", kCurtainSortingOrder);
  Image* black = UiFactory::Panel(&root->transform(), "curtain", {0, 0}, {1, 1}, Color{0, 0, 0, 0}, nullptr);
  black->raycastTarget = false;
  auto* c = root->AddComponent<HandOverCurtain>();
  c->intro = &intro;
  c->curtain = black;
}
}  // namespace

namespace IntroScene {
void BuildPersistentManagers() {
  Keep<AudioMasterManager>("AudioMasterManager");
  Keep<AudioSFXManager>("AudioSFXManager");
  Keep<GameAdManager>("GameAdManager");
  Keep<GameFirebaseManager>("GameFirebaseManager");
  Keep<GameGpgsManager>("GameGpgsManager");
  Keep<SpriteLoader>("SpriteLoader");
}

void PreloadHome() {
  for (const char* path : kHomePictures) Resources::Preload(path);
}

void Build(Scene& /*scene*/) {
  BuildPersistentManagers();
  GameObject* root = UiFactory::CanvasRoot("introCanvas");
  Transform* r = &root->transform();
  UiFactory::Panel(r, "IntroBackground", {0, 0}, {1, 1}, Color::white(), S::Icon("UISprite/Title/intro_bg"))
      ->raycastTarget = false;
  auto* intro = root->AddComponent<LoadingIntroScene>();
  RectTransform* entry = UiFactory::Node(r, "UIentry", Box::Stretch());
  intro->UIentry = entry->gameObject();
  UiFactory::Picture(&entry->transform(), "Logo", Box::At({0, -420}, {960, 480}, {0.5f, 1}),
                     S::Icon("UISprite/Title/logo"))
      ->raycastTarget = false;
  entry->gameObject()->SetActive(false);
  intro->buildNumber = S::Label(r, "buildNumber", Box::At({-30, 40}, {400, 60}, {1, 0}), "", 36, S::kWhite,
                                TextAlign::MiddleRight);
  intro->buildNumber->rectTransform()->pivot = {1, 0.5f};
  intro->startButton = S::Btn(r, "startButton", Box::At({0, 420}, {620, 190}, {0.5f, 0}), "게임 시작", 72,
                              [intro] { intro->OnClickLoadStart(); });
  intro->startButton->gameObject()->SetActive(false);
  BuildLoading(*intro, r);
  BuildCurtain(*intro);
}
}  // namespace IntroScene
