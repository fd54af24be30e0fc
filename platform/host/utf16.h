#pragma once
// UTF-8 to UTF-16, for Java strings. Never fails: a byte that does not start
// or continue a valid sequence (or an overlong or surrogate code) becomes U+FFFD.
#include <string>

namespace platform {

std::u16string utf16FromUtf8(const std::string& utf8);

}  // namespace platform
