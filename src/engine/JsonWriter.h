#pragma once
// A small streaming JSON writer for dumps and catalogues: values are appended in order
// and commas are placed automatically. Text is written as UTF-8 with proper escaping.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // Inside an object: the name of the next value.
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view text);
  JsonWriter& Int(int64_t value);
  // Shortest text that reads back as the same float; NaN and infinities become null.
  JsonWriter& Float(float value);
  JsonWriter& Double(double value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  // The text written so far.
  const std::string& str() const { return out_; }
  std::string Take() { return std::move(out_); }

  // Appends `text` as a quoted JSON string (invalid UTF-8 bytes become U+FFFD).
  static void AppendEscaped(std::string& out, std::string_view text);

 private:
  void BeforeValue();

  std::string out_;
  // One entry per open object or array: true while nothing has been written in it.
  std::vector<bool> first_;
  bool afterKey_ = false;
};
