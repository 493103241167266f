/* Counts the textures a program creates through SDL2, with no change to the program:
 *   cc -shared -fPIC -O2 bench/texture-count.c -o /tmp/texture-count.so -ldl
 *   TEXTURE_COUNT_FILE=/tmp/t.txt LD_PRELOAD=/tmp/texture-count.so build/uprush ...
 * writes one line per texture created: the seconds since the program started. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* out;
static double start = -1;

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void Note(void) {
  if (start < 0) start = Now();
  if (out == NULL) {
    const char* file = getenv("TEXTURE_COUNT_FILE");
    out = fopen(file != NULL ? file : "/dev/null", "w");
    if (out == NULL) return;
  }
  fprintf(out, "%.3f\n", Now() - start);
  fflush(out);
}

__attribute__((constructor)) static void Begin(void) { start = Now(); }

void* SDL_CreateTexture(void* renderer, unsigned format, int access, int w, int h) {
  static void* (*real)(void*, unsigned, int, int, int);
  if (real == NULL) *(void**)&real = dlsym(RTLD_NEXT, "SDL_CreateTexture");
  Note();
  return real(renderer, format, access, w, h);
}

void* SDL_CreateTextureFromSurface(void* renderer, void* surface) {
  static void* (*real)(void*, void*);
  if (real == NULL) *(void**)&real = dlsym(RTLD_NEXT, "SDL_CreateTextureFromSurface");
  Note();
  return real(renderer, surface);
}
