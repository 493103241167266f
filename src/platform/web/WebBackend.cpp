/*
 * Translates the engine's calls into the browser functions, turning bools into ints and structs
 * into plain numbers. PollEvents drains the input queue into engine events and keeps counts and
 * the last press. Present first checks that the frame's textures are decoded, then sends each
 * command as a quad or text between begin and end, changing the clip only when it differs from the
 * last one sent.
 */
#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include "platform/web/WebGlue.h"

namespace {
constexpr int kEventTypes = 7;  // Down, Move, Up, Back, PauseApp, ResumeApp, Quit

// Bit 0 is the horizontal flip and bit 1 the vertical one, so both together give 3.
int FlipsOf(const DrawCommand& c) {
  return (c.flipX ? 1 : 0) | (c.flipY ? 2 : 0);
}

bool SameClip(const DrawCommand& c, bool clipped, const Rect& clip) {
  if (c.clipped != clipped) return false;
  // Two unclipped states match whatever their rectangles hold.
  return !clipped || (c.clip.x == clip.x && c.clip.y == clip.y && c.clip.width == clip.width &&
                      c.clip.height == clip.height);
}
WebBackend* currentBackend = nullptr;
}  // namespace

WebBackend::WebBackend() { currentBackend = this; }
WebBackend::~WebBackend() {
  if (currentBackend == this) currentBackend = nullptr;
}
WebBackend* WebBackend::current() { return currentBackend; }

double WebBackend::Now() {
  const double ms = emscripten_get_now();
  // The first call sets the zero point, with a negative start_ meaning not yet set: readings of
  // 5000 and then 5250 ms give 0 and 0.25 s.
  if (start_ < 0) start_ = ms;
  return (ms - start_) / 1000.0;
}

void WebBackend::PollEvents(std::vector<InputEvent>& out) {
  // A burst larger than one buffer is read in several rounds.
  for (;;) {
    const int n = uprush_web_poll(events_.data(), kMaxEventsPerPoll);
    for (int i = 0; i < n; ++i) {
      const float* e = &events_[static_cast<size_t>(i) * 4];
      const int type = static_cast<int>(e[0]);
      // Types out of range are dropped before they can become an enum value or an index into
      // counts_.
      if (type < 0 || type >= kEventTypes) continue;
      InputEvent ev{static_cast<InputEvent::Type>(type)};
      ev.finger = static_cast<int>(e[1]);
      ev.x = e[2];
      ev.y = e[3];
      out.push_back(ev);
      ++counts_[static_cast<size_t>(type)];
      if (ev.type == InputEvent::Type::Down) lastDown_ = ev;
    }
    // A short round means the queue is empty; 100 waiting events take two rounds, 64 and then 36.
    if (n < kMaxEventsPerPoll) return;
  }
}

TextureInfo WebBackend::LoadTexture(const std::string& file) {
  TextureInfo t;
  t.id = uprush_web_load_texture(file.c_str(), &t.width, &t.height);
  if (t.id < 0) return {};
  return t;
}

bool WebBackend::TexturesReady(const DrawList& frame) {
  // Only neighbouring repeats are merged, so textures 3, 3, 5, 3 are asked about as 3, 5, 3. Text
  // and commands without a texture never hold a frame back.
  drawn_.clear();
  for (const DrawCommand& c : frame.commands())
    if (c.kind != DrawCommand::Kind::Text && c.texture >= 0 && (drawn_.empty() || drawn_.back() != c.texture))
      drawn_.push_back(c.texture);
  return uprush_web_textures_ready(drawn_.data(), static_cast<int>(drawn_.size())) != 0;
}

void WebBackend::Present(const DrawList& frame) {
  if (!TexturesReady(frame)) return;
  if (uprush_web_begin_frame() == 0) return;
  // Items in a scroll view stay inside its window; the clip changes only between runs of items.
  bool clipped = false;
  Rect clip;
  for (const DrawCommand& c : frame.commands()) {
    if (!SameClip(c, clipped, clip)) {
      clipped = c.clipped;
      clip = c.clip;
      uprush_web_clip(clipped ? 1 : 0, clip.x, clip.y, clip.width, clip.height);
    }
    // Tested after the clip is sent, so the tracked state still matches the browser's. The negated
    // comparison also rejects NaN sizes, as do those in DrawQuad and DrawText.
    if (c.clipped && (!(c.clip.width > 0) || !(c.clip.height > 0))) continue;
    if (c.kind == DrawCommand::Kind::Text)
      DrawText(c);
    else
      DrawQuad(c);
  }
  uprush_web_end_frame();
}

void WebBackend::DrawQuad(const DrawCommand& c) {
  if (!(c.w > 0) || !(c.h > 0) || !(c.color.a > 0)) return;
  uprush_web_quad(c.texture, c.srcX, c.srcY, c.srcW, c.srcH, c.x, c.y, c.w, c.h, c.angle, c.color.r, c.color.g,
                  c.color.b, c.color.a, FlipsOf(c));
}

void WebBackend::DrawText(const DrawCommand& c) {
  // Must return before the effects are sent: they apply to the next text drawn, so a skipped text
  // would pass its outline and shadow on to a later one. Zero width is allowed here, unlike for
  // quads.
  if (c.text.empty() || !(c.fontSize > 0) || !(c.w >= 0) || !(c.color.a > 0)) return;
  if (c.outlineWidth > 0 || c.shadowColor.a > 0)
    uprush_web_text_effects(c.outlineWidth, c.outlineColor.r, c.outlineColor.g, c.outlineColor.b, c.outlineColor.a,
                            c.shadowX, c.shadowY, c.shadowColor.r, c.shadowColor.g, c.shadowColor.b,
                            c.shadowColor.a);
  uprush_web_text(c.text.data(), static_cast<int>(c.text.size()), c.x, c.y, c.w, c.h, c.angle, c.color.r, c.color.g,
                  c.color.b, c.color.a, c.fontSize, static_cast<int>(c.align), c.bold ? 1 : 0, c.lineSpacing,
                  FlipsOf(c));
}

int WebBackend::LoadClip(const std::string& file) {
  return uprush_web_load_clip(file.c_str());
}
float WebBackend::ClipLength(int clip) {
  return uprush_web_clip_length(clip);
}
int WebBackend::PlayClip(int clip, bool loop, float volume) {
  return uprush_web_play(clip, loop ? 1 : 0, volume);
}
void WebBackend::StopVoice(int voice) {
  uprush_web_stop(voice);
}
void WebBackend::PauseVoice(int voice, bool paused) {
  uprush_web_pause(voice, paused ? 1 : 0);
}
void WebBackend::SetVoiceVolume(int voice, float volume) {
  uprush_web_volume(voice, volume);
}
bool WebBackend::VoicePlaying(int voice) {
  return uprush_web_playing(voice) != 0;
}
