#pragma once
// The short notice a player sees when the game could not save (or could not use a save
// file, or found another copy running on the same folder): a strip above every screen
// that goes away by itself after a few seconds.
#include "engine/Component.h"
#include "engine/SaveStatus.h"

class GameObject;
class Text;

class SaveNotice : public Component {
 public:
  static inline SaveNotice* instance = nullptr;
  // Builds the strip on its own canvas and has the stores' reports shown on it.
  static SaveNotice* Create();
  static const char* TextOf(SaveStatus::Kind kind);

  void Show(SaveStatus::Kind kind);
  bool Showing() const;
  const Text* label() const { return label_; }

  void Update() override;
  void OnDestroy() override;
  ~SaveNotice() override;

 private:
  GameObject* strip_ = nullptr;
  Text* label_ = nullptr;
  float left_ = 0;
};
