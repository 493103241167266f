#include "platform/sdl/SdlImageDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace {
// Gives fully transparent pixels the colour of a visible neighbour. Filtering a scaled
// sprite mixes in the colour of its clear pixels, and exporters leave those black, which
// would show as a dark fringe. Works on a 32-bit RGBA surface; returns whether every pixel
// is fully opaque.
bool BleedEdges(SDL_Surface* rgba) {
  if (SDL_LockSurface(rgba) != 0) return false;
  const int w = rgba->w, h = rgba->h, pitch = rgba->pitch;
  auto* px = static_cast<Uint8*>(rgba->pixels);
  auto at = [&](int x, int y) { return px + y * pitch + x * 4; };
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Uint8* p = at(x, y);
      if (p[3] != 255) opaque = false;
      if (p[3] != 0) continue;
      for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k], ny = y + dy[k];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const Uint8* q = at(nx, ny);
        if (q[3] == 0) continue;
        p[0] = q[0];
        p[1] = q[1];
        p[2] = q[2];
        break;
      }
    }
  }
  SDL_UnlockSurface(rgba);
  return opaque;
}

// The file as drawn: alpha images as 32-bit RGBA with their edges bled, others as they are.
SDL_Surface* ReadImage(const std::string& file, bool& opaque) {
  SDL_Surface* s = IMG_Load(file.c_str());
  opaque = true;
  if (s == nullptr || !SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return s;
  // Already RGBA32 (what SDL_image makes of most of our files): no second copy of it.
  SDL_Surface* rgba = s;
  if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
  }
  if (rgba != nullptr) opaque = BleedEdges(rgba);
  return rgba;
}

// `image` (its region `from`, or all of it) stretched to w x h with the linear filter the
// renderers use, as RGBA32.
SDL_Surface* Stretch(SDL_Surface* image, int w, int h, const SDL_Rect* from = nullptr) {
  SDL_Surface* rgba = image->format->format == SDL_PIXELFORMAT_RGBA32
                          ? image
                          : SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* out = rgba ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  if (out != nullptr && SDL_SoftStretchLinear(rgba, from, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  if (rgba != nullptr && rgba != image) SDL_FreeSurface(rgba);
  return out;
}

int Round(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void SdlImageDecoder::Result::Free() {
  if (full != nullptr) SDL_FreeSurface(full);
  if (fitted != nullptr) SDL_FreeSurface(fitted);
  if (sized != nullptr) SDL_FreeSurface(sized);
  full = fitted = sized = nullptr;
}

SdlImageDecoder::Result SdlImageDecoder::Run(const Job& job) {
  Result r;
  r.job = job;
  r.id = job.id;
  r.fit = job.fit;
  r.scaleX = job.scaleX;
  r.scaleY = job.scaleY;
  SDL_Surface* image = ReadImage(job.file, r.opaque);
  if (image == nullptr) return r;
  r.ok = true;
  r.width = image->w;
  r.height = image->h;
  const int w = std::max(1, Round(static_cast<float>(image->w) * job.scaleX));
  const int h = std::max(1, Round(static_cast<float>(image->h) * job.scaleY));
  if (job.fit && (w < image->w || h < image->h)) r.fitted = Stretch(image, w, h);
  if (job.sizedWidth > 0 && job.sizedHeight > 0 && job.cropWidth > 0 && job.cropX >= 0 &&
      job.cropX + job.cropWidth <= job.sizedWidth) {
    const SDL_Rect from{job.cropX * image->w / job.sizedWidth, 0, job.cropWidth * image->w / job.sizedWidth, image->h};
    if (from.w > 0) r.sized = Stretch(image, job.cropWidth, job.sizedHeight, &from);
  } else if (job.sizedWidth > 0 && job.sizedHeight > 0) {
    r.sized = Stretch(image, job.sizedWidth, job.sizedHeight);
  }
  // Where no shrunk copy serves, the whole picture is what gets drawn.
  if (job.keepFull || (job.fit && r.fitted == nullptr))
    r.full = image;
  else
    SDL_FreeSurface(image);
  return r;
}

SdlImageDecoder::~SdlImageDecoder() { Stop(); }

void SdlImageDecoder::Start(int threads) {
  Stop();
  stopping_ = false;
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

void SdlImageDecoder::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
  for (Result& r : ready_) r.Free();
  ready_.clear();
}

void SdlImageDecoder::Submit(Job job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SdlImageDecoder::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    running_.push_back(job.id);
    lock.unlock();
    Result r = Run(job);
    lock.lock();
    running_.erase(std::find(running_.begin(), running_.end(), job.id));
    ready_.push_back(r);
    done_.notify_all();
  }
}

bool SdlImageDecoder::TakeReady(Result& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ready_.empty()) return false;
  out = ready_.front();
  ready_.pop_front();
  return true;
}

bool SdlImageDecoder::Wait(int id, Result& out) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto queued = std::find_if(queue_.begin(), queue_.end(), [id](const Job& j) { return j.id == id; });
  if (queued != queue_.end()) {
    const Job job = std::move(*queued);
    queue_.erase(queued);
    lock.unlock();
    out = Run(job);
    return true;
  }
  done_.wait(lock, [&] { return std::find(running_.begin(), running_.end(), id) == running_.end(); });
  auto it = std::find_if(ready_.begin(), ready_.end(), [id](const Result& r) { return r.id == id; });
  if (it == ready_.end()) return false;
  out = *it;
  ready_.erase(it);
  return true;
}

size_t SdlImageDecoder::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size() + running_.size();
}
