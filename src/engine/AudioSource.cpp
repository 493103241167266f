/*
 * A source tracks at most one voice: Play stores its id in voice_ (-1 means none), and Stop, Pause
 * and UnPause act on that id. PlayOneShot keeps no id, so none of them reach its sound.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"
#include "engine/Resources.h"

void AudioSource::Play() {
  Backend& b = Engine::Current().backend();
  Stop();
  if (clip == nullptr || clip->clip < 0) return;
  // Mute is applied at the start as volume 0, so a muted clip still plays through silently.
  voice_ = b.PlayClip(clip->clip, loop, mute ? 0.0f : volume);
  paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (oneShot == nullptr || oneShot->clip < 0 || mute) return;
  Engine::Current().backend().PlayClip(oneShot->clip, false, volume * volumeScale);
}

void AudioSource::Stop() {
  if (voice_ >= 0 && Engine::exists()) Engine::Current().backend().StopVoice(voice_);
  voice_ = -1;
  paused_ = false;
}

void AudioSource::Pause() {
  if (voice_ < 0 || paused_) return;
  Engine::Current().backend().PauseVoice(voice_, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (voice_ < 0 || !paused_) return;
  Engine::Current().backend().PauseVoice(voice_, false);
  paused_ = false;
}

bool AudioSource::isPlaying() const {
  return voice_ >= 0 && !paused_ && Engine::Current().backend().VoicePlaying(voice_);
}
