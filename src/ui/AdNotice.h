#pragma once
// The short notice a player sees when a rewarded video cannot be shown (none has loaded yet)
// or was closed before its end: a strip over the screens that goes away by itself.
#include "ui/NoticeStrip.h"

class AdNotice : public NoticeStrip {
 public:
  static constexpr const char* NOT_READY = "광고를 아직 불러오지 못했어요. 잠시 후 다시 시도해 주세요.";
  static constexpr const char* CLOSED_EARLY = "광고를 끝까지 보지 않아 보상을 받지 못했어요.";

  static inline AdNotice* instance = nullptr;
  // Builds the strip on its own canvas.
  static AdNotice* Create();
  // Shows `text` on the notice of the running game, if there is one.
  static void Tell(const char* text);

  void Show(const char* text) { ShowText(text); }

  void OnDestroy() override;
  ~AdNotice() override;
};
