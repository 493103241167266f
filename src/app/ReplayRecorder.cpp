#include "app/ReplayRecorder.h"

#include <cerrno>
#include <cstring>

namespace {
// How often the recording is checked and flushed to disk, in device seconds.
constexpr double kFlushSeconds = 1.0;
// Large enough that a second of frames goes out in one write.
constexpr size_t kBufferBytes = 64 * 1024;
double limitSeconds = ReplayRecorder::kLimitSeconds;
}  // namespace

void ReplayRecorder::SetLimitForTests(double seconds) { limitSeconds = seconds; }

ReplayRecorder::~ReplayRecorder() { Abandon(); }

bool ReplayRecorder::Open(const std::string& path, const ReplayHeader& header, std::string& error) {
  Abandon();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::setvbuf(file_, nullptr, _IOFBF, kBufferBytes);
  path_ = path;
  const std::string text = ReplayFormat::HeaderText(header);
  limitOffset_ = ReplayFormat::LimitLineOffset(text);
  frame_ = 0;
  crc_ = 0;
  stoppedAtLimit_ = false;
  Write(text.data(), text.size());
  std::fflush(file_);
  crc_ = 0;  // the body's checks start after the header
  return true;
}

void ReplayRecorder::Write(const char* text, size_t size) {
  if (file_ == nullptr) return;
  std::fwrite(text, 1, size, file_);
  crc_ = ReplayFormat::Crc32(crc_, text, size);
}

void ReplayRecorder::WriteCheck() {
  if (file_ == nullptr) return;
  const size_t n = ReplayFormat::CheckLine(line_, sizeof line_, crc_);
  std::fwrite(line_, 1, n, file_);
  crc_ = 0;
  std::fflush(file_);
}

void ReplayRecorder::Frame(double now) {
  if (file_ == nullptr) return;
  if (frame_ == 0) firstNow_ = lastCheck_ = now;
  if (now - firstNow_ > limitSeconds) {
    StopAtLimit();
    return;
  }
  if (now - lastCheck_ >= kFlushSeconds) {
    WriteCheck();
    lastCheck_ = now;
  }
  ++frame_;
  Write(line_, ReplayFormat::FrameLine(line_, sizeof line_, frame_, now));
}

void ReplayRecorder::Event(const InputEvent& e) {
  if (file_ == nullptr || frame_ == 0) return;
  Write(line_, ReplayFormat::EventLine(line_, sizeof line_, e));
}

// The first hour stays whole and says so in its header; the rest of the session is not kept.
void ReplayRecorder::StopAtLimit() {
  WriteCheck();
  const std::string note = ReplayFormat::LimitLine("stopped after one hour at frame " + std::to_string(frame_));
  if (std::fseek(file_, static_cast<long>(limitOffset_), SEEK_SET) == 0) std::fwrite(note.data(), 1, note.size(), file_);
  std::fclose(file_);
  file_ = nullptr;
  stoppedAtLimit_ = true;
}

void ReplayRecorder::Finish() {
  if (file_ == nullptr) return;
  Write("end\n", 4);
  WriteCheck();
  std::fclose(file_);
  file_ = nullptr;
}

void ReplayRecorder::Flush() {
  if (file_ != nullptr) std::fflush(file_);
}

void ReplayRecorder::Abandon() {
  if (file_ == nullptr) return;
  std::fflush(file_);
  std::fclose(file_);
  file_ = nullptr;
}
