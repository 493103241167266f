#pragma once
// A list of listeners a widget calls when something happens (clicked, value changed).
// Listeners are added while the scene is built; calling them never allocates.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // A listener added while the event runs is called from the next time on.
  void Invoke(Args... args) {
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      Listener& l = listeners_[i];
      if (l) l(args...);
    }
  }

 private:
  std::vector<Listener> listeners_;
};
