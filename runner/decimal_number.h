#pragma once
// Numbers in scripts and options are plain decimals: an optional minus,
// digits, and an optional fraction ("12", "-3.5", "0.25"). Hexadecimal,
// exponents, "inf" and "nan" are refused, so every number read is finite.
#include <string_view>

// False when `text` is not such a number or lies outside [low, high].
bool parseDecimal(std::string_view text, double low, double high, double* out);
