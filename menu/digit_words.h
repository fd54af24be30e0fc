#pragma once
// The digits 1 to 9 as the gate spells them: lower-case English words.
#include <array>
#include <string>

inline constexpr int kGateDigits = 9;  // the gate's keys: the digits 1 to 9

// "one" .. "nine"; any other number logs one line and gives "".
std::string digitWord(int digit);
// The gate's question: the three words joined by a comma and a blank.
std::string gatePrompt(const std::array<std::string, 3>& words);
