/*
 * Turns a save problem into a line of Korean text on the strip. Create builds the strip and hands
 * Notify to SaveStatus, so a report goes from there through instance to Show, which looks the
 * words up with TextOf.
 */
#include "ui/SaveNotice.h"


namespace {
constexpr int kSortingOrder = 1200;  // above the store's dialog and the advertisements
constexpr float kShowSeconds = 3.5f;
constexpr float kFontSize = 44;
const Color kStripColor{0.15f, 0.1f, 0.1f, 0.85f};

// A report that comes while no strip exists is dropped, not kept for later.
void Notify(SaveStatus::Kind kind) {
  if (SaveNotice::instance != nullptr) SaveNotice::instance->Show(kind);
}
}  // namespace

SaveNotice* SaveNotice::Create() {
  instance = Build<SaveNotice>({"SaveNotice", kSortingOrder, UiFactory::Box::At({0, -260}, {1000, 130}, {0.5f, 1.0f}),
                                kStripColor, kFontSize, kShowSeconds});
  SaveStatus::SetNotifier(&Notify);
  return instance;
}

const char* SaveNotice::TextOf(SaveStatus::Kind kind) {
  switch (kind) {
    case SaveStatus::Kind::SaveFailed:
      return "저장하지 못했어요. 저장 공간을 확인해 주세요.";
    case SaveStatus::Kind::InUse:
      return "다른 창에서 게임이 실행 중이라 저장하지 않아요.";
    case SaveStatus::Kind::CannotRead:
      return "저장 파일을 열 수 없어 이번에는 저장하지 않아요.";
    case SaveStatus::Kind::Restored:
      return "저장 파일이 손상되어 이전 기록을 불러왔어요.";
  }
  return "";
}

// The destructor repeats this cleanup. Whichever runs first clears instance, so the second returns
// early, and a strip that Create has since replaced cannot unhook the newer one.
void SaveNotice::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  SaveStatus::SetNotifier(nullptr);
}

SaveNotice::~SaveNotice() {
  if (instance != this) return;
  instance = nullptr;
  SaveStatus::SetNotifier(nullptr);
}
