#pragma once
// The desktop backend's textures. Art is made for the 1080 x 1920 reference screen, so in a
// smaller window every sprite would be shrunk again on every frame (on the software
// renderer through scratch surfaces, the bulk of its frame time). Each texture therefore
// also keeps a copy shrunk once to the window's scale, drawn wherever the quad is not larger
// than that copy; the copies are made again from the file once a resize has settled. A
// texture drawn whole at one steady size other than that (a background stretched across
// the screen) gets, on the software renderer, a copy of exactly that size, made once by
// drawing into a texture. It
// also notes which textures are fully opaque, so those draw without blending. Where a
// shrunk copy serves, the full-size texture is not kept: it is read from the file again
// when a draw needs it (a quad larger than the copy, a sized copy to make) and freed once
// no draw has asked for it for a while.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Backend.h"

class SdlTextureStore {
 public:
  // What to draw for one quad: the texture, its region, and the size in window pixels.
  struct Choice {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    float width = 0, height = 0;  // the quad's size, snapped to src's where they differ by < 1 px
    bool opaque = false;
  };

  SdlTextureStore() = default;
  ~SdlTextureStore();
  SdlTextureStore(const SdlTextureStore&) = delete;
  SdlTextureStore& operator=(const SdlTextureStore&) = delete;

  void Open(SDL_Renderer* renderer);
  void Close();

  // Starts a frame at this window scale (window pixels per reference pixel), the one the
  // shrunk copies are made for; `now` in seconds.
  void BeginFrame(float scaleX, float scaleY, double now);
  TextureInfo Load(const std::string& file);
  // False for an unknown id. src* is the region in the texture's own pixels (srcW <= 0: all
  // of it); width and height are the quad's size in window pixels.
  bool Choose(int id, float srcX, float srcY, float srcW, float srcH, float width, float height, Choice& out);
  // Makes the copies that draws asked for, a few milliseconds' worth a frame, and frees
  // sized copies no longer drawn; call after presenting.
  void Refresh(double now);
  // The renderer lost what was drawn into textures (a device reset): sized copies go.
  void DropSized();

 private:
  struct Entry {
    SDL_Texture* full = nullptr;  // null while the shrunk copy serves every draw
    uint64_t fullUsed = 0;        // frame the full texture was last drawn from
    SDL_Texture* fitted = nullptr;  // shrunk to fittedScaleX/Y, or null
    int width = 0, height = 0, fittedWidth = 0, fittedHeight = 0;
    float fittedScaleX = 0, fittedScaleY = 0;
    bool opaque = false, queued = false;
    std::string file;
    SDL_Texture* sized = nullptr;  // the whole texture at sizedWidth x sizedHeight, or null
    int sizedWidth = 0, sizedHeight = 0;
    int wantWidth = 0, wantHeight = 0, wantCount = 0;  // the size it was last drawn at, how often in a row
    uint64_t sizedUsed = 0;                            // frame it was last drawn from
    bool sizeQueued = false;
  };
  bool Shrinks() const { return scaleX_ < 1.0f || scaleY_ < 1.0f; }
  // Whether the shrunk copy (or the finding that none is needed) is for today's scale.
  bool FittedIsCurrent(const Entry& e) const { return e.fittedScaleX == scaleX_ && e.fittedScaleY == scaleY_; }
  void Fit(Entry& e, SDL_Surface* rgba);
  void Rebuild(Entry& e);
  bool FromFitted(const Entry& e, bool whole, const float (&region)[4], float width, float height, bool stretch,
                  Choice& out) const;
  bool ChooseSized(int id, Entry& e, float width, float height, Choice& out);
  bool EnsureFull(Entry& e);
  void MakeSized(Entry& e);
  void FreeSized(Entry& e);

  SDL_Renderer* renderer_ = nullptr;
  std::vector<Entry> entries_;
  std::vector<int> queue_;
  std::vector<int> sizeQueue_;
  bool sizedCopies_ = false;  // the software renderer, able to draw into textures
  uint64_t frame_ = 0;
  long sizedPixels_ = 0;
  float scaleX_ = 1, scaleY_ = 1;
  double scaleSince_ = 0;
};
