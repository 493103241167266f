#pragma once
// Plays one clip at a time through the backend: music on a looping source, effects on
// sources that fire and forget. Pause keeps the place; Stop ends it.
#include "engine/Component.h"

struct AudioClip;

class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1.0f;
  bool mute = false;

  void Play();
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  void OnDestroy() override { Stop(); }

 private:
  int voice_ = -1;
  bool paused_ = false;
};
