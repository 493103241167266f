/*
 * Fills the three labels for a gold or a diamond shortage and shows its own object; a label that
 * is not set is skipped, and the amount passed in is ignored.
 */
#include "ui/LessPannel.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace {
void Fill(Text* label, const char* text) {
  if (label != nullptr) label->text = text;
}
}  // namespace

void LessPannel::LessPannelSetup(int /*coin*/) {
  Fill(titleLabel, "재화 부족");
  Fill(postLabel, "상점에서 더 구매 하시겠습니까?");
  Fill(lessLabel, "상점 가기");
  gameObject()->SetActive(true);
}

void LessPannel::SetUpDialess(int /*dia*/) {
  Fill(titleLabel, "다이아가 부족합니다.");
  Fill(postLabel, "다이아를 더 구매 하시겠습니까?");
  Fill(lessLabel, "상점 가기");
  gameObject()->SetActive(true);
}

void LessPannel::OnCloseLessPannel() { gameObject()->SetActive(false); }
