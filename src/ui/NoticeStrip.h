#pragma once
// A short notice over every screen: a strip with one line of text on a canvas of its own,
// shown for a few seconds of real time (it also goes while the game is held still) and
// letting touches through to the screen underneath. The save and advertising notices are
// two of these.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/UiFactory.h"

class Text;

class NoticeStrip : public Component {
 public:
  struct Look {
    const char* name;  // of the canvas; the strip and label are named after it
    int sortingOrder;
    UiFactory::Box box;
    Color colour;
    float fontSize;
    float showSeconds;
  };

  bool Showing() const;
  const Text* label() const { return label_; }
  void Update() override;

 protected:
  // Builds the strip on a new canvas and adds the notice of type T to it.
  template <class T>
  static T* Build(const Look& look) {
    GameObject* root = UiFactory::CanvasRoot(look.name, look.sortingOrder);
    auto* notice = root->AddComponent<T>();
    notice->BuildStrip(look);
    return notice;
  }
  void ShowText(const char* text);

 private:
  void BuildStrip(const Look& look);

  GameObject* strip_ = nullptr;
  Text* label_ = nullptr;
  float showSeconds_ = 0;
  float left_ = 0;
};
