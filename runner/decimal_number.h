#pragma once
// Numbers in scripts and options are plain decimals: an optional minus,
// digits, and an optional fraction ("12", "-3.5", "0.25"). Hexadecimal,
// exponents, "inf" and "nan" are refused, so every number read is finite.
#include <cstdint>
#include <string_view>

// False when `text` is not such a number or lies outside [low, high].
bool parseDecimal(std::string_view text, double low, double high, double* out);
// Whole numbers are digits only ("0", "42"): no sign, blank or fraction.
// False when `text` is not one or lies outside [low, high].
bool parseWhole(std::string_view text, uint64_t low, uint64_t high, uint64_t* out);
