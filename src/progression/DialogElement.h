#pragma once
// One line of a scripted stage dialog: who speaks, the picture shown, and what is said.
#include <string>

class DialogElement {
 public:
  DialogElement(std::string character, std::string image, std::string message);

  const std::string& Character() const { return character_; }
  const std::string& Image() const { return image_; }
  const std::string& Message() const { return message_; }

 private:
  std::string character_;
  std::string image_;
  std::string message_;
};
