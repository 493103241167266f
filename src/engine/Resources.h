#pragma once
// Loading by resource path: "UISprite/Icons/music_on" is assets/UISprite/Icons/music_on.png,
// "AudioAssets/SFX/hit_1" a sound file beside it. Each path is loaded once; a path that is
// asked for and missing is logged once as "missing resource: PATH". Templates are factory
// functions registered by path that build a ready object.
#include <string>
#include <string_view>

#include "engine/Math.h"

class GameObject;
class Transform;

struct Sprite {
  std::string path;
  int texture = -1;
  int width = 0, height = 0;       // pixels
  Vector2 pivot{0.5f, 0.5f};
  // World art is drawn at 200 pixels per world unit (a track cell of 0.5 units is 100 px).
  float pixelsPerUnit = 200.0f;
  // Nine-slice borders in pixels (left, bottom, right, top) for stretchable panels.
  float border[4] = {0, 0, 0, 0};
  Vector2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

struct AudioClip {
  std::string path;
  int clip = -1;
  float length = 0;
};

using TemplateFactory = GameObject* (*)(Transform* parent);

class Resources {
 public:
  static void SetRoot(std::string assetDir);
  static const std::string& root();
  static const Sprite* LoadSprite(std::string_view path);
  static const AudioClip* LoadAudio(std::string_view path);
  static bool Exists(std::string_view path);  // any file for this path, without loading
  // Asks for the pictures of a path ahead of their first use: a folder's PNGs (and its
  // subfolders'), or one picture. Where pictures are decoded in the background (a window)
  // that is where the decoding starts; a headless backend decodes nothing, so there it does
  // nothing. Returns how many pictures were asked for.
  static int Preload(std::string_view path);

  static void RegisterTemplate(std::string_view path, TemplateFactory factory);
  // Builds a copy of the template (Awake runs once it is whole); nullptr and a log line if unknown.
  static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
  static bool HasTemplate(std::string_view path);

  // Forgets loaded files (a new engine/backend); templates stay registered.
  static void UnloadAll();
};
