/*
 * Parses a whole replay up front and then steps a cursor through it: NextFrame moves to a frame
 * and returns its clock, and AppendEvents, called after it, copies out that frame's events.
 */
#include "app/ReplayPlayer.h"

#include <fstream>
#include <sstream>

bool ReplayPlayer::Load(const std::string& path, const std::string& gameVersion, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  // The version first: another version's file may not even read the same way.
  const std::string own = std::string(ReplayFormat::kMagic) + "\nversion ";
  if (text.compare(0, own.size(), own) == 0) {
    // Without a newline, find gives npos and the count stays huge, so substr takes the rest of the
    // text.
    const std::string version = text.substr(own.size(), text.find('\n', own.size()) - own.size());
    if (version != gameVersion) {
      error = "it was recorded by uprush " + version + " and this is uprush " + gameVersion +
              ": replay it with the version that recorded it";
      return false;
    }
  }
  Replay replay;
  if (!ReplayFormat::Parse(text, replay, error)) return false;
  Use(std::move(replay));
  return true;
}

void ReplayPlayer::Use(Replay replay) {
  replay_ = std::move(replay);
  next_ = current_ = 0;
}

double ReplayPlayer::NextFrame() {
  if (done()) return replay_.frames.empty() ? 0.0 : replay_.frames.back().now;
  current_ = next_++;
  return replay_.frames[current_].now;
}

void ReplayPlayer::AppendEvents(std::vector<InputEvent>& out) const {
  // current_ is 0 both before the first NextFrame and on frame 0; next_ tells them apart, being 0
  // before that call and 1 after it.
  if (current_ >= replay_.frames.size() || next_ == 0) return;
  const ReplayFrame& f = replay_.frames[current_];
  for (uint32_t i = 0; i < f.eventCount; ++i) out.push_back(replay_.events[f.firstEvent + i]);
}
