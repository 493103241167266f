#pragma once
// Decodes pictures off the main thread. A job reads one PNG, bleeds the colour of its
// visible pixels into its clear ones (so filtering leaves no dark fringe), notes whether it
// is fully opaque and makes the copies the texture store asked for: shrunk to the window's
// scale and/or stretched to one drawn size. Only the main thread makes textures of the
// results. A job the main thread cannot wait for (a picture to be drawn now) is taken off
// the queue and done on the spot; one already running is waited for. Nothing is decoded
// twice for one request.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SdlImageDecoder {
 public:
  struct Job {
    int id = -1;            // the caller's name for it
    std::string file;
    bool fit = true;               // make `fitted` when scaleX/Y shrink the picture
    float scaleX = 1, scaleY = 1;
    bool keepFull = false;         // hand back the whole picture even when `fitted` is made
    int sizedWidth = 0, sizedHeight = 0;  // > 0: also a copy stretched to this size
    // > 0: of that stretched copy only the columns [cropX, cropX + cropWidth), which must
    // fall on whole pixels of the picture (the part of a wide quad the window shows).
    int cropX = 0, cropWidth = 0;
  };
  struct Result {
    Job job;  // what was asked
    int id = -1;
    bool ok = false;
    bool opaque = false;
    int width = 0, height = 0;
    SDL_Surface* full = nullptr;    // RGBA32 (or the file's own format when it has no alpha)
    SDL_Surface* fitted = nullptr;  // RGBA32 at scaleX/Y, null when that is not smaller
    SDL_Surface* sized = nullptr;   // RGBA32 at sizedWidth (or cropWidth) x sizedHeight
    bool fit = true;                // as asked: `fitted` (or none) is for scaleX/Y
    float scaleX = 1, scaleY = 1;
    void Free();
  };

  SdlImageDecoder() = default;
  ~SdlImageDecoder();
  SdlImageDecoder(const SdlImageDecoder&) = delete;
  SdlImageDecoder& operator=(const SdlImageDecoder&) = delete;

  // Without Start (or with zero threads) every job is done on the main thread when waited for.
  void Start(int threads);
  // Stops the workers; queued jobs and unclaimed results are dropped.
  void Stop();

  void Submit(Job job);
  // A finished result, if any (main thread, once a frame).
  bool TakeReady(Result& out);
  // The result of job `id`, doing it here if no worker has begun it. False if no such job.
  bool Wait(int id, Result& out);
  // Jobs queued or running.
  size_t pending() const;

  // The decoding itself, on whichever thread calls it.
  static Result Run(const Job& job);

 private:
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<Job> queue_;
  std::vector<int> running_;
  std::deque<Result> ready_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};
