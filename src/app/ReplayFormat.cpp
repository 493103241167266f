/*
 * Writes and reads the text form of a recorded session. HeaderText builds the settings, script and
 * embedded files in a fixed order, and the small line functions format frames, events and checks
 * into buffers the caller owns. Parse goes the other way: a LineReader hands out lines while
 * summing them, and a shared ParseState carries the reader, the result and the error through the
 * parsing steps. The first step that fails ends the parse. Writer and reader must change together,
 * since the header lines are expected in exactly the order they are written.
 */
#include "app/ReplayFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/DateTime.h"

namespace {
constexpr const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Larger embedded files than this are not game data; refusing them keeps a damaged length
// from asking for gigabytes.
constexpr size_t kMaxEmbeddedBytes = 16u * 1024u * 1024u;

// Builds the table for the common reflected CRC-32, one entry for each byte value, by running the
// value through eight shift steps. For 128, seven shifts bring it down to 1, and the eighth shifts
// out that bit and leaves 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}
// constexpr has the table computed at compile time, so it is ready before any start-up code runs.
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// The shortest text that reads back as exactly `v`.
int ShortestDouble(char* buf, size_t size, double v) {
  int n = 0;
  // 17 significant digits are enough for any finite double and 15 often do: 0.1 comes out as "0.1"
  // on the first try, not as 0.10000000000000001.
  for (int digits = 15; digits <= 17; ++digits) {
    n = std::snprintf(buf, size, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return n;
}

// The same idea for floats, where nine digits are enough. Infinity and NaN are written as 0
// because RealNumber would refuse them and the replay could not be read back.
int ShortestFloat(char* buf, size_t size, float v) {
  if (!std::isfinite(v)) v = 0;
  int n = 0;
  for (int digits = 6; digits <= 9; ++digits) {
    n = std::snprintf(buf, size, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return n;
}

// Runs of spaces count as one gap, so padding at the end of a line vanishes. The views point into
// the line's text and are good only while that text lives.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Takes digits only, without sign or space. The largest 64-bit value has 20 digits, hence the
// length limit.
bool WholeNumber(std::string_view s, uint64_t& out) {
  if (s.empty() || s.size() > 20) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tests for overflow before multiplying: with v at 1844674407370955161 a next digit of 5 gives
    // exactly the largest value and passes, and a 6 is refused.
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  out = v;
  return true;
}

bool RealNumber(std::string_view s, double& out) {
  if (s.empty() || s.size() > 40) return false;
  char buf[48];
  // strtod needs a terminating zero, which a view does not have. The limit of 40 characters leaves
  // room for it in the buffer.
  std::memcpy(buf, s.data(), s.size());
  buf[s.size()] = '\0';
  char* end = nullptr;
  out = std::strtod(buf, &end);
  return end == buf + s.size() && std::isfinite(out);
}

// Takes exactly eight digits in lower case, the form "%08x" writes; capitals are refused.
bool Hex32(std::string_view s, uint32_t& out) {
  if (s.size() != 8) return false;
  uint32_t v = 0;
  for (char c : s) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0) return false;
    v = (v << 4) | static_cast<uint32_t>(d);
  }
  out = v;
  return true;
}

// Keeps the name to a single path component by refusing both kinds of slash and the two dot names.
// Spaces are refused as well, since Words would split such a name in two.
bool SafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) <= ' ' || c == 127) return false;
  return true;
}

// Reads the lines of a replay one by one, counting them and summing the checks.
class LineReader {
 public:
  explicit LineReader(const std::string& text) : text_(text) {
    // A last line without its newline was cut short by a crash: it does not count.
    end_ = text.rfind('\n');
    // Lines are read up to just after the last newline: for "a\nb" the end is 2, so only "a" is
    // returned. Text without a newline has no lines at all.
    end_ = end_ == std::string::npos ? 0 : end_ + 1;
  }
  bool Next(std::string_view& line) {
    if (pos_ >= end_) return false;
    const size_t nl = text_.find('\n', pos_);
    line = std::string_view(text_).substr(pos_, nl - pos_);
    // The sum takes in the newline although the returned line leaves it out, to match the writer,
    // which sums the text with its line ends.
    crc_ = ReplayFormat::Crc32(crc_, text_.data() + pos_, nl + 1 - pos_);
    pos_ = nl + 1;
    ++lineNo_;
    return true;
  }
  int lineNo() const { return lineNo_; }
  uint32_t crc() const { return crc_; }
  void ResetCrc() { crc_ = 0; }

 private:
  const std::string& text_;
  size_t pos_ = 0, end_ = 0;
  int lineNo_ = 0;
  uint32_t crc_ = 0;
};

struct ParseState {
  LineReader& in;
  Replay& out;
  std::string& error;
  // Returns false so that a parsing step can report and leave in one statement. The number is that
  // of the line read last.
  bool Fail(const std::string& why) {
    error = "line " + std::to_string(in.lineNo()) + ": " + why;
    return false;
  }
};

bool ExpectLine(ParseState& s, std::string_view& line, const char* what) {
  if (s.in.Next(line)) return true;
  s.error = std::string("the header ends before its ") + what + " line (the file was cut short)";
  return false;
}

// "key value..." with the key checked; the words after it go to `rest`.
bool KeyLine(ParseState& s, const char* key, std::vector<std::string_view>& rest) {
  std::string_view line;
  if (!ExpectLine(s, line, key)) return false;
  // These views stay good after `line` is gone, because they point into the replay text itself.
  rest = Words(line);
  if (rest.empty() || rest[0] != key) return s.Fail(std::string("expected the '") + key + "' line of the header");
  rest.erase(rest.begin());
  return true;
}

bool ParseClock(ParseState& s, ReplayHeader& h) {
  std::vector<std::string_view> w;
  if (!KeyLine(s, "clock", w)) return false;
  // The date and the time are separate words, as in "clock 2026-01-01 09:00:00 game", and are
  // joined again with one space.
  if (w.size() != 3 || (w[2] != "game" && w[2] != "device")) return s.Fail("clock needs a date, a time and 'game' or 'device'");
  h.clockStart = std::string(w[0]) + " " + std::string(w[1]);
  DateTime check;
  if (!DateTime::TryParse(h.clockStart, check)) return s.Fail("'" + h.clockStart + "' is not a date and time");
  h.deviceClock = w[2] == "device";
  return true;
}

bool ParseWindowAndOptions(ParseState& s, ReplayHeader& h) {
  std::vector<std::string_view> w;
  if (!KeyLine(s, "window", w)) return false;
  uint64_t width = 0, height = 0;
  // With any other word count x is npos, so the next test stops before it touches w[0].
  const size_t x = w.size() == 1 ? w[0].find('x') : std::string_view::npos;
  if (x == std::string_view::npos || !WholeNumber(w[0].substr(0, x), width) || !WholeNumber(w[0].substr(x + 1), height) ||
      width > 8192 || height > 8192)
    return s.Fail("window needs WxH");
  // Both numbers are at most 8192 by now, so the casts to int lose nothing.
  h.windowWidth = static_cast<int>(width);
  h.windowHeight = static_cast<int>(height);
  if (!KeyLine(s, "autopilot", w)) return false;
  if (w.size() != 1 || (w[0] != "yes" && w[0] != "no")) return s.Fail("autopilot is yes or no");
  h.autopilot = w[0] == "yes";
  if (!KeyLine(s, "ads", w)) return false;
  if (w.size() != 1 || (w[0] != "ok" && w[0] != "slow" && w[0] != "fail")) return s.Fail("ads is ok, slow or fail");
  h.ads = std::string(w[0]);
  if (!KeyLine(s, "store", w)) return false;
  if (w.size() != 1 || (w[0] != "ok" && w[0] != "offline")) return s.Fail("store is ok or offline");
  h.store = std::string(w[0]);
  return true;
}

// The count tells the reader where the script ends, and the "| " prefix keeps script text from
// looking like a header line. A newline goes between lines and not after the last, which undoes
// the split in HeaderText exactly.
bool ParseScript(ParseState& s, ReplayHeader& h) {
  std::vector<std::string_view> w;
  uint64_t lines = 0;
  if (!KeyLine(s, "script", w)) return false;
  if (w.size() != 1 || !WholeNumber(w[0], lines)) return s.Fail("script needs its number of lines");
  for (uint64_t i = 0; i < lines; ++i) {
    std::string_view line;
    if (!ExpectLine(s, line, "script")) return false;
    if (line.substr(0, 2) != "| " && line != "|") return s.Fail("a script line starts with '| '");
    if (i > 0) h.script.push_back('\n');
    if (line.size() > 2) h.script.append(line.substr(2));
  }
  return true;
}

// The file lines, the header check and the limit line.
bool ParseFilesAndEnd(ParseState& s, ReplayHeader& h) {
  for (;;) {
    // Taken before the next line is read, because the header check covers what stands above it and
    // not itself.
    const uint32_t crcBefore = s.in.crc();
    std::string_view line;
    if (!ExpectLine(s, line, "header")) return false;
    const std::vector<std::string_view> w = Words(line);
    if (w.size() == 2 && w[0] == "header") {
      uint32_t crc = 0;
      if (!Hex32(w[1], crc)) return s.Fail("header needs its check as 8 hex digits");
      if (crc != crcBefore) return s.Fail("the header is damaged (its check does not match)");
      break;
    }
    // An empty file has no content word, so its line has three words and the others have four.
    if (w.size() < 3 || w.size() > 4 || w[0] != "file") return s.Fail("expected a 'file' line or the 'header' line");
    ReplayDataFile f;
    uint64_t size = 0;
    if (!SafeFileName(w[1])) return s.Fail("'" + std::string(w[1]) + "' is not a plain file name");
    if (!WholeNumber(w[2], size) || size > kMaxEmbeddedBytes) return s.Fail("file needs its size in bytes");
    f.name = std::string(w[1]);
    // The size is stored apart from the content so that a decoded length that differs is caught.
    if (!ReplayFormat::FromBase64(w.size() == 4 ? w[3] : std::string_view(), f.bytes) || f.bytes.size() != size)
      return s.Fail("the content of " + f.name + " is damaged");
    h.files.push_back(std::move(f));
  }
  // The limit line stands after the header check and is not covered by it, so its text can change
  // without the check failing.
  std::vector<std::string_view> w;
  if (!KeyLine(s, "limit", w)) return false;
  h.limit.clear();
  // The words are joined with single spaces, which drops the padding LimitLine adds.
  for (std::string_view word : w) h.limit += (h.limit.empty() ? "" : " ") + std::string(word);
  if (h.limit.empty()) return s.Fail("limit needs 'open' or a note");
  return true;
}

bool ParseHeader(ParseState& s) {
  ReplayHeader& h = s.out.header;
  std::string_view line;
  if (!s.in.Next(line) || line != ReplayFormat::kMagic) {
    s.error = "not an uprush replay (its first line must be '" + std::string(ReplayFormat::kMagic) + "')";
    return false;
  }
  std::vector<std::string_view> w;
  if (!KeyLine(s, "version", w)) return false;
  if (w.size() != 1) return s.Fail("version needs one word");
  h.version = std::string(w[0]);
  if (!KeyLine(s, "recorded", w)) return false;
  if (w.size() != 1 || (w[0] != "window" && w[0] != "headless")) return s.Fail("recorded is window or headless");
  h.window = w[0] == "window";
  if (!KeyLine(s, "seed", w)) return false;
  if (w.size() != 1 || !WholeNumber(w[0], h.seed)) return s.Fail("seed needs a whole number");
  // The order matters: each step reads on from the line where the one before it stopped, and &&
  // stops at the first failure.
  return ParseClock(s, h) && ParseWindowAndOptions(s, h) && ParseScript(s, h) && ParseFilesAndEnd(s, h);
}

bool ParsePoint(ParseState& s, const std::vector<std::string_view>& w, InputEvent& e) {
  uint64_t finger = 0;
  double x = 0, y = 0;
  // Fingers run from 0 to 64, and both coordinates must be finite.
  if (w.size() != 4 || !WholeNumber(w[1], finger) || finger > 64 || !RealNumber(w[2], x) || !RealNumber(w[3], y))
    return s.Fail(std::string(w[0]) + " needs a finger, X and Y");
  e.finger = static_cast<int>(finger);
  e.x = static_cast<float>(x);
  e.y = static_cast<float>(y);
  return true;
}

bool ParseEvent(ParseState& s, const std::vector<std::string_view>& w) {
  // Events are stored against the latest frame, so one must exist.
  if (s.out.frames.empty()) return s.Fail("an event before the first frame");
  InputEvent e{InputEvent::Type::Back};
  const std::string_view verb = w[0];
  if (verb == "down" || verb == "move" || verb == "up") {
    e.type = verb == "down" ? InputEvent::Type::Down : verb == "move" ? InputEvent::Type::Move : InputEvent::Type::Up;
    if (!ParsePoint(s, w, e)) return false;
  } else {
    if (w.size() != 1) return s.Fail(std::string(verb) + " takes nothing after it");
    if (verb == "back") e.type = InputEvent::Type::Back;
    else if (verb == "pause-app") e.type = InputEvent::Type::PauseApp;
    else if (verb == "resume-app") e.type = InputEvent::Type::ResumeApp;
    else if (verb == "quit") e.type = InputEvent::Type::Quit;
    else return s.Fail("unknown line '" + std::string(verb) + "'");
  }
  s.out.events.push_back(e);
  // Events of all frames share one list, and a frame's own are the eventCount entries from its
  // firstEvent on. Parsing in file order keeps each group together.
  ++s.out.frames.back().eventCount;
  return true;
}

bool ParseFrame(ParseState& s, const std::vector<std::string_view>& w) {
  uint64_t n = 0;
  ReplayFrame f;
  if (w.size() != 3 || !WholeNumber(w[1], n) || !RealNumber(w[2], f.now)) return s.Fail("f needs a frame number and a time");
  // Frames are numbered from 1 without gaps: with two stored, the next must be 3, so a missing or
  // doubled frame line is noticed.
  if (n != s.out.frames.size() + 1) return s.Fail("frame " + std::to_string(s.out.frames.size() + 1) + " expected here");
  // Equal times are allowed; only a step back is refused.
  if (!s.out.frames.empty() && f.now < s.out.frames.back().now) return s.Fail("the clock runs backwards");
  // If two events came before this frame, its first one will be at index 2.
  f.firstEvent = static_cast<uint32_t>(s.out.events.size());
  s.out.frames.push_back(f);
  return true;
}

bool ParseBody(ParseState& s) {
  // The body has its own sums, starting after the limit line.
  s.in.ResetCrc();
  std::string_view line;
  int bodyLines = 0;
  for (;;) {
    const uint32_t crcBefore = s.in.crc();
    // Running out of lines is a success even without an "end" line, so a recording that was cut
    // off can still be played. `ended` tells the caller which it was.
    if (!s.in.Next(line)) return true;
    const std::vector<std::string_view> w = Words(line);
    if (w.empty()) return s.Fail("an empty line");
    // After "end" only a check line may follow, to cover the lines since the last check.
    if (s.out.ended && w[0] != "check") return s.Fail("text after the end of the recording");
    if (w[0] == "check") {
      uint32_t crc = 0;
      if (w.size() != 2 || !Hex32(w[1], crc)) return s.Fail("check needs 8 hex digits");
      if (crc != crcBefore) return s.Fail("the lines before it are damaged (their check does not match)");
      // Next has already added the check line itself to the sum, so starting again at zero leaves
      // each check covering just the lines between it and the one before.
      s.in.ResetCrc();
      // Check lines are not counted. With three body lines, a check and two more lines, this stays
      // at 3, and the last two are read but unconfirmed.
      s.out.checkedLines = bodyLines;
      continue;
    }
    ++bodyLines;
    if (w[0] == "end") {
      if (w.size() != 1) return s.Fail("end takes nothing after it");
      s.out.ended = true;
      continue;
    }
    if (w[0] == "f") {
      if (!ParseFrame(s, w)) return false;
      continue;
    }
    if (!ParseEvent(s, w)) return false;
  }
}
}  // namespace

uint32_t ReplayFormat::Crc32(uint32_t crc, const char* data, size_t size) {
  // Inverting on the way in and again on the way out lets a sum be continued: passing the result
  // for one piece as `crc` for the next gives the sum of both together. LineReader relies on this,
  // and a new sum starts from 0.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = kCrcTable[(crc ^ static_cast<unsigned char>(data[i])) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

// Packs three bytes into 24 bits and writes them as four letters of six bits each. The two bytes
// 4D 61 give 4D6100 in hex, which splits into 19, 22, 4 and 0; the last group holds no data, so
// the text is "TWE=".
std::string ReplayFormat::Base64(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t v = static_cast<uint32_t>(bytes[i]) << 16;
    if (n > 1) v |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (n > 2) v |= bytes[i + 2];
    out.push_back(kBase64[(v >> 18) & 63]);
    out.push_back(kBase64[(v >> 12) & 63]);
    out.push_back(n > 1 ? kBase64[(v >> 6) & 63] : '=');
    out.push_back(n > 2 ? kBase64[v & 63] : '=');
  }
  return out;
}

// On failure `out` may hold the bytes decoded so far. Empty text succeeds and gives no bytes.
bool ReplayFormat::FromBase64(std::string_view text, std::vector<uint8_t>& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t v = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      const char* p = c == '=' ? nullptr : std::strchr(kBase64, c);
      if (c == '=') {
        // Padding only at the very end, at most two.
        if (i + 4 != text.size() || k < 2) return false;
        ++pad;
      } else if (p == nullptr || c == '\0' || pad > 0) {
        return false;
      }
      // Padding shifts in zeros, so the real bytes keep their places: "TWE=" gives 4D6100 again,
      // and with one pad character the first two bytes are kept.
      v = (v << 6) | (p != nullptr ? static_cast<uint32_t>(p - kBase64) : 0u);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return true;
}

// Pads with spaces so that the line, newline included, is kLimitLineWidth bytes long and a new
// limit can overwrite the old one without moving the frames behind it. A limit too long for that
// is not cut and makes the line longer.
std::string ReplayFormat::LimitLine(const std::string& limit) {
  std::string line = "limit " + limit;
  if (line.size() < kLimitLineWidth - 1) line.append(kLimitLineWidth - 1 - line.size(), ' ');
  line.push_back('\n');
  return line;
}

std::string ReplayFormat::HeaderText(const ReplayHeader& h) {
  std::string t;
  t += std::string(kMagic) + "\n";
  t += "version " + h.version + "\n";
  t += std::string("recorded ") + (h.window ? "window" : "headless") + "\n";
  t += "seed " + std::to_string(h.seed) + "\n";
  t += "clock " + h.clockStart + (h.deviceClock ? " device" : " game") + "\n";
  t += "window " + std::to_string(h.windowWidth) + "x" + std::to_string(h.windowHeight) + "\n";
  t += std::string("autopilot ") + (h.autopilot ? "yes" : "no") + "\n";
  t += "ads " + h.ads + "\n";
  t += "store " + h.store + "\n";
  std::vector<std::string_view> lines;
  // Splits the script at its newlines and keeps a last empty piece, so "a\n" becomes two lines and
  // reads back with its newline. An empty script skips the loop and is written as "script 0".
  for (size_t start = 0; !h.script.empty();) {
    const size_t nl = h.script.find('\n', start);
    lines.push_back(std::string_view(h.script).substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  t += "script " + std::to_string(lines.size()) + "\n";
  for (std::string_view l : lines) t += "| " + std::string(l) + "\n";
  for (const ReplayDataFile& f : h.files)
    t += "file " + f.name + " " + std::to_string(f.bytes.size()) + (f.bytes.empty() ? "" : " " + Base64(f.bytes)) + "\n";
  char check[32];
  // Sums everything written so far, so whatever should be covered must be added above this point.
  std::snprintf(check, sizeof check, "header %08x\n", Crc32(0, t.data(), t.size()));
  t += check;
  t += LimitLine(h.limit);
  return t;
}

// Gives the position of the line itself, one past the newline before it, or 0 if there is none.
// Script lines begin with "| ", so a script that mentions a limit cannot match.
size_t ReplayFormat::LimitLineOffset(const std::string& headerText) {
  const size_t at = headerText.rfind("\nlimit ");
  return at == std::string::npos ? 0 : at + 1;
}

// The newline replaces the terminating zero, so callers must use the returned length. The longest
// line takes 48 bytes: 23 up to the second space, 24 for the number and one for the newline. The
// buffer must hold that much, since the length is not checked again.
size_t ReplayFormat::FrameLine(char* buf, size_t size, uint64_t frame, double now) {
  int n = std::snprintf(buf, size, "f %llu ", static_cast<unsigned long long>(frame));
  n += ShortestDouble(buf + n, size - static_cast<size_t>(n), now);
  buf[n++] = '\n';
  return static_cast<size_t>(n);
}

// The words must match those ParseEvent knows. A touch at 0.5, 0.25 becomes "down 0 0.5 0.25"; the
// other kinds are a single word. As in FrameLine, a touch line has no terminating zero.
size_t ReplayFormat::EventLine(char* buf, size_t size, const InputEvent& e) {
  const char* verb = nullptr;
  switch (e.type) {
    case InputEvent::Type::Down: verb = "down"; break;
    case InputEvent::Type::Move: verb = "move"; break;
    case InputEvent::Type::Up: verb = "up"; break;
    case InputEvent::Type::Back: verb = "back"; break;
    case InputEvent::Type::PauseApp: verb = "pause-app"; break;
    case InputEvent::Type::ResumeApp: verb = "resume-app"; break;
    case InputEvent::Type::Quit: verb = "quit"; break;
  }
  const bool point = e.type == InputEvent::Type::Down || e.type == InputEvent::Type::Move || e.type == InputEvent::Type::Up;
  if (!point) return static_cast<size_t>(std::snprintf(buf, size, "%s\n", verb));
  // WholeNumber takes no minus sign, so a negative finger is written as 0.
  int n = std::snprintf(buf, size, "%s %d ", verb, e.finger < 0 ? 0 : e.finger);
  n += ShortestFloat(buf + n, size - static_cast<size_t>(n), e.x);
  buf[n++] = ' ';
  n += ShortestFloat(buf + n, size - static_cast<size_t>(n), e.y);
  buf[n++] = '\n';
  return static_cast<size_t>(n);
}

size_t ReplayFormat::CheckLine(char* buf, size_t size, uint32_t crc) {
  return static_cast<size_t>(std::snprintf(buf, size, "check %08x\n", crc));
}

bool ReplayFormat::Parse(const std::string& text, Replay& out, std::string& error) {
  // Clears what an earlier parse left behind. After a failure `out` still holds the part read
  // before the bad line, so the return value must be looked at first.
  out = Replay{};
  LineReader in(text);
  ParseState s{in, out, error};
  return ParseHeader(s) && ParseBody(s);
}
