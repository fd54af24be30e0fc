/*
 * Turns option and script text into numbers, refusing text that is not wholly a number in range
 * and writing `*out` only on success.
 */
#include "runner/decimal_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

bool parseDecimal(std::string_view text, double low, double high, double* out) {
  std::string_view digits = text;
  if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
  size_t point = digits.find('.');
  std::string_view whole = digits.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
  // Refuses "", "-" and "."; digits on one side are enough, so "5." and ".5" pass.
  if (whole.empty() && fraction.empty()) return false;
  for (std::string_view part : {whole, fraction})
    for (char c : part)
      if (c < '0' || c > '9') return false;
  double v = std::strtod(std::string(text).c_str(), nullptr);
  // A very long run of digits overflows to infinity and is refused here.
  if (!std::isfinite(v) || v < low || v > high) return false;
  *out = v;
  return true;
}

bool parseWhole(std::string_view text, uint64_t low, uint64_t high, uint64_t* out) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  uint64_t v = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first non-digit, so "12x" leaves `end` short; a value past 64 bits
  // sets `error`.
  if (error != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
  *out = v;
  return true;
}
