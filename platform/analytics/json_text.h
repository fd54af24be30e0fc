#pragma once
// JSON string literals for the analytics lines.
#include <string>
#include <string_view>

namespace platform {

// Appends `text` as a quoted JSON string: quotes, backslashes and control
// characters escaped; bytes that are not valid UTF-8 become U+FFFD, so every
// line stays valid JSON whatever the game passes.
void appendJsonString(std::string& out, std::string_view text);

// The current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcTimestamp();

}  // namespace platform
