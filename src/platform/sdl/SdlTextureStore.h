#pragma once
// The desktop backend's textures. Art is made for the 1080 x 1920 reference screen, so in a
// smaller window every sprite would be shrunk again on every frame (on the software
// renderer through scratch surfaces, the bulk of its frame time). Each texture therefore
// also keeps a copy shrunk once to the window's scale, drawn wherever the quad is not larger
// than that copy; the copies are made again from the file once a resize has settled. It
// also notes which textures are fully opaque, so those draw without blending.
#include <SDL.h>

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

  void Open(SDL_Renderer* renderer) { renderer_ = renderer; }
  void Close();

  // The window scale (window pixels per reference pixel) the shrunk copies are made for,
  // read once a frame; `now` in seconds.
  void SetScale(float scaleX, float scaleY, double now);
  TextureInfo Load(const std::string& file);
  // False for an unknown id. src* is the region in the texture's own pixels (srcW <= 0: all
  // of it); width and height are the quad's size in window pixels.
  bool Choose(int id, float srcX, float srcY, float srcW, float srcH, float width, float height, Choice& out);
  // Makes the shrunk copies that draws asked for since the resize, a few milliseconds' worth
  // a frame; call after presenting.
  void Refresh(double now);

 private:
  struct Entry {
    SDL_Texture* full = nullptr;
    SDL_Texture* fitted = nullptr;  // shrunk to fittedScaleX/Y, or null
    int width = 0, height = 0, fittedWidth = 0, fittedHeight = 0;
    float fittedScaleX = 0, fittedScaleY = 0;
    bool opaque = false, queued = false;
    std::string file;
  };
  bool Shrinks() const { return scaleX_ < 1.0f || scaleY_ < 1.0f; }
  // Whether the shrunk copy (or the finding that none is needed) is for today's scale.
  bool FittedIsCurrent(const Entry& e) const { return e.fittedScaleX == scaleX_ && e.fittedScaleY == scaleY_; }
  void Fit(Entry& e, SDL_Surface* rgba);
  void Rebuild(Entry& e);

  SDL_Renderer* renderer_ = nullptr;
  std::vector<Entry> entries_;
  std::vector<int> queue_;
  float scaleX_ = 1, scaleY_ = 1;
  double scaleSince_ = 0;
};
