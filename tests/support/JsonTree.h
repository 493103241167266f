/*
 * Parses JSON text by recursive descent into a tree of nodes and looks values up in it by dotted
 * path. A nested reader holds the text, a position that only moves forward and a failure flag; its
 * value, object and array functions call one another and build the nodes by value. The first
 * failure unwinds the whole parse, so the caller gets a complete tree or a Missing one. Lookup
 * failures also end in a Missing node, so calls can be chained without null checks.
 */
#pragma once
// Reads the JSON the game writes (the state dump) into a tree, so tests can check its values
// by path ("inventory.gold", "records.stageDistance.1") instead of searching the text.
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class JsonTree {
 public:
  enum class Kind { Missing, Null, Bool, Number, String, Array, Object };

  // Parses the whole text; a tree of kind Missing when it is not one JSON value.
  static JsonTree Parse(std::string_view text) {
    Reader r{text};
    JsonTree t = r.Value();
    r.Space();
    // Text left after the first value, as in "1 2", makes the whole result Missing.
    return r.ok && r.pos == text.size() ? t : JsonTree{};
  }

  Kind kind() const { return kind_; }
  bool missing() const { return kind_ == Kind::Missing; }
  // Stays 0 for strings, arrays, objects, null and Missing, so check the kind where 0 is a
  // possible value.
  double number() const { return number_; }
  // Numbers the game wrote from an int or a float read back exactly as one.
  long long Int() const { return static_cast<long long>(number_); }
  float Float() const { return static_cast<float>(number_); }
  const std::string& text() const { return text_; }
  bool boolean() const { return number_ != 0; }
  const std::map<std::string, JsonTree, std::less<>>& members() const { return members_; }
  const std::vector<JsonTree>& items() const { return items_; }

  // The value at a dotted path of member names and array indices; Missing when absent.
  const JsonTree& At(std::string_view path) const {
    const JsonTree* at = this;
    // Each pass takes one part off the front: "inventory.gold" steps to inventory, then to gold.
    // An empty path returns this node, and a Missing step ends the walk early.
    while (!path.empty() && !at->missing()) {
      const size_t dot = path.find('.');
      const std::string_view part = path.substr(0, dot);
      path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
      at = &at->Child(part);
    }
    return *at;
  }

 private:
  const JsonTree& Child(std::string_view part) const {
    // Static, so the reference handed out stays valid after the call.
    static const JsonTree kMissing;
    if (kind_ == Kind::Object) {
      const auto it = members_.find(part);
      return it != members_.end() ? it->second : kMissing;
    }
    // Only digits count as an index, because strtoul would also accept a sign or leading spaces;
    // "-1" gives Missing.
    if (kind_ == Kind::Array && !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos) {
      const size_t i = std::strtoul(std::string(part).c_str(), nullptr, 10);
      return i < items_.size() ? items_[i] : kMissing;
    }
    return kMissing;
  }

  struct Reader {
    std::string_view s;
    size_t pos = 0;
    bool ok = true;

    void Space() {
      while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\n' || s[pos] == '\r' || s[pos] == '\t')) ++pos;
    }
    // Skips white space first, and that stays consumed even when the character does not match.
    bool Eat(char c) {
      Space();
      if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
      }
      return false;
    }
    // Matches a prefix only: for "nullx" the x is left over, and the caller then rejects it.
    bool Word(std::string_view w) {
      if (s.substr(pos, w.size()) != w) return false;
      pos += w.size();
      return true;
    }
    // The flag is never set back, so every enclosing object or array gives up too.
    JsonTree Fail() {
      ok = false;
      return {};
    }
    JsonTree Value() {
      Space();
      if (!ok || pos >= s.size()) return Fail();
      JsonTree t;
      const char c = s[pos];
      if (c == '{') return Object();
      if (c == '[') return Array();
      if (c == '"') {
        t.kind_ = Kind::String;
        if (!String(t.text_)) return Fail();
      } else if (Word("null")) {
        t.kind_ = Kind::Null;
      } else if (Word("true")) {
        t.kind_ = Kind::Bool;
        t.number_ = 1;
      } else if (Word("false")) {
        t.kind_ = Kind::Bool;
      } else {
        // strtod needs a terminated string, which a view does not promise, so a short piece is
        // copied. The distance to its end pointer then tells how far to advance.
        const std::string rest(s.substr(pos, 40));
        char* end = nullptr;
        t.number_ = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str()) return Fail();
        t.kind_ = Kind::Number;
        pos += static_cast<size_t>(end - rest.c_str());
      }
      return t;
    }
    JsonTree Object() {
      JsonTree t;
      t.kind_ = Kind::Object;
      ++pos;
      if (Eat('}')) return t;
      do {
        // String expects the quote at the current position and skips no space itself.
        Space();
        std::string key;
        if (!String(key) || !Eat(':')) return Fail();
        // A repeated key keeps its last value.
        t.members_[key] = Value();
        if (!ok) return Fail();
      } while (Eat(','));
      return Eat('}') ? t : Fail();
    }
    JsonTree Array() {
      JsonTree t;
      t.kind_ = Kind::Array;
      ++pos;
      if (Eat(']')) return t;
      do {
        // After a trailing comma, as in "[1,]", no value can be read at the bracket, so the array
        // fails.
        t.items_.push_back(Value());
        if (!ok) return Fail();
      } while (Eat(','));
      return Eat(']') ? t : Fail();
    }
    bool String(std::string& out) {
      if (pos >= s.size() || s[pos] != '"') return false;
      ++pos;
      while (pos < s.size() && s[pos] != '"') {
        char c = s[pos++];
        if (c != '\\') {
          out.push_back(c);
          continue;
        }
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string; a backslash at the very end of the text is a failure.
        if (pos >= s.size()) return false;
        c = s[pos++];
        switch (c) {
          case 'n': out.push_back('\n'); break;
          case 't': out.push_back('\t'); break;
          case 'r': out.push_back('\r'); break;
          case 'b': out.push_back('\b'); break;
          case 'f': out.push_back('\f'); break;
          case 'u': {
            if (pos + 4 > s.size()) return false;
            const auto code = static_cast<unsigned>(std::strtoul(std::string(s.substr(pos, 4)).c_str(), nullptr, 16));
            pos += 4;
            Utf8(code, out);
            break;
          }
          default: out.push_back(c); break;  // \" \\ \/
        }
      }
      // The text ran out before the closing quote.
      if (pos >= s.size()) return false;
      ++pos;
      return true;
    }
    // Appends the code as one, two or three UTF-8 bytes. For example, 0xE9 gives C3 A9 and 0xAC00
    // gives EA B0 80.
    static void Utf8(unsigned code, std::string& out) {
      if (code < 0x80) {
        out.push_back(static_cast<char>(code));
      } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
      }
    }
  };

  Kind kind_ = Kind::Missing;
  // Also holds a Bool, as 1 or 0.
  double number_ = 0;
  std::string text_;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, JsonTree, std::less<>> members_;
  std::vector<JsonTree> items_;
};
