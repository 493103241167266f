#include "engine/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/DateTime.h"
#include "engine/Log.h"

namespace {
std::string dataPath;
bool dataPathSet = false;
bool writable = false;
long failAfterBytes = -1;
unsigned tempCounter = 0;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates and removes a probe file: the only sure test that saving will work.
bool CanWriteIn(const std::string& dir) {
  const std::string probe = dir + "/.write-probe-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool WriteFully(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    size_t chunk = size - done;
    if (failAfterBytes >= 0) {
      const size_t allowed = static_cast<size_t>(failAfterBytes) > done ? static_cast<size_t>(failAfterBytes) - done : 0;
      if (allowed == 0) return false;
      if (chunk > allowed) chunk = allowed;
    }
    const ssize_t n = ::write(fd, data + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return failAfterBytes < 0 || static_cast<size_t>(failAfterBytes) >= size;
}

// WriteAtomic's temporaries are named "<file>.tmp.<pid>.<n>".
bool IsSaveTemporary(const std::string& name) {
  const auto at = name.rfind(".tmp.");
  if (at == std::string::npos) return false;
  const std::string tail = name.substr(at + 5);
  const auto dot = tail.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (i != dot && (tail[i] < '0' || tail[i] > '9')) return false;
  return true;
}

// A save cut short (the game killed before its rename) leaves its temporary behind; the
// next start removes them so that they neither pile up nor block a later save's name.
void RemoveSaveTemporaries(const std::string& dir) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code entryError;
    if (IsSaveTemporary(it->path().filename().string()) && it->is_regular_file(entryError))
      ::unlink(it->path().c_str());
  }
}

// Makes the rename itself durable; a failure here does not undo the save.
void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

bool FileSystem::SetPersistentDataPath(const std::string& dir) {
  dataPath = dir;
  dataPathSet = true;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  writable = std::filesystem::is_directory(dir, ec) && CanWriteIn(dir);
  if (!writable) {
    Log::Warn("data folder cannot be written, progress will not be saved: " + dir);
    return false;
  }
  RemoveSaveTemporaries(dir);
  return true;
}

const std::string& FileSystem::PersistentDataPath() {
  if (!dataPathSet) SetPersistentDataPath(DefaultDataDir());
  return dataPath;
}

bool FileSystem::IsWritable() {
  PersistentDataPath();
  return writable;
}

std::string FileSystem::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/uprush";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/uprush";
  return "./uprush-data";
}

bool FileSystem::Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileSystem::ReadAll(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
    out.clear();
    return false;
  }
  return true;
}

unsigned FileSystem::writesStarted() { return tempCounter; }

bool FileSystem::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++tempCounter);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, bytes.data(), bytes.size());
  failAfterBytes = -1;
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

std::string FileSystem::KeepAside(const std::string& path) {
  std::string stamp = DateTime::Now().ToString();
  for (char& c : stamp) {
    if (c == ' ') c = '_';
    if (c == ':') c = '-';
  }
  std::string target = path + ".corrupt." + stamp;
  for (int n = 1; Exists(target) && n < 1000; ++n) target = path + ".corrupt." + stamp + "-" + std::to_string(n);
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    Log::Warn("could not keep the unreadable file aside: " + path);
    return "";
  }
  Log::Warn("unreadable file kept aside as " + target);
  return target;
}

bool FileSystem::Delete(const std::string& path) { return ::unlink(path.c_str()) == 0; }

void FileSystem::FailNextWriteAfterForTests(long bytes) { failAfterBytes = bytes; }
