/* For measuring the real game from outside: loaded into it with LD_PRELOAD,
 * this notes the wall-clock time (CLOCK_REALTIME, nanoseconds) of every
 * picture of the game handed to its window, one line per picture, into the
 * file named by PRESENT_LOG. A renderer's present counts only when the game's
 * picture was written to a texture since the last one (presents of a blank
 * window, such as timing the display's refresh, are not pictures of the
 * game). tools/bench/measure.sh uses it for the time from program start to
 * the first picture and for the frame pacing. The game itself never loads
 * it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int out = -2;
static int written;  /* a texture was written since the last present */

static void Note(void) {
  if (out == -2) {
    const char* path = getenv("PRESENT_LOG");
    out = path != NULL ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }
  if (out < 0) return;
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  char line[32];
  const int n = snprintf(line, sizeof line, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
  if (write(out, line, (size_t)n) != n) out = -1;
}

int SDL_UpdateTexture(void* texture, const void* rect, const void* pixels, int pitch) {
  static int (*real)(void*, const void*, const void*, int);
  if (real == NULL) real = (int (*)(void*, const void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateTexture");
  written = 1;
  return real(texture, rect, pixels, pitch);
}

int SDL_LockTexture(void* texture, const void* rect, void** pixels, int* pitch) {
  static int (*real)(void*, const void*, void**, int*);
  if (real == NULL) real = (int (*)(void*, const void*, void**, int*))dlsym(RTLD_NEXT, "SDL_LockTexture");
  written = 1;
  return real(texture, rect, pixels, pitch);
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (real == NULL) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  if (written) Note();
  written = 0;
}

int SDL_UpdateWindowSurface(void* window) {
  static int (*real)(void*);
  if (real == NULL) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  const int result = real(window);
  Note();
  return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static int (*real)(void*, const void*, int);
  if (real == NULL) real = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  Note();
  return result;
}
