/*
 * Runs a table of texts through the JSON string writer and compares the quoted result byte for
 * byte, covering escapes, control characters, and valid and broken UTF-8.
 */
#include "platform/analytics/json_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  std::string text;
  std::string json;
};

TEST(JsonText, EscapesWhatJsonRequiresAndReplacesBrokenUtf8) {
  const Case cases[] = {
      {"plain", "MAIN MENU", R"("MAIN MENU")"},
      {"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
      {"named controls", "\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {"other controls", std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {"nul inside", std::string("a\0b", 3), R"("a\u0000b")"},
      {"valid utf-8 kept", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x91",
       "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x91\""},
      {"stray byte", "a\xff", R"("a\ufffd")"},
      {"cut sequence", "a\xc3", R"("a\ufffd")"},
      {"overlong slash", "\xc0\xaf", R"("\ufffd\ufffd")"},
      {"surrogate", "\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
  };
  for (const auto& c : cases) {
    std::string out;
    platform::appendJsonString(out, c.text);
    EXPECT_EQ(out, c.json) << c.name;
  }
}

}  // namespace
