/*
 * Turns resource paths into files below a root folder and caches what the backend loads from them.
 * Sprites and clips share one pattern: look in the cache, find a file, load it, then store the
 * result or a null for a failure. Templates are separate: registered functions that Instantiate
 * calls afresh each time. All of it lives in a single Store, whose loaded objects remain owned by
 * the cache.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
struct Store {
  std::string root = UPRUSH_ASSET_DIR;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
  std::map<std::string, TemplateFactory, std::less<>> templates;
  std::set<std::string, std::less<>> reported;
};

// A function-local static is built on first call, so templates can be registered even while other
// globals are still being initialised.
Store& store() {
  static Store s;
  return s;
}

bool FileExists(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void ReportMissing(std::string_view path) {
  Store& s = store();
  if (s.reported.find(path) != s.reported.end()) return;
  s.reported.emplace(path);
  Log::Warn("missing resource: " + std::string(path));
}

// Extensions are tried in the order given and the first regular file wins, so a clip present as
// both .ogg and .wav loads the .ogg. An empty string means none was found.
std::string FileFor(std::string_view path, std::initializer_list<const char*> extensions) {
  for (const char* ext : extensions) {
    std::string f = store().root + "/" + std::string(path) + ext;
    if (FileExists(f)) return f;
  }
  return {};
}
}  // namespace

// Entries already cached, misses included, are kept, so a new root affects only paths not yet
// asked for until UnloadAll runs.
void Resources::SetRoot(std::string assetDir) { store().root = std::move(assetDir); }
const std::string& Resources::root() { return store().root; }

bool Resources::Exists(std::string_view path) {
  return !FileFor(path, {".png", ".ogg", ".wav"}).empty();
}

const Sprite* Resources::LoadSprite(std::string_view path) {
  Store& s = store();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second.get();
  const std::string file = FileFor(path, {".png"});
  TextureInfo tex;
  if (!file.empty()) tex = Engine::Current().backend().LoadTexture(file);
  if (tex.id < 0) {
    ReportMissing(path);
    // Caching the null makes later requests return at once without touching the disk. A file added
    // afterwards is not noticed until UnloadAll.
    s.sprites.emplace(std::string(path), nullptr);
    return nullptr;
  }
  auto sp = std::make_unique<Sprite>();
  sp->path = std::string(path);
  sp->texture = tex.id;
  sp->width = tex.width;
  sp->height = tex.height;
  // The raw pointer is taken before ownership moves into the map. It stays valid as the map grows,
  // because the Sprite itself is on the heap, and ends with UnloadAll.
  const Sprite* out = sp.get();
  s.sprites.emplace(std::string(path), std::move(sp));
  return out;
}

const AudioClip* Resources::LoadAudio(std::string_view path) {
  Store& s = store();
  if (auto it = s.clips.find(path); it != s.clips.end()) return it->second.get();
  const std::string file = FileFor(path, {".ogg", ".wav"});
  Backend& b = Engine::Current().backend();
  const int id = file.empty() ? -1 : b.LoadClip(file);
  if (id < 0) {
    ReportMissing(path);
    s.clips.emplace(std::string(path), nullptr);
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->path = std::string(path);
  clip->clip = id;
  clip->length = b.ClipLength(id);
  const AudioClip* out = clip.get();
  s.clips.emplace(std::string(path), std::move(clip));
  return out;
}

int Resources::Preload(std::string_view path) {
  if (Engine::Current().backend().headless()) return 0;
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(store().root) / fs::path(path);
  std::error_code error;
  if (!fs::is_directory(folder, error)) return LoadSprite(path) != nullptr ? 1 : 0;
  // Sorted, so the pictures are asked for in the same order on every start.
  std::vector<std::string> pictures;
  // A walk error ends the loop through the error code instead of throwing, and the pictures found
  // up to then are still loaded.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->path().extension() != ".png") continue;
    // Rebuilds the path callers use, so the cache keys agree: with root "assets",
    // "assets/UISprite/Icons/music_on.png" becomes "UISprite/Icons/music_on".
    fs::path relative = it->path().lexically_relative(store().root);
    pictures.push_back(relative.replace_extension().generic_string());
  }
  std::sort(pictures.begin(), pictures.end());
  int asked = 0;
  for (const std::string& p : pictures) asked += LoadSprite(p) != nullptr ? 1 : 0;
  return asked;
}

void Resources::RegisterTemplate(std::string_view path, TemplateFactory factory) {
  store().templates[std::string(path)] = factory;
}

bool Resources::HasTemplate(std::string_view path) { return store().templates.count(path) != 0; }

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
  Store& s = store();
  auto it = s.templates.find(path);
  if (it == s.templates.end()) {
    ReportMissing(path);
    return nullptr;
  }
  Engine& e = Engine::Current();
  // The factory runs between these two calls so that Awake waits until the whole object has been
  // assembled.
  e.BeginDeferAwake();
  GameObject* go = it->second(parent);
  e.EndDeferAwake();
  return go;
}

// Frees every Sprite and AudioClip, so pointers handed out earlier must not be used afterwards.
// Clearing the reported set lets a path that is still missing be logged again.
void Resources::UnloadAll() {
  Store& s = store();
  s.sprites.clear();
  s.clips.clear();
  s.reported.clear();
}
