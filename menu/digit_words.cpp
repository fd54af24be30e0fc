/*
 * Spells digits 1 to 9 from a fixed table and joins three words into a prompt.
 */
#include "menu/digit_words.h"

#include "engine/core/log.h"

std::string digitWord(int digit) {
  static const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  if (digit < 1 || digit > kGateDigits) {
    engine::log("no word for the digit %d", digit);
    return {};
  }
  // Digit 1 is entry 0.
  return kWords[digit - 1];
}

std::string gatePrompt(const std::array<std::string, 3>& words) { return words[0] + ", " + words[1] + ", " + words[2]; }
