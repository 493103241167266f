#pragma once
// The browser side of the web backend: functions written in JavaScript (web/glue.js) that
// the C++ side calls. Paths are files in the module's file system; ids are small integers.
extern "C" {
// Pointer and key events since the last call, four floats each (type, finger, x, y).
int uprush_web_poll(float* out, int maxEvents);
// Reads an image and queues it for decoding in the background; writes its size. -1 when it
// is not a readable PNG.
int uprush_web_load_texture(const char* file, int* width, int* height);
// 1 when every one of these textures is decoded; otherwise starts decoding the others at
// once and returns 0 (the frame waits, the old picture stays).
int uprush_web_textures_ready(const int* ids, int count);
// Begins a frame.
int uprush_web_begin_frame();
void uprush_web_quad(int texture, float sx, float sy, float sw, float sh, float x, float y, float w, float h,
                     float angle, float r, float g, float b, float a, int flips);
void uprush_web_text(const char* text, int length, float x, float y, float w, float h, float angle, float r, float g,
                     float b, float a, float size, int align, int bold, float lineSpacing, int flips);
// The border (width in reference pixels) and drop shadow of the next text drawn only.
void uprush_web_text_effects(float outline, float outlineR, float outlineG, float outlineB, float outlineA,
                             float shadowX, float shadowY, float shadowR, float shadowG, float shadowB,
                             float shadowA);
// Clips what follows to a rectangle in reference pixels (on = 0: no clip) until the next call
// or the end of the frame.
void uprush_web_clip(int on, float x, float y, float w, float h);
void uprush_web_end_frame();

int uprush_web_load_clip(const char* file);  // -1 when it cannot be read
float uprush_web_clip_length(int clip);
int uprush_web_play(int clip, int loop, float volume);
void uprush_web_stop(int voice);
void uprush_web_pause(int voice, int paused);
void uprush_web_volume(int voice, float volume);
int uprush_web_playing(int voice);

// The page address's query ("?seed=5&autopilot"), cut to fit `size` bytes with its end.
void uprush_web_query(char* out, int size);
// Mounts the persistent-data folder on IndexedDB and reads it back; calls the exported
// uprush_web_start once the saved files are in place.
void uprush_web_mount_data(const char* dir);
// Writes the persistent-data folder to IndexedDB now (quitting).
void uprush_web_sync_data();
// A replay has played its last frame (the page's Module.onReplayDone hears of it).
void uprush_web_replay_done();
}
