#pragma once
// A horizontal view of equal-width panels that always comes to rest on one: dragged, it
// snaps to the nearest (a quick swipe turns one panel); Next/Previous/GoTo glide there.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

class RectTransform;

class ScrollSnap : public PointerHandler {
 public:
  // The panels are this object's children, laid out side by side from the left.
  RectTransform* content = nullptr;
  int startingScreen = 0;
  float panelWidth = 0;  // 0: the view's own width
  // The panel the change starts from; then the panel it came to rest on.
  UiEvent<int> onChangeBegin;
  UiEvent<int> onSettled;

  int panelCount() const;
  // The panel it rests on or is heading for (while dragged: the nearest one).
  int currentScreen() const { return current_; }
  bool moving() const { return moving_ || dragging_; }

  void NextScreen();
  void PreviousScreen();
  void GoToScreen(int panel);
  // Puts it on a panel at once, without gliding or events.
  void SetScreenImmediate(int panel);
  // Places the panels again (after panels were added or the view resized).
  void Layout();

  bool handlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void OnWidgetDisable() override;
  void Start() override;
  void Update() override;

 private:
  float Width() const;
  float PanelOffset(int panel) const { return -Width() * static_cast<float>(panel); }
  int Nearest() const;
  void BeginChange();
  void MoveTo(int panel);
  void Settle();
  void Apply();
  int current_ = 0;
  int dragFrom_ = 0;
  float offset_ = 0;  // content x in the view's space
  bool moving_ = false;
  bool dragging_ = false;
};
