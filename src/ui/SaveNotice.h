#pragma once
// The short notice a player sees when the game could not save (or could not use a save
// file, or found another copy running on the same folder): a strip above every screen
// that goes away by itself after a few seconds.
#include "engine/SaveStatus.h"
#include "ui/NoticeStrip.h"

class SaveNotice : public NoticeStrip {
 public:
  static inline SaveNotice* instance = nullptr;
  // Builds the strip on its own canvas and has the stores' reports shown on it.
  static SaveNotice* Create();
  static const char* TextOf(SaveStatus::Kind kind);

  void Show(SaveStatus::Kind kind) { ShowText(TextOf(kind)); }

  void OnDestroy() override;
  ~SaveNotice() override;
};
