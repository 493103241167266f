#include "platform/sdl/SdlBackend.h"

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
constexpr int kMinWindowWidth = 180;  // below this text is unreadable anyway
constexpr int kMinWindowHeight = 320;
constexpr Uint32 kHiddenFrameMilliseconds = 16;  // frame pace while minimised
// Pixel buffers at least this large get pages of their own, handed back when freed.
constexpr int kOwnPagesBytes = 128 * 1024;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void Tint(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, ToByte(c.r), ToByte(c.g), ToByte(c.b));
  SDL_SetTextureAlphaMod(t, ToByte(c.a));
}

SDL_RendererFlip FlipOf(const DrawCommand& c) {
  int f = SDL_FLIP_NONE;
  if (c.flipX) f |= SDL_FLIP_HORIZONTAL;
  if (c.flipY) f |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(f);
}
}  // namespace

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Fail(const std::string& why, std::string& error) {
  error = why;
  Log::Error(why);
  Close();
  return false;
}

bool SdlBackend::Open(int windowWidth, int windowHeight, std::string& error) {
  Close();
#if defined(__GLIBC__)
  // Pictures are decoded into large buffers that live for a moment (the whole picture
  // before it is shrunk) or until a copy is dropped. glibc would soon put such buffers on
  // its heaps (it raises its threshold after each large free), where the holes they leave
  // stay part of the process; with a fixed threshold they are always mapped on their own
  // and returned when freed.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesBytes);
#endif
  if (windowWidth <= 0 || windowHeight <= 0) {
    windowWidth = kDefaultWidth;
    windowHeight = kDefaultHeight;
  }
  // Touches arrive as fingers and the mouse as the mouse: no synthesised duplicates.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The software renderer draws into the window's own surface. Left to choose, SDL on Linux
  // opens a throwaway OpenGL context to decide how to show that surface, which maps the
  // whole GL driver (tens of MB, kept for the run) for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    return Fail(std::string("cannot start SDL: ") + SDL_GetError(), error);
  sdlStarted_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    return Fail(std::string("cannot start SDL2_image: ") + IMG_GetError(), error);
  imageStarted_ = true;
  window_ = SDL_CreateWindow("uprush", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) return Fail(std::string("cannot open the window: ") + SDL_GetError(), error);
  SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
  if (!CreateRenderer(error)) return Fail(error, error);
  SdlAudio::ChooseConvertersEarly();  // before the picture decoders' threads start
  store_.Open(renderer_);
  const Letterbox box = OutputBox();
  store_.BeginFrame(box.scaleX, box.scaleY, 0);
  std::string fontError;
  if (!text_.Open(renderer_, Resources::root() + "/Fonts", fontError)) return Fail(fontError, error);
  startCounter_ = SDL_GetPerformanceCounter();
  counterFrequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  return true;
}

bool SdlBackend::CreateRenderer(std::string& error) {
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) {
    Log::Warn(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (white_ == nullptr) {
    error = std::string("cannot create a texture: ") + SDL_GetError();
    return false;
  }
  const Uint32 pixel = 0xffffffffu;
  SDL_UpdateTexture(white_, nullptr, &pixel, 4);
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlBackend::Close() {
  audio_.Close();
  text_.Close();
  store_.Close();
  if (white_ != nullptr) SDL_DestroyTexture(white_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  white_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  lastFrame_ = nullptr;
  if (TTF_WasInit() != 0) TTF_Quit();
  if (imageStarted_) IMG_Quit();
  if (sdlStarted_) SDL_Quit();
  imageStarted_ = sdlStarted_ = false;
}

const char* SdlBackend::rendererName() const {
  SDL_RendererInfo info;
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return info.name;
}

double SdlBackend::Now() {
  const double t = static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) / counterFrequency_;
  lastNow_ = t;
  return t;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  int w = 0, h = 0;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
  Letterbox box = Letterbox::Fit(w, h);
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    // Pointer events after a resize map through the new letterbox.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      w = e.window.data1;
      h = e.window.data2;
      box = Letterbox::Fit(w, h);
    }
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) store_.DropSized();
    events_.Translate(e, box, w, h, out);
  }
}

TextureInfo SdlBackend::LoadTexture(const std::string& file) { return store_.Load(file); }

Letterbox SdlBackend::OutputBox() const {
  int w = 0, h = 0;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::Fit(w, h);
}

void SdlBackend::Present(const DrawList& frame) {
  if (renderer_ == nullptr) return;
  lastFrame_ = &frame;
  // Nothing is shown and vsync no longer paces the loop: wait instead of spinning.
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
    SDL_Delay(kHiddenFrameMilliseconds);
    return;
  }
  const Letterbox box = OutputBox();
  store_.BeginFrame(box.scaleX, box.scaleY, lastNow_);
  Draw(frame, box);
  SDL_RenderPresent(renderer_);
  store_.Refresh(lastNow_);
  Pace();
}

void SdlBackend::Pace() {
  if (vsync_ || frameLimit_ <= 0) return;
  const double period = 1.0 / frameLimit_;
  const double now = Now();
  // Fell far behind (a stall, a breakpoint): start counting again rather than rushing.
  if (nextFrameAt_ <= 0 || now - nextFrameAt_ > period) nextFrameAt_ = now;
  nextFrameAt_ += period;
  const double wait = nextFrameAt_ - now;
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void SdlBackend::Draw(const DrawList& frame, const Letterbox& box) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (box.empty()) return;
  // Anything reaching past the edge of the game area stays off the bars; items in a scroll
  // view stay inside its window as well.
  const PixelRect area = box.area();
  clip_ = {};
  for (const DrawCommand& c : frame.commands()) {
    const PixelRect clip = c.clipped ? box.Clip(c.clip) : area;
    if (clip.empty()) continue;
    if (!(clip == clip_)) SetClip(clip);
    if (c.kind == DrawCommand::Kind::Text)
      DrawText(c, box);
    else
      DrawQuad(c, box);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::SetClip(const PixelRect& clip) {
  clip_ = clip;
  const SDL_Rect r{clip.x, clip.y, clip.width, clip.height};
  SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlBackend::OutsideClip(const DrawCommand& c, const Letterbox& box) const {
  // Half the box's diagonal bounds it at any angle.
  const float hw = c.angle == 0 ? c.w * 0.5f : std::hypot(c.w, c.h) * 0.5f;
  const float hh = c.angle == 0 ? c.h * 0.5f : hw;
  const Vector2 a = box.ToWindow(c.x - hw, c.y - hh), b = box.ToWindow(c.x + hw, c.y + hh);
  return b.x <= static_cast<float>(clip_.x) || b.y <= static_cast<float>(clip_.y) ||
         a.x >= static_cast<float>(clip_.x + clip_.width) || a.y >= static_cast<float>(clip_.y + clip_.height);
}

void SdlBackend::DrawQuad(const DrawCommand& c, const Letterbox& box) {
  if (!(c.w > 0) || !(c.h > 0) || !(c.color.a > 0)) return;
  if (OutsideClip(c, box)) return;  // the renderers would clip it away, after some work
  const bool plain = c.angle == 0 && !c.flipX && !c.flipY;
  if (c.texture < 0) {
    if (plain) {
      FillQuad(c, box);
      return;
    }
    DrawTexture(white_, nullptr, c.w * box.scaleX, c.h * box.scaleY, c, box);
    return;
  }
  SdlTextureStore::Choice pick;
  // The columns of a plain quad inside the clip: of one wider than the window only those need a copy.
  float shownLeft = 0, shownRight = -1;
  if (plain) {
    const float left = box.ToWindow(c.x - c.w * 0.5f, c.y).x;
    shownLeft = static_cast<float>(clip_.x) - left;
    shownRight = static_cast<float>(clip_.x + clip_.width) - left;
  }
  if (!store_.Choose(c.texture, c.srcX, c.srcY, c.srcW, c.srcH, c.w * box.scaleX, c.h * box.scaleY, pick, shownLeft,
                     shownRight))
    return;
  // Fully opaque art at full strength covers what is under it: no blending needed.
  SDL_SetTextureBlendMode(pick.texture, pick.opaque && c.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (pick.shiftX != 0) {
    DrawCommand shifted = c;
    shifted.x += pick.shiftX / box.scaleX;
    DrawTexture(pick.texture, &pick.src, pick.width, pick.height, shifted, box);
    return;
  }
  DrawTexture(pick.texture, &pick.src, pick.width, pick.height, c, box);
}

// A flat rectangle: filled directly rather than stretching a 1 x 1 texture over it.
void SdlBackend::FillQuad(const DrawCommand& c, const Letterbox& box) {
  const Vector2 topLeft = box.ToWindow(c.x - c.w * 0.5f, c.y - c.h * 0.5f);
  const SDL_FRect dst{topLeft.x, topLeft.y, c.w * box.scaleX, c.h * box.scaleY};
  SDL_SetRenderDrawBlendMode(renderer_, c.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b), ToByte(c.color.a));
  SDL_RenderFillRectF(renderer_, &dst);
}

// Draws `t` (region src, or all of it) as a quad of the given window size centred where c is.
void SdlBackend::DrawTexture(SDL_Texture* t, const SDL_Rect* src, float width, float height, const DrawCommand& c,
                             const Letterbox& box) {
  const Vector2 centre = box.ToWindow(c.x, c.y);
  const SDL_FRect dst{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
  Tint(t, c.color);
  // The plain copy is much cheaper on the software renderer, which rotates through scratch surfaces.
  if (c.angle == 0 && !c.flipX && !c.flipY)
    SDL_RenderCopyF(renderer_, t, src, &dst);
  else
    SDL_RenderCopyExF(renderer_, t, src, &dst, static_cast<double>(c.angle), nullptr, FlipOf(c));
}

void SdlBackend::DrawText(const DrawCommand& c, const Letterbox& box) {
  if (OutsideClip(c, box)) return;
  text_.Draw(c, box);
}

bool SdlBackend::SaveScreenshot(const std::string& file) {
  if (renderer_ == nullptr || lastFrame_ == nullptr) return false;
  const Letterbox box = OutputBox();
  if (box.empty()) return false;
  // The back buffer is undefined after a present, so draw the frame again and read it.
  Draw(*lastFrame_, box);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, box.width, box.height, 32, SDL_PIXELFORMAT_RGB888);
  if (s == nullptr) return false;
  const SDL_Rect area{box.x, box.y, box.width, box.height};
  bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGB888, s->pixels, s->pitch) == 0;
  if (ok) ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) Log::Warn("cannot save screenshot " + file + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}
