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
// when a draw needs it (a quad larger than the copy) and freed once no draw has asked for
// it for a while.
//
// Loading a texture only reads the size from the file's header: the picture is decoded on
// a worker thread (SdlImageDecoder), in the order asked for, and the first draw that finds
// it not ready yet waits for that one picture alone. The full-size pictures and sized
// copies a draw asks for later are decoded there too; until they arrive the shrunk copy,
// stretched, stands in.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "platform/sdl/SdlImageDecoder.h"

class SdlTextureStore {
 public:
  // What to draw for one quad: the texture, its region, and the size in window pixels.
  struct Choice {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    float width = 0, height = 0;  // the quad's size, snapped to src's where they differ by < 1 px
    float shiftX = 0;  // window pixels to move the quad's centre by (a copy of its shown columns)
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
  // of it); width and height are the quad's size in window pixels, of which the columns
  // shownLeft..shownRight (from its left edge; shownRight < 0: all) are inside the window.
  bool Choose(int id, float srcX, float srcY, float srcW, float srcH, float width, float height, Choice& out,
              float shownLeft = 0, float shownRight = -1);
  // Makes the copies that draws asked for, a few milliseconds' worth a frame, and frees
  // sized copies no longer drawn; call after presenting.
  void Refresh(double now);
  // The renderer lost what was drawn into textures (a device reset): sized copies go.
  void DropSized();

  // Pixels held now in each kind of copy, and pictures still to decode.
  struct Usage {
    long fullPixels = 0, fittedPixels = 0, sizedPixels = 0;
    size_t decoding = 0;
  };
  Usage usage() const;

 private:
  struct Entry {
    SDL_Texture* full = nullptr;  // null while the shrunk copy serves every draw
    uint64_t fullUsed = 0;        // frame the full texture was last drawn from
    SDL_Texture* fitted = nullptr;  // shrunk to fittedScaleX/Y, or null
    int width = 0, height = 0, fittedWidth = 0, fittedHeight = 0;
    float fittedScaleX = 0, fittedScaleY = 0;
    bool opaque = false, queued = false;
    bool loaded = false;       // the first decode has been applied
    bool fullQueued = false;   // the full-size picture is being decoded
    std::string file;
    // The texture stretched to sizedFullWidth x sizedHeight, or null; of that only the
    // columns from sizedX, sizedWidth wide (a quad wider than the window).
    SDL_Texture* sized = nullptr;
    int sizedWidth = 0, sizedHeight = 0, sizedX = 0, sizedFullWidth = 0;
    int wantWidth = 0, wantHeight = 0, wantCount = 0;  // the size it was last drawn at, how often in a row
    int wantX = 0, wantSpan = 0;                       // the columns a copy of that size would keep
    uint64_t sizedUsed = 0;                            // frame it was last drawn from
    bool sizeQueued = false;
    uint64_t fittedUsed = 0;  // frame the shrunk copy was last drawn from (or made)
    bool dropped = false;     // copies freed for disuse: decode again when drawn
    uint64_t standInSince = 0;  // first frame of the shrunk copy standing in (stretched), or 0
    long aheadBytes = 0;      // > 0: decoded (or asked for) ahead of its first draw, this much
  };
  bool Shrinks() const { return scaleX_ < 1.0f || scaleY_ < 1.0f; }
  // Whether the shrunk copy (or the finding that none is needed) is for today's scale.
  bool FittedIsCurrent(const Entry& e) const { return e.fittedScaleX == scaleX_ && e.fittedScaleY == scaleY_; }
  void Rebuild(Entry& e);
  bool FromFitted(const Entry& e, bool whole, const float (&region)[4], float width, float height, bool stretch,
                  Choice& out) const;
  bool ChooseSized(int id, Entry& e, float width, float height, float shownLeft, float shownRight, Choice& out);
  bool EnsureFull(Entry& e);
  void FreeSized(Entry& e);
  void DropFitted(Entry& e);
  long FirstCopyBytes(const Entry& e) const;
  bool AheadHasRoom(const Entry& e) const;
  void SubmitAhead(int id);
  void EndAhead(Entry& e);
  SdlImageDecoder::Job JobFor(int id) const;
  void Submit(SdlImageDecoder::Job job);
  void Collect();
  void Apply(SdlImageDecoder::Result& r);
  void AwaitLoad(int id, Entry& e);

  SDL_Renderer* renderer_ = nullptr;
  SdlImageDecoder decoder_;
  std::vector<Entry> entries_;
  std::vector<int> queue_;
  std::vector<int> sizeQueue_;
  std::vector<int> deferred_;  // loaded past the budget for art not drawn yet: decoded when room frees
  size_t deferredNext_ = 0;
  long aheadBytes_ = 0;
  bool sizedCopies_ = false;  // the software renderer, able to draw into textures
  uint64_t frame_ = 0;
  long sizedPixels_ = 0;
  float scaleX_ = 1, scaleY_ = 1;
  double scaleSince_ = 0;
};
