/*
 * Measures text from the tables of a TrueType font, in ems, so widths are multiplied by the font
 * size. Face picks the regular or bold font and has Load read its character map, advances and
 * kerning pairs. LineWidth then decodes UTF-8, maps each code point to a glyph and adds up
 * advances and kerning. If loading fails, Advance falls back to the two estimates.
 */
#include "engine/ui/FontMetrics.h"

#include <algorithm>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// Without a readable font: a Latin letter or digit is about half an em, Hangul nearly a whole one.
constexpr float kNarrowEstimate = 0.55f;
constexpr float kWideEstimate = 0.92f;
constexpr uint32_t kFirstWide = 0x1100;
const char* const kRegularFile = "/Fonts/NanumGothic.ttf";
const char* const kBoldFile = "/Fonts/NanumGothicBold.ttf";

// Font files store numbers high byte first. The caller must know that the bytes exist.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}
uint16_t Be16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }

// Reads `length` bytes at `offset`; empty when the file is shorter.
std::vector<uint8_t> ReadAt(std::ifstream& in, uint32_t offset, uint32_t length) {
  std::vector<uint8_t> out(length);
  in.seekg(offset);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(length));
  if (!in) out.clear();
  // A failed read leaves the stream in an error state that would make the later reads fail too.
  in.clear();
  return out;
}

// The start of the file: 12 bytes with the table count at 4, then 16 bytes a table with its tag
// first, offset at 8 and length at 12.
struct TableDirectory {
  std::vector<uint8_t> bytes;
  bool Find(const char* tag, uint32_t& offset, uint32_t& length) const {
    const size_t count = bytes.size() < 12 ? 0 : Be16(bytes, 4);
    for (size_t i = 0; i < count && 12 + i * 16 + 16 <= bytes.size(); ++i) {
      const size_t at = 12 + i * 16;
      if (std::equal(tag, tag + 4, bytes.begin() + static_cast<long>(at))) {
        offset = Be32(bytes, at + 8);
        length = Be32(bytes, at + 12);
        return true;
      }
    }
    return false;
  }
};

// An empty result means missing or too short, so after one check the caller can read fixed fields
// below minLength.
std::vector<uint8_t> Table(std::ifstream& in, const TableDirectory& dir, const char* tag, uint32_t minLength) {
  uint32_t offset = 0, length = 0;
  if (!dir.Find(tag, offset, length) || length < minLength) return {};
  return ReadAt(in, offset, length);
}

// The Windows Unicode (3, 1) format 4 subtable of a cmap table.
std::vector<uint8_t> UnicodeMap(const std::vector<uint8_t>& cmap) {
  if (cmap.size() < 4) return {};
  const size_t count = Be16(cmap, 2);
  for (size_t i = 0; i < count && 4 + i * 8 + 8 <= cmap.size(); ++i) {
    const size_t at = 4 + i * 8;
    const uint32_t offset = Be32(cmap, at + 4);
    if (Be16(cmap, at) != 3 || Be16(cmap, at + 2) != 1 || offset + 4 > cmap.size()) continue;
    if (Be16(cmap, offset) != 4) continue;
    // The stated length is cut to what the table really holds.
    const size_t length = std::min<size_t>(Be16(cmap, offset + 2), cmap.size() - offset);
    return {cmap.begin() + offset, cmap.begin() + static_cast<long>(offset + length)};
  }
  return {};
}
}  // namespace

const FontMetrics& FontMetrics::Face(bool bold) {
  static FontMetrics faces[2];
  FontMetrics& f = faces[bold ? 1 : 0];
  // Read again only when the asset folder changes (compared without building a path: this
  // runs each time a label is laid out).
  if (f.root_ != Resources::root()) {
    f = FontMetrics();
    // Set before loading, so a font that cannot be read is tried and logged once per folder, not
    // at each layout.
    f.root_ = Resources::root();
    const std::string path = f.root_ + (bold ? kBoldFile : kRegularFile);
    if (!f.Load(path)) Log::Info("cannot read the metrics of " + path + ": text is measured by estimate");
  }
  return f;
}

bool FontMetrics::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  TableDirectory dir{ReadAt(in, 0, 12)};
  if (dir.bytes.size() < 12) return false;
  // The first read only gives the table count; this one takes the whole directory, 252 bytes for
  // 15 tables.
  dir.bytes = ReadAt(in, 0, 12 + 16u * Be16(dir.bytes, 4));
  const std::vector<uint8_t> head = Table(in, dir, "head", 54), hhea = Table(in, dir, "hhea", 36);
  std::vector<uint8_t> cmap = UnicodeMap(Table(in, dir, "cmap", 4));
  if (head.empty() || hhea.empty() || cmap.size() < 16) return false;
  const std::vector<uint8_t> hmtx = Table(in, dir, "hmtx", 4);
  const size_t metrics = std::min<size_t>(Be16(hhea, 34), hmtx.size() / 4);
  if (metrics == 0) return false;
  const int upm = Be16(head, 18);
  if (upm <= 0) return false;
  // Members are written only from here on, so a failure above leaves the object as it was.
  advances_.resize(metrics);
  for (size_t g = 0; g < metrics; ++g) advances_[g] = Be16(hmtx, g * 4);
  cmap_ = std::move(cmap);
  const float em = static_cast<float>(upm);
  ascent_ = static_cast<int16_t>(Be16(hhea, 4)) / em;
  // The file gives depth below the baseline as negative; here it is positive, so -200 of 1000
  // units becomes 0.2.
  descent_ = -static_cast<int16_t>(Be16(hhea, 6)) / em;
  lineGap_ = static_cast<int16_t>(Be16(hhea, 8)) / em;
  unitsPerEm_ = upm;
  // The classic kern table, format 0 (pairs sorted by glyph pair).
  const std::vector<uint8_t> kern = Table(in, dir, "kern", 18);
  if (!kern.empty() && Be16(kern, 0) == 0 && Be16(kern, 2) > 0 && (Be16(kern, 8) >> 8) == 0) {
    const size_t pairs = std::min<size_t>(Be16(kern, 10), (kern.size() - 18) / 6);
    for (size_t i = 0; i < pairs; ++i) {
      const size_t at = 18 + i * 6;
      // Left and right glyph are read as one number, the same key that Kerning builds. Its binary
      // search relies on the file's order.
      kernKeys_.push_back(Be32(kern, at));
      kernValues_.push_back(static_cast<int16_t>(Be16(kern, at + 4)));
    }
  }
  return true;
}

// Reads past the end give 0, so GlyphOf needs no bounds checks of its own.
uint16_t FontMetrics::U16(size_t at) const { return at + 1 < cmap_.size() ? Be16(cmap_, at) : 0; }

// Returns 0, the missing glyph, for anything unmapped; this map format reaches only 16-bit code
// points.
uint16_t FontMetrics::GlyphOf(uint32_t cp) const {
  if (cp > 0xFFFF || cmap_.empty()) return 0;
  const size_t segments = U16(6) / 2;
  // Four parallel arrays, with two spare bytes after the first. Three segments put them at 14, 22,
  // 28 and 34.
  const size_t ends = 14, starts = ends + segments * 2 + 2, deltas = starts + segments * 2,
               ranges = deltas + segments * 2;
  // The first segment whose end is at or past cp.
  size_t lo = 0, hi = segments;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (U16(ends + mid * 2) < cp)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo >= segments || U16(starts + lo * 2) > cp) return 0;
  const uint16_t delta = U16(deltas + lo * 2), range = U16(ranges + lo * 2);
  // The sum wraps at 65536: code point 65 with delta 65500 gives glyph 29.
  if (range == 0) return static_cast<uint16_t>(cp + delta);
  // The range is a byte distance counted from its own place in the array.
  const size_t at = ranges + lo * 2 + range + (cp - U16(starts + lo * 2)) * 2;
  const uint16_t glyph = U16(at);
  return glyph == 0 ? 0 : static_cast<uint16_t>(glyph + delta);
}

float FontMetrics::Advance(uint32_t cp) const {
  if (!loaded()) return cp >= kFirstWide ? kWideEstimate : kNarrowEstimate;
  const uint16_t g = GlyphOf(cp);
  // Glyphs past the table share the last advance, which is how fonts shorten a run of equal
  // widths.
  const uint16_t units = g < advances_.size() ? advances_[g] : advances_.back();
  return static_cast<float>(units) / static_cast<float>(unitsPerEm_);
}

float FontMetrics::Kerning(uint32_t left, uint32_t right) const {
  if (kernKeys_.empty()) return 0;
  const uint32_t key = static_cast<uint32_t>(GlyphOf(left)) << 16 | GlyphOf(right);
  const auto it = std::lower_bound(kernKeys_.begin(), kernKeys_.end(), key);
  if (it == kernKeys_.end() || *it != key) return 0;
  return kernValues_[static_cast<size_t>(it - kernKeys_.begin())] / static_cast<float>(unitsPerEm_);
}

float FontMetrics::LineWidth(std::string_view line) const {
  float width = 0;
  uint32_t previous = 0;
  for (size_t pos = 0; pos < line.size();) {
    const uint32_t cp = NextCodepoint(line, pos);
    if (previous != 0) width += Kerning(previous, cp);
    width += Advance(cp);
    previous = cp;
  }
  return width;
}

// Needs pos inside the string and moves it by at least one byte, so callers' loops end. A bad or
// cut-off sequence gives U+FFFD and skips one byte, so decoding picks up again at the next one.
uint32_t FontMetrics::NextCodepoint(std::string_view s, size_t& pos) {
  const auto byte = [&s](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t b = byte(pos);
  const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload. ED 95 9C has two extra bytes: 0xD, then 0x355, then
  // 0xD55C.
  uint32_t cp = extra == 0 ? b : static_cast<uint32_t>(b & (0x3F >> extra));
  for (int i = 1; i <= extra; ++i) {
    const uint8_t c = byte(pos + static_cast<size_t>(i));
    if ((c >> 6) != 2) {
      ++pos;
      return 0xFFFD;
    }
    cp = cp << 6 | (c & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return cp;
}
