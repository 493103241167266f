/*
 * Takes the three texts by value and moves them into place.
 */
#include "progression/DialogElement.h"

#include <utility>

DialogElement::DialogElement(std::string character, std::string image, std::string message)
    : character_(std::move(character)), image_(std::move(image)), message_(std::move(message)) {}
