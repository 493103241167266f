/*
 * Keeps one shared table of display texts and answers lookups by key, filling numbered
 * placeholders when arguments are given. The table is built on the first lookup from the language
 * code in langcode, or at once by InitLocalization. All state is static, so the object from
 * Instance holds nothing of its own. Lookups return copies, which stay valid when the table is
 * replaced.
 */
#include "storage/Localization.h"

#include <cstdio>
#include <map>
#include <memory>

namespace {
// The vector keeps insertion order and the map gives each key's position in it. Positions stay
// correct when the vector grows, where pointers to its elements would not. std::less<> lets a
// string_view be looked up without building a string.
struct Table {
  std::vector<std::pair<std::string, std::string>> entries;
  std::map<std::string, size_t, std::less<>> index;
};
// The class-wide table; it does not exist until the first lookup.
std::unique_ptr<Table> table;

struct Entry {
  const char* key;
  const char* text;
};

// The Korean texts, in the order the game adds them.
constexpr Entry kKorean[] = {
    {"st-select-condi-label", "누적 이동 거리\n{0}m 이상 돌파"},
    {"itm-hp-name", "HP증가"},
    {"itm-hp-desc", "아싸의 최대 체력이 증가합니다."},
    {"itm-hp-summ", "최대체력이 1씩 증가합니다."},
    {"itm-hp-deslev", "체력 +{0}"},
    {"itm-speed-name", "이동속도"},
    {"itm-speed-desc", "아싸의 기본 이동속도가 증가합니다."},
    {"itm-speed-summ", "이동속도가 1% 상승합니다."},
    {"itm-speed-deslev", "이동 속도 {0} 추가"},
    {"itm-boost-name", "부스터지속"},
    {"itm-boost-desc", "부스터아이템 지속시간이 증가합니다."},
    {"itm-boost-summ", "부스터 지속시간이 0.1초 증가 합니다."},
    {"itm-boost-deslev", "부스터 {0}초 추가 지속"},
    {"itm-fever-name", "피버타임"},
    {"itm-fever-desc", "피버타임 지속시간이 증가합니다."},
    {"itm-fever-summ", "피버타임 지속시간이 0.1초 증가 합니다."},
    {"itm-fever-deslev", "피버 타임 {0}초 추가"},
    {"itm-debuff-name", "디버프 저항"},
    {"itm-debuff-desc", "디버프 아이템 지속시간이 줄어듭니다."},
    {"itm-debuff-summ", "디버프 지속시간이 0.1초 감소합니다."},
    {"itm-debuff-deslev", "디버프 {0}초 감소"},
    {"itm-score-name", "추가점수"},
    {"itm-score-desc", "게임이 완료된 뒤 추가 점수를 받습니다."},
    {"itm-score-summ", "추가 점수 1%증가 합니다."},
    {"itm-score-deslev", "추가 점수 +{0}%"},
    {"itm-recovery-name", "회복량증가"},
    {"itm-recovery-desc", "물약회복하는 회복량이 증가합니다."},
    {"itm-recovery-summ", "추가 물약회복량이 1%증가합니다."},
    {"itm-recovery-deslev", "{0}% 추가 회복"},
    {"ttl-inf-01", "1.교실"},
    {"stl-inf-01", "인싸를 처치하기 좋은 필드입니다. 인싸들을 모두 처치하세요!"},
    {"ttl-inf-02", "2.대학로"},
    {"stl-inf-02", "대학로에 등장하는 인싸들을 모두 처치하세요!"},
    {"ttl-inf-03", "3.강남거리"},
    {"stl-inf-03", "강남거리 인싸가 몰려옵니다. 인싸들을 모두 처치하세요!"},
    {"ttl-inf-04", "업데이트예정"},
    {"stl-inf-04", "다음 업데이트를 기대해주세요."},
    {"que-none", " "},
    {"que-dist-title", "{0}m 돌파"},
    {"que-kill-title", "인싸{0}처치"},
    {"que-tryup-title", "업그레이드 {0}회 완료"},
    {"que-earngold-title", "획득 골드 {0}"},
    {"que-bonuscount-title", "보너스타임 {0}회"},
    {"que-spendgold-title", "소모 골드 {0}"},
    {"que-clearcount-title", "게임 클리어 {0}회"},
    {"que-spenddia-title", "소모 다이아 {0}회"},
    {"que-revivecount-title", "부활 {0}회"},
    {"que-watchads-title", "광고 시청{0}"},
    {"que-stagopen-title", "{0}스테이지 오픈"},
    {"quest-d0-title", "일일퀘스트{0}회 클리어"},
    {"quest-d1-title", "인싸 {0}명 처치"},
    {"quest-d2-title", "{0}m 달리기"},
    {"quest-d3-title", "보너스 타임 {0}회"},
    {"quest-d4-title", "부활 {0}회"},
    {"quest-d5-title", "업그레이드 {0}회 시도"},
    {"quest-type-daily", "일일"},
    {"quest-type-week", "주간"},
    {"quest-type-main", "업적"},
};

// The reference holds only until the table is rebuilt or reset.
Table& EnsureTable() {
  if (!table) Localization::InitLocalization(Localization::langcode);
  return *table;
}

// Parses "{n}" at text[pos]; returns the length of the placeholder or 0.
size_t PlaceholderAt(std::string_view text, size_t pos, size_t& number) {
  // At most nine digits are read, which keeps the number below 1,000,000,000. For "{0}m" at
  // position 0, i stops at 2 on the closing brace and the result is 3, the length of "{0}".
  size_t i = pos + 1;
  number = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - pos <= 9) {
    number = number * 10 + static_cast<size_t>(text[i] - '0');
    ++i;
  }
  // "{}", an unclosed brace or a non-digit inside the braces is not a placeholder.
  if (i == pos + 1 || i >= text.size() || text[i] != '}') return 0;
  return i - pos + 1;
}
}  // namespace

// This code has no branch of its own in InitLocalization, so it takes the Korean one.
std::string Localization::langcode = "kr";

Localization& Localization::Instance() {
  static Localization instance;
  return instance;
}

// Needs an existing table. Adding a key again replaces its text but keeps its place in the order.
void Localization::Add(std::string key, std::string text) {
  const auto it = table->index.find(key);
  if (it != table->index.end()) {
    table->entries[it->second].second = std::move(text);
    return;
  }
  // The position must be taken, and the key copied, before the next line grows the vector and
  // moves the key away.
  table->index.emplace(key, table->entries.size());
  table->entries.emplace_back(std::move(key), std::move(text));
}

void Localization::InitLocalization(std::string_view code) {
  // The old table is dropped first, so references from Entries end here. langcode is not changed,
  // so a table rebuilt after a reset follows langcode and not this code.
  table = std::make_unique<Table>();
  if (code == "en") InitEnglish();
  else if (code == "ko" || code == "ja") InitKorean();
  else InitKorean();
}

void Localization::InitKorean() {
  for (const Entry& e : kKorean) Add(e.key, e.text);
}

// The other languages were never filled in.
void Localization::InitEnglish() {}
void Localization::InitJapanese() {}
void Localization::InitDefault() {}

const std::vector<std::pair<std::string, std::string>>& Localization::Entries() { return EnsureTable().entries; }

std::string Localization::GetString(std::string_view key) {
  Table& t = EnsureTable();
  const auto it = t.index.find(key);
  return it == t.index.end() ? std::string(key) : t.entries[it->second].second;
}

// The key check comes first, so a key without an entry is returned with any braces in it
// untouched.
std::string Localization::GetString(std::string_view key, std::span<const std::string> args) {
  Table& t = EnsureTable();
  const auto it = t.index.find(key);
  if (it == t.index.end()) return std::string(key);
  const std::string& text = t.entries[it->second].second;
  return args.empty() ? text : Format(text, args);
}

// Copies the template byte by byte and swaps in arguments. Inserted text is not scanned again, so
// an argument containing "{0}" appears literally. With the single argument "500", "{0}m" becomes
// "500m", while "{1}" stays as written.
std::string Localization::Format(std::string_view templateText, std::span<const std::string> args) {
  std::string out;
  out.reserve(templateText.size());
  for (size_t i = 0; i < templateText.size();) {
    size_t number = 0;
    const size_t length = templateText[i] == '{' ? PlaceholderAt(templateText, i, number) : 0;
    if (length > 0 && number < args.size()) {
      out += args[number];
      i += length;
    } else {
      // A brace that starts no usable placeholder is copied alone, and the scan goes on with the
      // next character.
      out.push_back(templateText[i++]);
    }
  }
  return out;
}

std::string Localization::ArgumentText(float value) {
  char buf[48];
  // Seven digits hide single-precision rounding, so 3 x 0.1f prints as 0.3. Large values switch to
  // an exponent: 10000000 becomes "1e+07", then "1E+07" after the loop below.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  std::string text = buf;
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string Localization::ArgumentText(double value) {
  char buf[48];
  // Fifteen digits hide double rounding in the same way: 0.1 + 0.2 prints as 0.3.
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string text = buf;
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

void Localization::ResetForTests() {
  table.reset();
  // Restored as well, so that the next lookup builds the default table again.
  langcode = "kr";
}
