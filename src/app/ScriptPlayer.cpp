/*
 * Turns script text into a list of timed events and feeds them to the game as input. ReadFile
 * loads the text, Parse makes one ScriptEvent of each line that holds words, and a player built
 * from that list is polled with the game clock. Poll walks the list by one index, next_, which
 * moves on only when the current event has been delivered, so a waiting click holds back
 * everything behind it. A click that waits too long sets failed_, and the index then stays where
 * it is, so finished() remains false.
 */
#include "app/ScriptPlayer.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Time.h"

namespace {
// Accepts a string only if all of it is a finite number. The p == end test turns down "1.5s", and
// isfinite turns down "inf" and "nan", which from_chars itself accepts. It also rejects a leading
// "+".
bool Number(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
}

// Splits one line into time, verb and arguments: "1.5 down 540 960 # tap" gives four words, as the
// text from '#' on is cut first. A blank or comment-only line returns true with `empty` set, so
// the caller must test `empty` before using `ev`.
bool ParseLine(const std::string& raw, int lineNo, ScriptEvent& ev, bool& empty, std::string& error) {
  std::string line = raw.substr(0, raw.find('#'));
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  empty = words.empty();
  if (empty) return true;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  ev.line = lineNo;
  if (!Number(words[0], ev.time) || ev.time < 0) return fail("'" + words[0] + "' is not a time in seconds");
  if (words.size() < 2) return fail("missing event after the time");
  const std::string& verb = words[1];
  // The word counts here and in `bare` include the time and the verb, so X and Y make four.
  auto point = [&](ScriptEvent::Kind kind) {
    ev.kind = kind;
    if (words.size() != 4) return fail(verb + " needs X and Y");
    if (!Number(words[2], ev.x) || !Number(words[3], ev.y)) return fail(verb + " needs numbers for X and Y");
    // Both edges count as on the screen: 1080 and 1920 themselves pass.
    if (ev.x < 0 || ev.x > 1080 || ev.y < 0 || ev.y > 1920) return fail("X Y must lie on the 1080 x 1920 screen");
    return true;
  };
  auto bare = [&](ScriptEvent::Kind kind) {
    ev.kind = kind;
    if (words.size() != 2) return fail(verb + " takes nothing after it");
    return true;
  };
  if (verb == "down") return point(ScriptEvent::Kind::Down);
  if (verb == "move") return point(ScriptEvent::Kind::Move);
  if (verb == "up") return bare(ScriptEvent::Kind::Up);
  if (verb == "back") return bare(ScriptEvent::Kind::Back);
  if (verb == "pause-app") return bare(ScriptEvent::Kind::PauseApp);
  if (verb == "resume-app") return bare(ScriptEvent::Kind::ResumeApp);
  if (verb == "quit") return bare(ScriptEvent::Kind::Quit);
  if (verb == "click") {
    ev.kind = ScriptEvent::Kind::Click;
    if (words.size() != 3) return fail("click needs one button name");
    ev.name = words[2];
    return true;
  }
  return fail("unknown event '" + verb + "'");
}
}  // namespace

bool ScriptPlayer::ReadFile(const std::string& path, std::string& text, std::string& error) {
  text.clear();
  // Non-blocking, so that opening a pipe nobody writes to does not wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::string("cannot read the script: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // The check is made on the open descriptor rather than the path, so the file examined is the one
  // that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "the script is not a regular file";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes) {
    ::close(fd);
    error = "the script is larger than 16 MB";
    return false;
  }
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal can interrupt the read before any data arrives; that is no failure, so it is tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      error = std::string("cannot read the script: ") + std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > kMaxScriptBytes) {  // a file that grew while being read
      ::close(fd);
      error = "the script is larger than 16 MB";
      return false;
    }
  }
  ::close(fd);
  return true;
}

// Stops at the first bad line. `out` is appended to, not cleared, and after a failure it still
// holds the events of the lines before the bad one. Times are not compared with each other: an
// event timed earlier than its predecessor simply goes out right after it.
bool ScriptPlayer::Parse(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    ScriptEvent ev{};
    bool empty = false;
    if (!ParseLine(raw, lineNo, ev, empty, error)) return false;
    if (!empty) out.push_back(std::move(ev));
  }
  return true;
}

// Delivers every event that is due, possibly several in one call. If a click due at 2.0 succeeds
// at 5.5, events timed 3.0 and 5.0 follow in the same call, while one timed 6.0 waits.
void ScriptPlayer::Poll(std::vector<InputEvent>& out) {
  const float now = Time::time();
  while (next_ < events_.size() && !failed_) {
    const ScriptEvent& e = events_[next_];
    if (e.time > now && clickWaitStart_ < 0) return;
    // The last touch position is where a release happens.
    switch (e.kind) {
      case ScriptEvent::Kind::Down: out.push_back({InputEvent::Type::Down, 0, e.x, e.y}); break;
      case ScriptEvent::Kind::Move: out.push_back({InputEvent::Type::Move, 0, e.x, e.y}); break;
      case ScriptEvent::Kind::Up: out.push_back({InputEvent::Type::Up, 0, lastX_, lastY_}); break;
      case ScriptEvent::Kind::Back: out.push_back({InputEvent::Type::Back}); break;
      case ScriptEvent::Kind::PauseApp: out.push_back({InputEvent::Type::PauseApp}); break;
      case ScriptEvent::Kind::ResumeApp: out.push_back({InputEvent::Type::ResumeApp}); break;
      case ScriptEvent::Kind::Quit: out.push_back({InputEvent::Type::Quit}); break;
      case ScriptEvent::Kind::Click:
        // Negative means that no click is waiting. The wait is counted from the first attempt, not
        // from the script's time.
        if (clickWaitStart_ < 0) clickWaitStart_ = now;
        if (click_ != nullptr && click_(e.name)) {
          clickWaitStart_ = -1;
          break;
        }
        // Tested after the attempt, so a button that appears on the last frame still counts. With
        // a first attempt at 2.0, the failure comes at the first poll later than 12.0.
        if (now - clickWaitStart_ > kClickWaitSeconds) {
          failed_ = true;
          failure_ = "line " + std::to_string(e.line) + ": at " + std::to_string(now) + " s no active, interactable button named '" + e.name + "'";
        }
        return;  // try again next frame
    }
    // Remembered because an Up event carries no position; an Up before any touch is sent at 0, 0.
    if (e.kind == ScriptEvent::Kind::Down || e.kind == ScriptEvent::Kind::Move) {
      lastX_ = e.x;
      lastY_ = e.y;
    }
    ++next_;
  }
}
